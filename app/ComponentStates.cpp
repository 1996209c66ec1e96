/*
 * Registers with a scene dump one reader for each supported kind of component, each writing a few
 * values into that component's JSON entry. readerOf wraps a typed lambda in a reader that first
 * checks the component's type, and the small json overloads turn vectors and colours into plain
 * arrays. The readers keep no state and only read the components.
 */
#include "app/ComponentStates.h"

#include "platform/backend/headless/SceneDump.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace cb {

namespace {

nlohmann::json json(Vec2 v) { return {v.x, v.y}; }
nlohmann::json json(Vec3 v) { return {v.x, v.y, v.z}; }
nlohmann::json json(Color c) { return {c.r, c.g, c.b, c.a}; }

// A reader for components of class T (or derived from it).
template <class T, class Read> StateReader readerOf(Read read) {
    // For a component of another type the cast gives null and the entry stays as it was, so a
    // reader may be offered any component. A derived component matches the readers of its base
    // classes too, and several readers can add to one entry.
    return [read](const Component& component, nlohmann::json& entry) {
        if (const T* t = dynamic_cast<const T*>(&component)) read(*t, entry);
    };
}

nlohmann::json blendWeights(const SkinnedMeshRenderer& r) {
    // Made an array explicitly: a default json value is null, and a mesh without blend shapes
    // should give an empty list.
    nlohmann::json weights = nlohmann::json::array();
    for (int i = 0; i < r.blendShapeCount(); ++i) weights.push_back(r.getBlendShapeWeight(i));
    return weights;
}

} // namespace

void addBuiltInStateReaders(SceneDump& dump) {
    dump.addStateReader(readerOf<ui::Text>([](const ui::Text& t, nlohmann::json& e) { e["text"] = t.text; }));
    dump.addStateReader(readerOf<ui::Image>([](const ui::Image& i, nlohmann::json& e) {
        e["fillAmount"] = i.fillAmount();
        // A missing sprite is written as null, so the key is present either way; colour and clip
        // below do the same.
        e["sprite"] = i.sprite ? nlohmann::json(i.sprite->name) : nlohmann::json(nullptr);
        e["color"] = json(i.color);
    }));
    dump.addStateReader(readerOf<ui::Toggle>([](const ui::Toggle& t, nlohmann::json& e) { e["isOn"] = t.isOn(); }));
    dump.addStateReader(readerOf<ui::Slider>([](const ui::Slider& s, nlohmann::json& e) { e["value"] = s.value(); }));
    dump.addStateReader(readerOf<Renderer>([](const Renderer& r, nlohmann::json& e) {
        const MaterialPtr material = r.sharedMaterial();
        e["color"] = material ? json(material->color()) : nlohmann::json(nullptr);
    }));
    // Writes the same "color" key as the Renderer reader above. For a component that matches both,
    // the later writer decides the value, so keep this registration after that one.
    dump.addStateReader(readerOf<SpriteRenderer>([](const SpriteRenderer& r, nlohmann::json& e) {
        e["color"] = json(r.color); // the sprite's own colour, before the material's tint
    }));
    dump.addStateReader(readerOf<SkinnedMeshRenderer>([](const SkinnedMeshRenderer& r, nlohmann::json& e) {
        e["blendShapeWeights"] = blendWeights(r);
    }));
    dump.addStateReader(readerOf<Rigidbody>([](const Rigidbody& b, nlohmann::json& e) {
        e["velocity"] = json(b.velocity());
        e["angularVelocity"] = json(b.angularVelocity()); // radians per second, world axes
    }));
    dump.addStateReader(readerOf<Rigidbody2D>([](const Rigidbody2D& b, nlohmann::json& e) {
        e["velocity"] = json(b.velocity());
        e["angularVelocity"] = b.angularVelocity(); // degrees per second
    }));
    dump.addStateReader(readerOf<AudioSource>([](const AudioSource& a, nlohmann::json& e) {
        e["clip"] = a.clip() ? nlohmann::json(a.clip()->name) : nlohmann::json(nullptr);
        e["playing"] = a.isPlaying();
        e["volume"] = a.volume();
    }));
}

} // namespace cb
