#pragma once
// How the pop-it board answers a press, beside Popit2D's game: it watches the bubbles and,
// the frame one pops, squashes its dimple in through a short flip-book, ripples the domes
// around it and puffs a few specks of silicone dust; when a bubble comes back it lifts its
// dome with a short spring (docs/art-direction.md). It never changes what Popit2D decides.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"

class PopitPressFeel : public cb::Component {
public:
    // One bubble of the board: the object Popit2D shows and hides, its dome sprite (a child
    // of it) and the dimple sprite beneath, with the flip-book of its colour.
    struct Piece {
        cb::Ref<cb::GameObject> bubble;
        cb::Ref<cb::SpriteRenderer> dome;
        cb::Ref<cb::SpriteRenderer> dimple;
        int flipBook = 0;
    };

    static constexpr float kRippleReach = 1.6f;  // world units around a press
    static constexpr float kRippleDepth = 0.06f; // how much a neighbour's dome dips
    static constexpr float kLiftSquash = 0.12f;  // how small a dome starts its lift

    std::vector<Piece> pieces;
    // Per colour: frames from the raised dome (first) to the popped hollow (last).
    std::vector<std::vector<cb::SpritePtr>> flipBooks;
    cb::Ref<cb::ParticleSystem> puff;

    void onStart() override;
    void onUpdate() override;

private:
    struct Motion {
        bool shown = true;
        double changedAt = -1.0; // game time of the last pop or lift; below 0: never
    };
    struct Ripple {
        cb::Vec2 centre;
        double startedAt = 0.0;
    };

    void press(size_t index, double now);
    void showPress(size_t index, float seconds);
    void showLift(size_t index, float seconds);
    float rippleScale(cb::Vec2 at, double now) const;
    const cb::SpritePtr& frame(const Piece& piece, float press) const;

    std::vector<Motion> motions_;
    std::vector<Ripple> ripples_;
};
