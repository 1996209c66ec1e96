#pragma once
// A JSON picture of the world at one frame, for automated checks of a run:
//
//   {"frame": 30, "time": 0.5, "realTime": 0.5, "screen": [540, 960],
//    "scene": {"index": 0, "name": "Sandbox"}, "mainCamera": "Main Camera",
//    "objects": [{"name": "Ball", "path": "Toys/Ball", "tag": "Untagged", "layer": 0,
//                 "activeSelf": true, "activeInHierarchy": true, "kept": false,
//                 "worldPosition": [0, 1, 0], "screenPosition": [270, 610, 10],
//                 "localRotation": [0, 0, 30], "worldRotation": [0, 0, 30], "localScale": [1, 1, 1],
//                 "components": [{"type": "Rigidbody", "enabled": true, "velocity": [0, -1, 0], ...}]}, ...]}
//
// Objects come depth-first in hierarchy order, the active scene's first, then the kept ones
// ("kept": true), inactive objects included. A screen position is [x, y, depth]: pixels from
// the bottom-left corner through the main camera, depth in world units in front of it
// (negative behind). It is null when there is no main camera. Objects whose place on screen
// is not a projection of their position (user-interface elements laid out in screen
// rectangles) are answered by screen point providers instead. Rotations are Euler degrees in
// the engine's order (Z, then X, then Y). Each component is listed by its class name (the
// engine's namespace left out: "ui::Text", "Rigidbody"), with what state readers add.
//
// Main thread only, between frames.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class Camera;
class Component;
class GameObject;
class World;

// Returns the object's point on screen in pixels from the bottom-left corner, or nullopt
// when the object is not one it knows how to place.
using ScreenPointProvider = std::function<std::optional<Vec2>(const GameObject&)>;
// Adds what a player would see of a component to its entry (which holds "type" and
// "enabled" already); readers ignore the components they do not know.
using StateReader = std::function<void(const Component&, nlohmann::json& entry)>;

class SceneDump {
public:
    // Providers are asked in the order added, before the camera; the first answer wins.
    void addScreenPointProvider(ScreenPointProvider provider);
    // Readers are asked in the order added, every one for every component.
    void addStateReader(StateReader reader);
    // The class name a dump gives a component.
    static std::string typeName(const Component& component);

    // [x, y, depth] of an object as the dump reports it; nullopt without a camera and a provider's answer.
    std::optional<Vec3> screenPoint(const GameObject& object, const Camera* mainCamera) const;

    nlohmann::json capture(const World& world) const;
    // Writes capture() as JSON. False, with one log line, when the file cannot be written.
    bool write(const World& world, const std::string& path) const;

private:
    nlohmann::json describe(const World& world, const GameObject& object, const Camera* mainCamera) const;
    nlohmann::json components(const GameObject& object) const;

    std::vector<ScreenPointProvider> providers_;
    std::vector<StateReader> readers_;
};

} // namespace cb
