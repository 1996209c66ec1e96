/*
 * Simulates particles on the CPU and hands them to the RenderDevice as parallel arrays. A step in
 * simulate() first advances the emission cycle, which turns elapsed time into steady and burst
 * emission, then moves, ages and removes particles; submit() converts the survivors to world
 * positions, tints and sizes. Two flags track the state, so a stopped effect counts as playing
 * until its last particle dies.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderDevice.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.2831853f;
// Lower bound for the cycle length: advanceCycle subtracts one cycle per pass, so a zero duration
// would never let its loop end.
constexpr float kShortestCycle = 0.01f;
} // namespace

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    world().system<RenderSystem>().add(*this);
    if (playOnAwake) play();
}

// Both flags are reset with the particles, so a play() from a later onEnable starts a new cycle
// instead of returning early.
void ParticleSystem::onDisable() {
    Renderer::onDisable();
    if (RenderSystem* system = world().findSystem<RenderSystem>()) system->remove(*this);
    particles_.clear();
    playing_ = emitting_ = false;
}

// Restarting after stop() rewinds the cycle and drops the emission debt but keeps particles that
// are still alive.
void ParticleSystem::play() {
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    emissionDebt_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    out = particles_;
    return int(out.size());
}

void ParticleSystem::setParticles(const std::vector<Particle>& in, int count) {
    const size_t n = count < 0 ? in.size() : std::min(in.size(), size_t(count));
    particles_.assign(in.begin(), in.begin() + std::ptrdiff_t(n));
}

// An empty or reversed range gives min without drawing from the world's generator.
float ParticleSystem::random(Range range) {
    return range.max > range.min ? world().random().range(range.min, range.max) : range.min;
}

// An even height in -1..1 with an even angle covers the sphere's surface evenly; the max keeps
// rounding from putting a negative number under the root.
Vec3 ParticleSystem::randomUnitVector() {
    const float z = random({-1.0f, 1.0f});
    const float angle = random({0.0f, kTwoPi});
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

void ParticleSystem::emitOne() {
    if (int(particles_.size()) >= maxParticles) return;
    Vec3 from(0), direction(0, 0, 1);
    const float angle = random({0.0f, kTwoPi});
    const Vec3 around(std::cos(angle), std::sin(angle), 0.0f);
    switch (shape) {
    // The square root spreads points evenly over the disc's area: a draw of 0.25 gives fraction
    // 0.5, so half of shapeRadius and, at 25 degrees, a tilt of 12.5.
    case Shape::Cone: {
        // Points further out tilt further, like a nozzle.
        const float fraction = std::sqrt(random({0.0f, 1.0f}));
        const float tilt = shapeAngle * kDegToRad * fraction;
        from = around * (shapeRadius * fraction);
        direction = around * std::sin(tilt) + Vec3(0, 0, 1) * std::cos(tilt);
        break;
    }
    case Shape::Sphere:
        direction = randomUnitVector();
        // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 lands at
        // half of shapeRadius.
        from = direction * (shapeRadius * std::cbrt(random({0.0f, 1.0f})));
        break;
    case Shape::Circle:
        direction = around;
        from = around * (shapeRadius * std::sqrt(random({0.0f, 1.0f})));
        break;
    }
    Particle p;
    p.lifetime = std::max(1e-3f, random(startLifetime));
    p.size = std::max(0.0f, random(startSize));
    p.color =
        startColors.empty() ? startColor : startColors[size_t(world().random().range(0, int(startColors.size())))];
    const float speed = random(startSpeed);
    // World particles take the object's pose at birth and then stop following it; local ones keep
    // moving with the object.
    if (simulationSpace == Space::World) {
        p.position = transform().transformPoint(from);
        p.velocity = transform().rotation() * direction * speed;
    } else {
        p.position = from;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

// The interval excludes `to`, so a burst on the border of two steps fires in the later one and not
// twice.
void ParticleSystem::emitBurstsBetween(float from, float to) {
    for (const Burst& burst : bursts)
        if (burst.time >= from && burst.time < to) emit(burst.count);
}

void ParticleSystem::advanceCycle(float dt) {
    if (!emitting_) return;
    const float cycle = std::max(duration, kShortestCycle);
    float from = cycleTime_, to = cycleTime_ + dt;
    const float emittingTime = looping ? dt : std::max(0.0f, std::min(to, cycle) - from);
    if (emissionEnabled) {
        // The fraction carries over, so slow rates still emit: 10 per second over 0.25 s owes 2.5,
        // which emits 2 and leaves 0.5 for the next step.
        emissionDebt_ += std::max(0.0f, rateOverTime) * emittingTime;
        const float whole = std::floor(emissionDebt_);
        emissionDebt_ -= whole;
        emit(int(whole));
    }
    // One pass per cycle touched. With a 5 s looping cycle at 4.75 and dt 0.5, the first pass
    // fires bursts in 4.75..5, the second those in 0..0.25, and the cycle time ends at 0.25.
    for (;;) {
        if (emissionEnabled) emitBurstsBetween(from, std::min(to, cycle));
        if (to < cycle) {
            cycleTime_ = to;
            return;
        }
        if (!looping) {
            cycleTime_ = cycle;
            emitting_ = false;
            return;
        }
        to -= cycle;
        from = 0;
    }
}

// Local velocities are rotated by the object when drawn, so world down is turned back by the
// inverse rotation first.
Vec3 ParticleSystem::gravityInSimulationSpace() const {
    const Vec3 down(0, -1, 0);
    return simulationSpace == Space::World ? down : glm::inverse(transform().rotation()) * down;
}

void ParticleSystem::moveParticles(float dt) {
    const Vec3 gravity = gravityInSimulationSpace() * (gravityModifier * kGravity * dt);
    // Clamped because a drag * dt above 1 would turn the velocity around; drag 2 with dt 0.1 keeps
    // 0.8 of it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity) * keep;
        p.position += p.velocity * dt;
    }
    // Order is kept: effects that follow particles by index rely on it.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::simulate(float dt) {
    if (dt < 0.0f) return;
    if (playing_) advanceCycle(dt);
    moveParticles(dt); // particles emitted while stopped live out their lifetime too
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::colorAt(float t) const {
    if (colorOverLifetime.empty()) return {1, 1, 1, 1};
    if (t <= colorOverLifetime.front().time) return colorOverLifetime.front().color;
    // Keys must be in ascending time order: the first key at or after t closes the segment to
    // blend in.
    for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const ColorKey& a = colorOverLifetime[i - 1];
        const ColorKey& b = colorOverLifetime[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        return lerp(a.color, b.color, span > 1e-6f ? (t - a.time) / span : 1.0f);
    }
    return colorOverLifetime.back().color;
}

Mat4 ParticleSystem::simulationToWorld() const {
    return simulationSpace == Space::World ? Mat4(1.0f) : transform().localToWorldMatrix();
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), transform().position()};
    const Mat4 toWorld = simulationToWorld();
    const Vec3 first(toWorld * Vec4(particles_.front().position, 1.0f));
    Bounds box{first, first};
    for (const Particle& p : particles_) {
        const Vec3 centre(toWorld * Vec4(p.position, 1.0f));
        // Uses the larger of the start and end size, so the box also holds particles that grow.
        // Size is not scaled by the object, as in submit().
        const float half = p.size * std::max(1.0f, endSizeScale) * 0.5f;
        box.encapsulate(centre - Vec3(half));
        box.encapsulate(centre + Vec3(half));
    }
    return box;
}

void ParticleSystem::submit(RenderDevice& device) {
    if (particles_.empty()) return;
    const Mat4 toWorld = simulationToWorld();
    const Color tint = materialTint();
    drawPositions_.resize(particles_.size());
    drawColors_.resize(particles_.size());
    drawSizes_.resize(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        drawPositions_[i] = Vec3(toWorld * Vec4(p.position, 1.0f));
        drawColors_[i] = modulate(modulate(p.color, colorAt(life)), tint);
        drawSizes_[i] = p.size * (1.0f + (endSizeScale - 1.0f) * life);
    }
    TextureId texture;
    Rect uv{0, 0, 1, 1};
    if (sprite && sprite->image && !sprite->image->empty()) {
        const TextureRegion region = device.imageRegion(sprite->image);
        texture = region.texture;
        uv = region.map(spriteUvRect(*sprite));
    } else if (const MaterialPtr m = sharedMaterial(); m && m->mainTexture) {
        texture = device.textureFor(m->mainTexture);
    }
    device.submitParticles(drawPositions_, drawColors_, drawSizes_, sortingOrder, texture, uv);
}

} // namespace cb
