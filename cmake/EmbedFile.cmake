# calmbox_embed_file(<target> <symbol> <file>)
# Compiles <file> into <target> at build time as
#   namespace cb::embedded { extern const unsigned char <symbol>[]; extern const std::size_t <symbol>Size; }
# (the array carries one extra zero byte after the data). The source is regenerated when the
# file changes. Call it from the directory that defines <target>: Ninja only knows how to make
# a generated source for targets of the same directory.
#
# Run as a script (cmake -DINPUT=<file> -DOUTPUT=<cpp> -DSYMBOL=<symbol> -P EmbedFile.cmake)
# it writes that source.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  file(WRITE "${OUTPUT}.part"
    "// Generated from ${INPUT} by cmake/EmbedFile.cmake; do not edit.\n"
    "#include <cstddef>\n\n"
    "namespace cb::embedded {\n"
    "extern const unsigned char ${SYMBOL}[];\n"
    "extern const std::size_t ${SYMBOL}Size;\n"
    "const unsigned char ${SYMBOL}[] = {\n${bytes}0x00};\n"
    "const std::size_t ${SYMBOL}Size = sizeof(${SYMBOL}) - 1;\n"
    "} // namespace cb::embedded\n")
  # Renamed into place so an interrupted build never leaves half a source behind.
  file(RENAME "${OUTPUT}.part" "${OUTPUT}")
  return()
endif()

set(CALMBOX_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(calmbox_embed_file target symbol file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "calmbox_embed_file: ${file} not found; install the package that provides it")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol} -P ${CALMBOX_EMBED_SCRIPT}
    DEPENDS ${file} ${CALMBOX_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
