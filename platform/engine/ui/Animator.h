#pragma once
// An animation controller on a user-interface object: plays the states of `controller`,
// moves between them when its bool parameters call for it, and writes the states' property
// animations into the object and its children. Advanced at the late-update step in game
// time (see AnimatorSystem), so a state played or a parameter set during onUpdate shows in
// the same frame.
//
// A state's properties are written every frame while it plays and once more when it has
// reached its end; after that a finished state leaves them alone, so code may move an
// element that an animation has brought in. Looping states keep writing.
// Deactivating the object and activating it again starts afresh: the parameters return to
// their defaults and the default state plays again.
//
// Unknown state or parameter names are logged and ignored; an element a track names that
// does not exist (or lacks the animated component) is logged when its state starts.
// Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/AnimatorController.h"

namespace cb::ui {

class Animator : public Component {
public:
    AnimatorController controller;

    // Starts the state from its beginning, unless it is the state already playing.
    void play(const std::string& state);
    // Starts the state at a fraction of its length (0 = beginning), also when it is playing.
    void play(const std::string& state, float normalizedTime);

    void setBool(const std::string& parameter, bool value);
    bool getBool(const std::string& parameter) const;

    // Empty before the animator first runs.
    const std::string& currentStateName() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // One step of `dt` seconds: default state, transitions, time, events, properties.
    // Called by AnimatorSystem.
    void advance(float dt);

private:
    const AnimatorState* current() const;
    void enter(int stateIndex, float time);
    void takeTransition();
    bool conditionsHold(const AnimatorTransition& transition) const;
    bool fireEvents(float from, float to);
    bool fireEventsInCycle(float from, float to);
    void writeProperties();
    void reportMissingTargets(const AnimatorState& state) const;
    void sortKeys();
    bool hasParameter(const std::string& parameter) const;

    std::unordered_map<std::string, bool> values_;
    int current_ = -1;
    float time_ = 0.0f;
    float eventCursor_ = -1.0f; // events after this time (exclusive) are still due
    uint64_t entries_ = 0;      // counts state entries, so an event can tell it was interrupted
    bool settled_ = false;      // a finished state's final values are written
    bool wasDisabled_ = false;
};

} // namespace cb::ui
