# Ball and dragged-object toys: a frame of each scene while it is played (engine, toy logic and physics).
calmbox_bench(balls ${CMAKE_CURRENT_LIST_DIR}/balls/BallToysBench.cpp DEPS scenes toys_physics)
