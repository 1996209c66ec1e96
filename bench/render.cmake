# Rendering: a frame of 2,000 sprites and 200 lit meshes at 720x1280, headless (Mesa's
# software rasteriser here), with the CPU submission measured on its own.
calmbox_bench(render ${CMAKE_CURRENT_LIST_DIR}/render/FrameBench.cpp ${CMAKE_CURRENT_LIST_DIR}/render/BenchScene.cpp
              DEPS render assets_art)
# Writes a picture of sprites and lit meshes for judging the look:
#   bench_render_check [--output FILE.png] [--field-of-view DEGREES]; other arguments are refused
calmbox_bench(render_check ${CMAKE_CURRENT_LIST_DIR}/render/RenderCheck.cpp ${CMAKE_CURRENT_LIST_DIR}/render/BenchScene.cpp
              DEPS render assets_art)
