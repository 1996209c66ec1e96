calmbox_bench(spinners ${CMAKE_CURRENT_LIST_DIR}/spinners/SpinnerToysBench.cpp DEPS scenes toys_spinners)
