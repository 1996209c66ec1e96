# The hit toys: frames of the hammer board and the diamond press (engine, toy logic and physics).
calmbox_bench(hit_toys ${CMAKE_CURRENT_LIST_DIR}/hit_toys/HitToysBench.cpp DEPS scenes toys_physics)
