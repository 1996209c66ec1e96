# The user-interface fonts, compiled into calmbox_fonts (Debian package fonts-dejavu-core).
# Included from the top-level CMakeLists.txt right after the fonts module.
include(${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
set(CALMBOX_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts to embed are")
calmbox_embed_file(calmbox_fonts dejaVuSans ${CALMBOX_FONT_DIR}/DejaVuSans.ttf)
calmbox_embed_file(calmbox_fonts dejaVuSansBold ${CALMBOX_FONT_DIR}/DejaVuSans-Bold.ttf)
