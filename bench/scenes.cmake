# Every scene of the build through a scripted minute of ten-finger play: frame time and
# allocations per frame, drawing excluded.
calmbox_bench(scenes
  ${CMAKE_CURRENT_LIST_DIR}/scenes/SceneMinuteBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenes/TenFingerScript.cpp
  DEPS scenes)
