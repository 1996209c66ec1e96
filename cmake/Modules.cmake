# calmbox_module(<name> <folder> DEPS <targets...> [PRIVATE_DEPS <targets...>] [TEST_DEPS <targets...>])
# Builds every .cpp directly in <folder> into the static library calmbox_<name>, and every
# .cpp in tests/<folder> into the test program test_<name>, discovered by CTest. DEPS reach
# the module's users too; PRIVATE_DEPS (the third-party libraries behind an engine module)
# are linked in but their include folders stay inside the module.
set(CALMBOX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers # designated initializers leave the rest defaulted on purpose
    # g++ 12 reports false overlaps in inlined std::string concatenation at -O3; clang has no such option
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(CALMBOX_WERROR)
  list(APPEND CALMBOX_WARNINGS -Werror)
endif()
if(CALMBOX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CALMBOX_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# calmbox_resolve_deps(<out-var> <deps...>): module names become their calmbox_<name>
# targets (modules must be declared before the modules that use them); anything else is
# passed on as it is (imported targets, libraries).
function(calmbox_resolve_deps out)
  set(resolved)
  foreach(dep IN LISTS ARGN)
    if(TARGET calmbox_${dep})
      list(APPEND resolved calmbox_${dep})
    else()
      list(APPEND resolved ${dep})
    endif()
  endforeach()
  set(${out} ${resolved} PARENT_SCOPE)
endfunction()

function(calmbox_target_defaults target)
  target_compile_options(${target} PRIVATE ${CALMBOX_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

function(calmbox_module name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(calmbox_${name} STATIC ${sources})
    calmbox_target_defaults(calmbox_${name})
  else()
    add_library(calmbox_${name} INTERFACE)
    target_include_directories(calmbox_${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  calmbox_resolve_deps(deps ${ARG_DEPS})
  if(sources)
    target_link_libraries(calmbox_${name} PUBLIC ${deps} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    target_link_libraries(calmbox_${name} INTERFACE ${deps})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(CALMBOX_TESTS AND tests)
    calmbox_resolve_deps(test_deps ${ARG_TEST_DEPS})
    add_executable(test_${name} ${tests})
    calmbox_target_defaults(test_${name})
    target_link_libraries(test_${name} PRIVATE calmbox_${name} ${test_deps} GTest::gtest GTest::gmock GTest::gtest_main)
    # Names leave out printed parameter values: a struct without a printer prints as its raw
    # bytes, pointers included, and its tests would be renamed by every build.
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      # One variable only: discovered tests keep just the first of a list. Audio falls back to
      # no device by itself; GL needs the offscreen driver when there is no display.
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
  endif()
endfunction()

# calmbox_bench(<name> <sources...> DEPS <targets...>): a Google Benchmark program.
function(calmbox_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT CALMBOX_BENCH)
    return()
  endif()
  add_executable(bench_${name} ${ARG_UNPARSED_ARGUMENTS})
  calmbox_target_defaults(bench_${name})
  calmbox_resolve_deps(deps ${ARG_DEPS})
  target_link_libraries(bench_${name} PRIVATE ${deps} benchmark::benchmark)
endfunction()
