# Every scene of the build: the operator new calls and the time of one steady frame, with
# and without drawing (bench_scene_frames), for scripts that watch allocations per scene.
calmbox_bench(scene_frames ${CMAKE_CURRENT_LIST_DIR}/scenes/SteadyFrameBench.cpp DEPS scenes backend_headless)
