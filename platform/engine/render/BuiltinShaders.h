#pragma once
// Bodies of the renderer's shaders, without the version line (ShaderProgram adds it).
// Every colour that reaches the framebuffer is premultiplied by its alpha, and blending
// is ONE, ONE_MINUS_SRC_ALPHA throughout: soft sprite edges filter without dark fringes.
#include <string_view>

namespace cb::BuiltinShaders {

// Sprites, lines, particles and screen quads: texture times vertex colour.
extern const std::string_view quadVertex;
extern const std::string_view quadFragment;
// Meshes: the lit toy shader and its unlit sibling share the vertex stage.
extern const std::string_view meshVertex;
extern const std::string_view litFragment;
extern const std::string_view unlitFragment;

} // namespace cb::BuiltinShaders
