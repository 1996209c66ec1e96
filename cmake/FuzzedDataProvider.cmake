# calmbox_use_fuzzed_data_provider(<target>): lets <target> include <fuzzer/FuzzedDataProvider.h>,
# the byte reader of the fuzz targets, so tests can replay fuzzer findings with any compiler.
# The header ships with clang's compiler-rt headers; only it is copied, because clang's include
# folder also holds its own versions of standard headers that no other compiler may see.
file(GLOB CALMBOX_FDP_CANDIDATES /usr/lib/llvm-*/lib/clang/*/include/fuzzer/FuzzedDataProvider.h
     /usr/lib/clang/*/include/fuzzer/FuzzedDataProvider.h)
find_file(CALMBOX_FUZZED_DATA_PROVIDER fuzzer/FuzzedDataProvider.h HINTS ${CALMBOX_FDP_CANDIDATES})
if(NOT CALMBOX_FUZZED_DATA_PROVIDER AND CALMBOX_FDP_CANDIDATES)
  list(GET CALMBOX_FDP_CANDIDATES 0 CALMBOX_FUZZED_DATA_PROVIDER)
endif()

function(calmbox_use_fuzzed_data_provider target)
  if(NOT CALMBOX_FUZZED_DATA_PROVIDER)
    message(FATAL_ERROR "fuzzer/FuzzedDataProvider.h not found: install clang (scripts/install-deps.sh)")
  endif()
  set(folder ${CMAKE_BINARY_DIR}/fuzzed-data-provider)
  configure_file(${CALMBOX_FUZZED_DATA_PROVIDER} ${folder}/fuzzer/FuzzedDataProvider.h COPYONLY)
  target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
