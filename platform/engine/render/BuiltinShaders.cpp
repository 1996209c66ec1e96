/*
 * Holds the GLSL for two vertex stages and three fragment stages as string constants. The quad
 * pair multiplies a texture by a vertex colour that is already premultiplied. The mesh vertex
 * stage feeds either the lit or the unlit fragment stage, so its outputs must match the inputs of
 * both by name and type. The lit stage divides the texture's alpha out before lighting and
 * multiplies the combined alpha in at the end, while the unlit stage leaves the texel
 * premultiplied and premultiplies only the tint.
 */
#include "platform/engine/render/BuiltinShaders.h"

namespace cb::BuiltinShaders {

// Positions are already in world space, so there is no model matrix. Locations 0 to 2 follow the
// field order of QuadVertex.
const std::string_view quadVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Texel and vertex colour are both premultiplied, and so is their product: an opaque red texel
// times (0.5, 0.5, 0.5, 0.5) gives (0.5, 0, 0, 0.5).
const std::string_view quadFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
layout(location = 0) out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
)";

// Normals have their own matrix because a model matrix with uneven scale would tilt them off the
// surface. Their length is not restored here; the lit stage normalizes after interpolation.
const std::string_view meshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// Toy lighting: wrapped diffuse so the shadow side stays soft and keeps its colour (as in
// soft plastic, where light scatters under the surface), a two-tone ambient, a broad gentle
// highlight, and a rim that lifts silhouettes off the background. The diffuse part is
// scaled down as a whole when it would clip, so bright toys keep their hue.
const std::string_view litFragment = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_surface; // glossiness, specular, rim
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform float u_orthographic;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 tex = texture(u_texture, v_uv);
    vec3 albedo = (tex.a > 0.0 ? tex.rgb / tex.a : vec3(0.0)) * v_color.rgb * u_color.rgb;
    float alpha = tex.a * v_color.a * u_color.a;

    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -u_lightDirection;
    vec3 v = u_orthographic > 0.5 ? -u_cameraForward : normalize(u_cameraPosition - v_worldPosition);

    float ndl = dot(n, l);
    float wrapped = clamp((ndl + 0.5) / 1.5, 0.0, 1.0);
    float diffuse = wrapped * wrapped * (3.0 - 2.0 * wrapped);
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    // Away from the light the colour deepens instead of going grey.
    vec3 shade = mix(albedo, albedo * albedo, 0.45 * (1.0 - diffuse));
    vec3 body = shade * ambient + albedo * u_lightColor * diffuse;
    float peak = max(body.r, max(body.g, body.b));
    body /= max(1.0, 0.75 + 0.25 * peak * peak);

    float power = mix(4.0, 48.0, u_surface.x);
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), power) * smoothstep(-0.1, 0.35, ndl);
    float specular = highlight * u_surface.y * (0.6 + 0.4 * u_surface.x);

    float facing = clamp(dot(n, v), 0.0, 1.0);
    float rim = pow(1.0 - facing, 3.0) * u_surface.z;
    vec3 rimColor = mix(u_ambientSky, vec3(1.0), 0.35) * (0.45 + 0.55 * clamp(ndl + 0.6, 0.0, 1.0));

    vec3 lit = body + u_lightColor * specular + rimColor * rim;
    o_color = vec4(min(lit, vec3(1.0)) * alpha, alpha);
}
)";

// The tint is not premultiplied yet, so its colour is scaled by its alpha here: tint (1, 1, 1,
// 0.5) turns an opaque white texel into (0.5, 0.5, 0.5, 0.5).
const std::string_view unlitFragment = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 tint = v_color * u_color;
    o_color = texture(u_texture, v_uv) * vec4(tint.rgb * tint.a, tint.a);
}
)";

} // namespace cb::BuiltinShaders
