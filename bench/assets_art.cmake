# Procedural art: what drawing sprites, building the font atlases and meshes costs at start-up.
calmbox_bench(assets_art ${CMAKE_CURRENT_LIST_DIR}/assets_art/ArtStartupBench.cpp DEPS assets_art)
