calmbox_bench(core ${CMAKE_CURRENT_LIST_DIR}/core/FrameBench.cpp DEPS core)
