# Every scene of the build through a scripted minute of ten-finger play: frame time and
# allocations per frame, drawing excluded.
calmbox_bench(play
  ${CMAKE_CURRENT_LIST_DIR}/play/ScenePlayBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play/TenFingerScript.cpp
  DEPS scenes)
# The same minute written as the game's input script (the performance suite's whole-program
# runs play it) must be a script the game accepts and plays.
if(TARGET bench_play AND CALMBOX_TESTS)
  add_test(NAME PerfSuite.PlayScriptRunsInTheGame
           COMMAND sh -c "'$<TARGET_FILE:bench_play>' --write-input minute.txt && '$<TARGET_FILE:calmbox>' --headless --scene Popit --frames 240 --input minute.txt --prefs prefs.json --log log.txt"
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(PerfSuite.PlayScriptRunsInTheGame PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
