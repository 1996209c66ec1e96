calmbox_bench(buttons ${CMAKE_CURRENT_LIST_DIR}/buttons/ButtonToysBench.cpp DEPS scenes toys_buttons)
