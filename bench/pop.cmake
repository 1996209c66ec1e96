calmbox_bench(pop ${CMAKE_CURRENT_LIST_DIR}/pop/PopitBench.cpp DEPS scenes toys_pop)
calmbox_bench(pop_toys ${CMAKE_CURRENT_LIST_DIR}/pop/PopToysBench.cpp DEPS scenes toys_pop)
