/*
 * Builds a playable hammer scene in one constructor, so that a test only has to tap and then
 * check. A tap's screen point goes through the camera to the manager, which moves the rig there
 * and swings it; the face entering a nail's trigger zone drives that nail, and the effect
 * callbacks bump counters kept here. The nail pointers and the manager's sets are filled in the
 * same order, so one set index serves both.
 */
#pragma once
// A hammer board for tests, laid out like the toy's scene: a camera looking straight down,
// a board whose top is at y = 13 reaching past the back line (z 7.5), nail sets of standing
// nails, a hammer rig whose swung-down face just meets the wood, and the second sound library
// with silent one-second clips. Effects are counted as they are made.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"
#include "toys/physics/HammerHitManager.h"
#include "toys/physics/NailHammerTriggerPress.h"

namespace hammertest {

using cb::Vec2;
using cb::Vec3;

inline constexpr float kBoardTop = 13;
// Six strikes of 0.3 take a nail from here to flush with the wood.
inline constexpr float kStandOut = 1.8f;
inline constexpr float kReach = 4.2f;
// From the head's centre down to the striking underside: the face box is centred 0.4 below the
// head and is 0.7 high, so it ends at 0.4 + 0.35 = 0.75.
inline constexpr float kFaceDrop = 0.75f;

struct HammerBoard {
    cb::TestWorld world{cb::WorldOptions{.seed = 3}};
    cb::Camera* camera = nullptr;
    HammerHitManager* manager = nullptr;
    cb::Collider* board = nullptr;
    cb::Collider* hammerSolid = nullptr;
    std::vector<std::vector<NailHammerTriggerPress*>> nails; // per set
    int sparks = 0;
    int splinters = 0;

    // One set per entry, each with nails at the given (x, z).
    explicit HammerBoard(const std::vector<std::vector<Vec2>>& sets = {{{0, 0}, {3, 3}}}) {
        addCamera();
        soundtest::addLibrary<SoundManager_vesk>(world, "SoundManager_vesk",
                                                 soundtest::entries({"hammernailhit", "hammerwoodhit"}));
        world.buildScope([&] {
            cb::GameObject& slab = world.createObject("Board");
            // The slab is 1 thick, so its centre lies half a unit under the top; centred on z 2
            // and 20 deep, it runs from z -8 to 12.
            slab.transform().setPosition({0, kBoardTop - 0.5f, 2});
            board = &slab.addComponent<cb::BoxCollider>();
            static_cast<cb::BoxCollider*>(board)->setSize({20, 1, 20});
            manager = &world.createObject("HammerHitManager").addComponent<HammerHitManager>();
            for (const std::vector<Vec2>& set : sets) manager->nailsetsArr.emplace_back(addSet(set));
            // The effect callbacks capture this fixture, so it must stay at one address while its
            // world runs.
            manager->nailHitPartical = {"Sparks", [this](cb::GameObject&) { ++sparks; }};
            addHammer();
        });
        world.stepSeconds(0.35); // the first set has popped in

    }

    void addCamera() {
        cb::GameObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 40, 2});
        eye.transform().setLocalEulerAngles({90, 0, 0});
        camera = &eye.addComponent<cb::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 12;
    }

    cb::GameObject& addSet(const std::vector<Vec2>& at) {
        cb::GameObject& set = world.createObject("NailSet");
        set.transform().setPosition({0, kBoardTop, 0});
        // The nails hang under a group because the manager resets the local z of a set's first
        // child when it shows the set; without the group that would shift a nail.
        cb::GameObject& group = world.createObject("Nails", &set.transform());
        std::vector<NailHammerTriggerPress*>& mine = nails.emplace_back();
        for (Vec2 p : at) {
            cb::GameObject& nail = world.createObject("Nail", &group.transform());
            nail.transform().setLocalPosition({p.x, kStandOut, p.y});
            cb::BoxCollider& zone = nail.addComponent<cb::BoxCollider>();
            zone.setIsTrigger(true);
            zone.setSize({0.7f, 1.7f, 0.7f});
            // The zone reaches from 1.05 below the nail's origin to 0.65 above it. A flush nail's
            // zone thus still ends at y 13.65, above the lowered face's underside at 13.02, so
            // further blows register.
            zone.setCenter({0, -0.2f, 0});
            NailHammerTriggerPress& press = nail.addComponent<NailHammerTriggerPress>();
            press.wallhitPartical = {"Splinters", [this](cb::GameObject&) { ++splinters; }};
            mine.push_back(&press);
        }
        return set;
    }

    void addHammer() {
        cb::GameObject& rig = world.createObject("Hammer");
        rig.transform().setPosition({0, HammerHitManager::kHangHeight, -3});
        cb::GameObject& pivot = world.createObject("Pivot", &rig.transform());
        // The hang height cancels out, leaving the pivot at world y 13.77 and the lowered face
        // 0.02 above the wood. Setting it back by the reach puts the lowered head right over the
        // rig's own x and z, the tapped spot.
        pivot.transform().setLocalPosition({0, kBoardTop + kFaceDrop + 0.02f - HammerHitManager::kHangHeight, -kReach});
        cb::Rigidbody& body = pivot.addComponent<cb::Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
        cb::GameObject& frame = world.createObject("Frame", &pivot.transform());
        // Undoes the pivot's swung-down turn, so the head is level at the bottom of the swing.
        frame.transform().setLocalEulerAngles(-HammerHitManager::kSwungDown);
        cb::GameObject& head = world.createObject("Head", &frame.transform());
        head.transform().setLocalPosition({0, 0, kReach});
        cb::BoxCollider& solid = head.addComponent<cb::BoxCollider>();
        solid.setSize({0.84f, 1.9f, 0.84f});
        hammerSolid = &solid;
        cb::GameObject& face = world.createObject(NailHammerTriggerPress::kHammerFaceName, &head.transform());
        face.transform().setLocalPosition({0, -kFaceDrop + 0.35f, 0});
        face.addComponent<cb::BoxCollider>().setSize({0.84f, 0.7f, 0.84f});
        // Keeps the tap's ray from stopping at the hammer instead of the board; this has to come
        // after the last part is made.
        rig.forEachInHierarchy([](cb::GameObject& part) { part.setLayer(cb::PhysicsLayers::IgnoreRaycast); });
        manager->hammerFacehitTransform = rig;
        manager->hammerCollider = solid;
    }

    cb::Transform& rig() const { return manager->hammerFacehitTransform->transform(); }
    Vec2 screenOf(Vec3 p) const { return Vec2(camera->worldToScreenPoint(p)); }
    Vec2 screenOfBoard(float x, float z) const { return screenOf({x, kBoardTop, z}); }
    NailHammerTriggerPress& nail(int set = 0, int index = 0) { return *nails[size_t(set)][size_t(index)]; }
    float nailHeight(int set = 0, int index = 0) { return nail(set, index).transform().position().y - kBoardTop; }

    // A tap, then the whole move and swing.
    void strike(Vec2 screen) {
        world.tap(screen);
        // Longer than a whole swing, so back-to-back strikes all count: a tap during a swing is
        // ignored.
        world.stepSeconds(0.4);
    }
    void strikeNail(int set = 0, int index = 0) {
        const Vec3 p = nail(set, index).transform().position();
        // Aims at the wood under the nail; seen from straight above, that is the same screen point
        // at whatever height the nail stands.
        strike(screenOfBoard(p.x, p.z));
    }
    // Taking the sounds also clears them, so each call reports only what has played since the one
    // before.
    soundtest::Played played() { return soundtest::takePlayed(world); }
};

} // namespace hammertest
