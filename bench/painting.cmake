calmbox_bench(painting ${CMAKE_CURRENT_LIST_DIR}/painting/PaintingBench.cpp DEPS painting)
