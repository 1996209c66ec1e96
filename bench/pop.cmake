calmbox_bench(pop ${CMAKE_CURRENT_LIST_DIR}/pop/PopitBench.cpp DEPS scenes toys_pop)
