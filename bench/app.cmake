# The program: start-up to the first drawn headless frame, in process and as a whole run.
calmbox_bench(app ${CMAKE_CURRENT_LIST_DIR}/app/StartupBench.cpp DEPS scenes backend_headless)
if(TARGET bench_app)
  add_dependencies(bench_app calmbox)
  target_compile_definitions(bench_app PRIVATE CALMBOX_PROGRAM="$<TARGET_FILE:calmbox>")
endif()
