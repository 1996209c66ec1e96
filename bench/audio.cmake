# Audio: the mixer's cost per device block, and synthesising the sound kit at start.
calmbox_bench(audio
  ${CMAKE_CURRENT_LIST_DIR}/audio/MixerBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio/SoundKitBench.cpp
  DEPS audio assets_sounds benchmark::benchmark_main)
