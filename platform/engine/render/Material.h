#pragma once
// How a mesh surface is drawn: a shader kind, named colour and float properties and a
// texture. A Material is a plain value with no GL state, so copying one makes an
// independent instance: renderers hand out such copies as per-renderer materials and the
// shared original stays untouched.
//
// Properties the built-in shaders read:
//   "_Color"      main colour (multiplies texture and vertex colours)
//   "_Glossiness" 0..1, tightness of the soft highlight
//   "_Specular"   0..1, strength of the highlight
//   "_Rim"        0..1, strength of the rim light on silhouettes
// Other names are stored and read back but have no effect on drawing.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb {

enum class ShaderKind {
    Lit,   // diffuse, soft specular, rim, one directional light and ambient
    Unlit, // colour times texture, no lighting
};

namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
// Queues above this are drawn blended, back to front, together with sprites.
inline constexpr int LastOpaque = 2500;
} // namespace RenderQueue

class Material {
public:
    explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);

    std::string name;
    ShaderKind shader;
    std::shared_ptr<const Image> mainTexture; // none = white
    int renderQueue = RenderQueue::Geometry;
    bool doubleSided = false; // draw back faces too (planes, petals, open hulls)

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Any name: "_Color" is the main colour; unknown names read as white until set.
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, Color c);
    // Any name: unknown names read as 0 until set.
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    bool hasProperty(std::string_view property) const;

    float glossiness() const { return glossiness_; }
    float specular() const { return specular_; }
    float rim() const { return rim_; }

    bool transparent() const { return renderQueue > RenderQueue::LastOpaque; }
    // Moves the material between the opaque and the blended queues.
    void setTransparent(bool on) { renderQueue = on ? RenderQueue::Transparent : RenderQueue::Geometry; }

    // A copy for one renderer, named "<name> (Instance)".
    std::shared_ptr<Material> instantiate() const;

private:
    // The field behind a built-in float property, or nullptr; const follows the material's.
    template <class Self> static auto knownFloat(Self& self, std::string_view property) -> decltype(&self.rim_);

    Color color_{1, 1, 1, 1};
    float glossiness_ = 0.5f;
    float specular_ = 0.4f;
    float rim_ = 0.3f;
    std::vector<std::pair<std::string, Color>> extraColors_;
    std::vector<std::pair<std::string, float>> extraFloats_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace cb
