# Mesh slicing: our cut, the single pass every slicer stands on, a whole dicing stage, and
# (with CALMBOX_BENCH_CGAL, slow to compile) CGAL's plane clip of the same meshes.
calmbox_bench(slicing
  ${CMAKE_CURRENT_LIST_DIR}/slicing/SlicingBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/slicing/SliceTestMeshes.cpp
  DEPS slicing)
if(TARGET bench_slicing)
  target_include_directories(bench_slicing PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/slicing)
  if(CALMBOX_BENCH_CGAL)
    find_package(CGAL REQUIRED CONFIG)
    target_sources(bench_slicing PRIVATE ${CMAKE_CURRENT_LIST_DIR}/slicing/CgalClipBench.cpp)
    target_link_libraries(bench_slicing PRIVATE CGAL::CGAL)
  endif()
endif()
