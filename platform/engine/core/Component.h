#pragma once
// Base class of every behaviour attached to a scene object. Override the hooks you need;
// the engine calls them on the main thread in the order written in platform/engine.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Sequence.h"

namespace cb {

class GameObject;
class Transform;
class World;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    // A disabled component gets no onUpdate or onPhysicsStep; its sequences keep running
    // (they end only with the object's deactivation or destruction).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Timed sequences (see Sequence.h). Returns an id for stopSequence (0 if it already ended).
    uint64_t startSequence(Sequence sequence, std::string name = {});
    void stopSequence(uint64_t id);
    void stopSequence(const std::string& name);
    void stopAllSequences();

    // Delayed calls by name: `call` runs once after `seconds` of game time.
    void invoke(const std::string& name, double seconds, std::function<void()> call);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    // Hooks.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // Processing is opt-in: the empty base versions of these two tell the world that the
    // component has none, and it is left out of that pass from then on (so an override
    // must not call Component::onUpdate or Component::onPhysicsStep).
    virtual void onUpdate() { updates_ = false; }
    virtual void onPhysicsStep() { physicsSteps_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}

private:
    friend class GameObject;
    friend class World;
    friend class SequenceScheduler;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;   // onCreate has run
    bool started_ = false;   // onStart has run
    bool enabledHookState_ = false; // last onEnable/onDisable delivered was onEnable
    bool createPending_ = false;    // waiting for the end of a build scope
    bool startQueued_ = false;
    bool destroying_ = false;  // its destruction has begun: no new sequences
    bool updates_ = true;      // false once the base onUpdate ran
    bool physicsSteps_ = true; // false once the base onPhysicsStep ran
    int runningSequences_ = 0;
    int pendingInvokes_ = 0;
};

} // namespace cb
