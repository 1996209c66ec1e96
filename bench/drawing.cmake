calmbox_bench(drawing ${CMAKE_CURRENT_LIST_DIR}/drawing/DrawingToysBench.cpp DEPS scenes toys_drawing)
