#pragma once
// An engine subsystem (physics, rendering, audio, tweens, user interface) that the world
// drives at fixed points of the frame. Systems are created on first use through
// World::system<T>() and live as long as the world. Within a phase, systems run in
// ascending order(), then in creation order.
namespace cb {

class Scene;
class World;

class EngineSystem {
public:
    explicit EngineSystem(World& world) : world_(world) {}
    virtual ~EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;

    World& world() const { return world_; }
    virtual int order() const { return 0; }

    // Step 2: once per fixed step, after every component's onPhysicsStep.
    virtual void fixedStep(double /*dt*/) {}
    // Step 3: pointer press and release events on colliders and controls.
    virtual void pointerEvents() {}
    // Step 5, after timed sequences and delayed calls: tweens, particles, animators.
    virtual void lateUpdate(double /*dt*/) {}
    // Step 6: drawing (app backend only) and audio submission.
    virtual void render() {}
    // After a scene has been built and its objects' onCreate/onEnable have run.
    virtual void sceneLoaded(Scene& /*scene*/) {}
    // Before a scene's objects are destroyed.
    virtual void sceneUnloading(Scene& /*scene*/) {}
    // The application lost (true) or regained (false) focus; no frames run while paused.
    virtual void applicationPaused(bool /*paused*/) {}

private:
    World& world_;
};

} // namespace cb
