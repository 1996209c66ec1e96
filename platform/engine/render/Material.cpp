/*
 * Finds material properties by name. "_Color" and three floats have fields of their own, which
 * getters and setters try first; other names go into lists that are searched linearly and grow on
 * the first set. Colours and floats are kept apart, so one name can hold both a colour and a
 * float.
 */
#include "platform/engine/render/Material.h"

#include <algorithm>

namespace cb {

namespace {
constexpr std::string_view kColor = "_Color";

template <class V> auto findProperty(V& list, std::string_view property) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == property; });
}
} // namespace

Material::Material(std::string materialName, ShaderKind shaderKind)
    : name(std::move(materialName)), shader(shaderKind) {}

Color Material::getColor(std::string_view property) const {
    if (property == kColor) return color_;
    auto it = findProperty(extraColors_, property);
    return it != extraColors_.end() ? it->second : Color(1, 1, 1, 1);
}

void Material::setColor(std::string_view property, Color c) {
    if (property == kColor) return setColor(c);
    auto it = findProperty(extraColors_, property);
    if (it != extraColors_.end())
        it->second = c;
    else
        extraColors_.emplace_back(std::string(property), c);
}

// Self is deduced as const or non-const Material, so one lookup serves both getFloat and setFloat,
// and a const material yields a const float pointer.
template <class Self> auto Material::knownFloat(Self& self, std::string_view property) -> decltype(&self.rim_) {
    if (property == "_Glossiness") return &self.glossiness_;
    if (property == "_Specular") return &self.specular_;
    if (property == "_Rim") return &self.rim_;
    return nullptr;
}

float Material::getFloat(std::string_view property) const {
    if (const float* known = knownFloat(*this, property)) return *known;
    auto it = findProperty(extraFloats_, property);
    return it != extraFloats_.end() ? it->second : 0.0f;
}

void Material::setFloat(std::string_view property, float value) {
    // Only the built-in floats are clamped: 1.5 is stored as 1 for "_Rim" but stays 1.5 under an
    // unknown name.
    if (float* known = knownFloat(*this, property)) {
        *known = std::clamp(value, 0.0f, 1.0f);
        return;
    }
    auto it = findProperty(extraFloats_, property);
    if (it != extraFloats_.end())
        it->second = value;
    else
        extraFloats_.emplace_back(std::string(property), value);
}

bool Material::hasProperty(std::string_view property) const {
    if (property == kColor || knownFloat(*this, property)) return true;
    return findProperty(extraColors_, property) != extraColors_.end() ||
           findProperty(extraFloats_, property) != extraFloats_.end();
}

std::shared_ptr<Material> Material::instantiate() const {
    // The property lists are copied, but mainTexture is a shared pointer, so both materials keep
    // using the same image.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

} // namespace cb
