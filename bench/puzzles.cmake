calmbox_bench(puzzles ${CMAKE_CURRENT_LIST_DIR}/puzzles/PuzzlesBench.cpp DEPS scenes toys_puzzles)
