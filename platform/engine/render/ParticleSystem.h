#pragma once
// A particle effect: emits camera-facing particles over time and in bursts, moves them
// with their speed, gravity and drag, fades them through a colour gradient and removes
// them at the end of their lifetime. Simulated in game time by the RenderSystem after the
// frame's timed sequences, while the object is active and the component enabled.
//
// Playing: play() starts emitting (at once for playOnAwake when the object is enabled).
// A non-looping system stops emitting after `duration`; stop() stops emitting at once
// and lets live particles finish (or clears them). isPlaying() stays true until emission
// has ended and the last particle is gone.
//
// Live particles can be read and written (getParticles / setParticles), in the
// simulation space: world positions for World, the object's space for Local.
#include <cstddef>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/resources/Image.h"

namespace cb {

class ParticleSystem : public Renderer {
public:
    struct Range {
        float min = 0, max = 0;
        Range() = default;
        Range(float value) : min(value), max(value) {}
        Range(float low, float high) : min(low), max(high) {}
    };
    struct Burst {
        float time = 0; // seconds into the cycle
        int count = 10;
    };
    struct ColorKey {
        float time = 0; // 0..1 of the particle's life
        Color color;
    };
    enum class Shape {
        Cone,   // from a disc of shapeRadius facing +Z, spreading up to shapeAngle degrees
        Sphere, // from inside a ball of shapeRadius, outwards
        Circle, // from a circle of shapeRadius in the XY plane, outwards within it (2D effects)
    };
    enum class Space { Local, World };

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Color color{1, 1, 1, 1}; // drawn times colorOverLifetime at the particle's age
        float size = 1;
        float age = 0;      // seconds lived
        float lifetime = 1; // seconds in all
    };

    // Emission and look; change them at any time, new values apply to new particles.
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f; // seconds of one emission cycle
    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    Range startSize{1.0f};
    Color startColor{1, 1, 1, 1};
    std::vector<Color> startColors; // when set, each particle picks one of these instead
    float gravityModifier = 0;      // times 9.81 units/s^2 downwards (world -Y)
    float drag = 0;                 // fraction of speed lost per second
    bool emissionEnabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Shape shape = Shape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;
    Space simulationSpace = Space::Local;
    std::vector<ColorKey> colorOverLifetime; // empty: no change over life
    float endSizeScale = 1.0f;               // size multiplier reached at the end of life
    SpritePtr sprite;                        // none: a soft round dot

    void play();
    // Ends emission; clear also removes every live particle at once.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not (up to maxParticles).
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_ && emissionEnabled; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    int particleCount() const { return int(particles_.size()); }
    // Copies the live particles into `out` (resized); returns their number.
    int getParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `in` (all when negative);
    // particles whose age reached their lifetime are dropped at the next step.
    void setParticles(const std::vector<Particle>& in, int count = -1);

    // One simulation step of dt seconds; the RenderSystem calls this every frame.
    void simulate(float dt);

    Bounds bounds() const override;
    void submit(RenderDevice& device) override;
    void onEnable() override;
    void onDisable() override;

private:
    void emitOne();
    void emitBurstsBetween(float from, float to);
    void advanceCycle(float dt);
    void moveParticles(float dt);
    Vec3 gravityInSimulationSpace() const;
    Color colorAt(float lifeFraction) const;
    float random(Range range);
    Vec3 randomUnitVector();
    Mat4 simulationToWorld() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emissionDebt_ = 0; // fractional particles owed by rateOverTime
    // Scratch for drawing.
    std::vector<Vec3> drawPositions_;
    std::vector<Color> drawColors_;
    std::vector<float> drawSizes_;
};

} // namespace cb
