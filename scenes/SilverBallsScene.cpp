/*
 * Builds a tray of rolling steel balls, lying flat with y up and the felt's top at height zero.
 * Walls, lid and pegs are colliders without a Rigidbody, while each ball has one and is moved by
 * the physics. The felt, walls, pegs and balls each carry the hit trigger; the lid does not. The
 * component that drags the balls sits on the camera's object, so the toy kit has to be added
 * before it.
 */
#include "scenes/SilverBallsScene.h"

#include <array>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "scenes/BallToyParts.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/physics/BallSeliverDrag.h"
#include "toys/physics/SilverBallHitTrigger.h"

namespace cb {

namespace {

constexpr Vec2 kTray{6.2f, 8.2f}; // inside, x across and z along
constexpr float kWall = 0.45f;
constexpr float kWallHeight = 0.7f;
constexpr float kLid = 3.0f; // an unseen lid keeps thrown balls in the tray
constexpr float kBallRadius = 0.5f;
constexpr PhysicsSurface kSteelSurface{.friction = 0.3f, .bounciness = 0.55f};
constexpr PhysicsSurface kFeltSurface{.friction = 0.8f, .bounciness = 0.1f};
constexpr PhysicsSurface kWoodSurface{.friction = 0.4f, .bounciness = 0.5f};
const Color kFelt = Color::fromHex(0x3d4a4f);
const Color kBrass = Color::fromHex(0xd9b45a);
// Each place is x and z, since the tray lies flat. The closest two balls start about 1.17 apart,
// more than their 1.0 diameter, so none overlap at the start.
constexpr std::array<Vec2, 7> kBallPlaces = {Vec2(-1.6f, -2.4f), Vec2(-0.5f, -2.9f), Vec2(0.7f, -2.5f), Vec2(1.8f, -2.9f),
                                             Vec2(-1.0f, 2.6f),  Vec2(0.3f, 3.0f),   Vec2(1.5f, 2.4f)};
// Neighbouring pegs are about 1.57 apart. With a peg radius of 0.26 that leaves a gap near 1.05,
// just wide enough for a ball 1.0 across; moving or thickening the pegs can close it.
constexpr std::array<Vec2, 3> kPegPlaces = {Vec2(-1.4f, 0.2f), Vec2(0.0f, 0.9f), Vec2(1.4f, 0.2f)};

// A static box collider with a surface. It reaches up to the unseen lid, so it is left out of
// the finger's pick (the ignore-ray-cast layer): a press finds the ball behind it.
void addKnockingBox(GameObject& object, Vec3 size, Vec3 centre = Vec3(0)) {
    object.setLayer(PhysicsLayers::IgnoreRaycast);
    BoxCollider& box = object.addComponent<BoxCollider>();
    box.setSize(size);
    box.setCenter(centre);
    box.setSurface(kWoodSurface);
}

// The felt is 0.2 thick and centred at -0.1, which puts its top at zero. Balls, pegs and shadows
// are all placed from that height.
void addTray(World& world) {
    balltoy::solidBox(world, "Felt", {kTray.x, 0.2f, kTray.y}, lookMaterial("Felt", kFelt, ArtPalette::chalkLook),
                      {0, -0.1f, 0}, kFeltSurface)
        .addComponent<SilverBallHitTrigger>();
    const MaterialPtr walnut = lookMaterial("Walnut", lerp(ArtPalette::woodDark, Color::fromHex(0x3a3f58), 0.25f), ArtPalette::wood);
    // Half the inside plus half a wall, so the inner faces fall at x 3.1 and z 4.1. The left and
    // right walls are lengthened by two wall widths to close the corners, and the far and near
    // ones fit between them.
    const float x = kTray.x / 2 + kWall / 2, z = kTray.y / 2 + kWall / 2;
    const struct {
        const char* name;
        Vec3 at, size;
    } walls[] = {{"Wall Left", {-x, 0, 0}, {kWall, kWallHeight, kTray.y + 2 * kWall}},
                 {"Wall Right", {x, 0, 0}, {kWall, kWallHeight, kTray.y + 2 * kWall}},
                 {"Wall Far", {0, 0, z}, {kTray.x, kWallHeight, kWall}},
                 {"Wall Near", {0, 0, -z}, {kTray.x, kWallHeight, kWall}}};
    for (const auto& wall : walls) {
        // The visible wall is centred at 0.15 and runs from -0.2, level with the felt's underside,
        // to 0.5. The collider's centre is relative to the wall, so its offset of 1.15 makes it
        // start at the same foot and reach 2.8.
        GameObject& piece = poptoy::addMesh(world, wall.name, nullptr, MeshKit::roundedBox(wall.size, 0.14f), walnut,
                                            wall.at + Vec3(0, kWallHeight / 2 - 0.2f, 0));
        // Taller than it looks, up to the lid, so a thrown ball stays in.
        addKnockingBox(piece, {wall.size.x, kLid, wall.size.z}, {0, kLid / 2 - kWallHeight / 2, 0});
        piece.addComponent<SilverBallHitTrigger>();
    }
    // It has a collider but no mesh, which is what keeps it out of sight.
    GameObject& lid = world.createObject("Lid");
    lid.transform().setPosition({0, kLid, 0});
    addKnockingBox(lid, {kTray.x, 0.2f, kTray.y});
}

void addPegs(World& world) {
    const MaterialPtr brass = lookMaterial("Brass", kBrass, balltoy::kPolishedSteel);
    for (size_t i = 0; i < kPegPlaces.size(); ++i) {
        const Vec2 p = kPegPlaces[i];
        GameObject& peg = poptoy::addMesh(world, "Peg " + std::to_string(i + 1), nullptr, MeshKit::cylinder(0.26f, 0.6f, 32),
                                          brass, {p.x, 0.3f, p.y});
        // A sphere of the peg's own radius, centred on its top and flattened to 0.4 of its height,
        // so it shows as a low dome about 0.1 high.
        poptoy::addMesh(world, "Peg Cap", &peg.transform(), MeshKit::sphere(0.26f, 24, 12), brass, {0, 0.3f, 0})
            .transform()
            .setLocalScale({1, 0.4f, 1});
        // The post stands far taller than the 0.6 peg that is drawn, for the same reason as the
        // walls. The peg's origin is at 0.3, so the offset of 1.2 centres the post at 1.5, halfway
        // to the lid.
        CapsuleCollider& post = peg.addComponent<CapsuleCollider>();
        post.setRadius(0.26f);
        post.setHeight(kLid);
        post.setCenter({0, kLid / 2 - 0.3f, 0});
        post.setSurface(kWoodSurface);
        // Set here because the pegs use a capsule and do not go through addKnockingBox.
        peg.setLayer(PhysicsLayers::IgnoreRaycast);
        peg.addComponent<SilverBallHitTrigger>();
        // The offset of -0.295 from the peg's origin at 0.3 lays the shadow 0.005 above the felt,
        // so the two surfaces do not share a plane. The balls' shadows use the same clearance.
        balltoy::followingShadow(world, peg, 0.75f, {0.08f, -0.295f, -0.08f}, {90, 0, 0});
    }
}

void addBalls(World& world) {
    const AudioClipPtr click = SoundKit::shared().clip("ballclick");
    const MaterialPtr steel = balltoy::polishedSteel("Steel");
    for (size_t i = 0; i < kBallPlaces.size(); ++i) {
        const Vec2 p = kBallPlaces[i];
        GameObject& ball = poptoy::addMesh(world, "Silver Ball", nullptr, MeshKit::sphere(kBallRadius, 40, 20), steel,
                                           {p.x, kBallRadius, p.y});
        ball.setTag("silverBall");
        // The same radius as the mesh and the starting height, so a ball begins resting on the
        // felt.
        SphereCollider& round = ball.addComponent<SphereCollider>();
        round.setRadius(kBallRadius);
        round.setSurface(kSteelSurface);
        Rigidbody& body = ball.addComponent<Rigidbody>();
        body.setMass(0.5f);
        body.setDrag(0.4f);
        body.setAngularDrag(0.6f);
        body.setMaxAngularVelocity(50);
        AudioSource& voice = ball.addComponent<AudioSource>();
        // The factor rises from 0.9 for the first ball to 1.11 for the seventh. Without the click
        // sound the source is left with no clip.
        if (click) voice.setClip(balltoy::pitchedCopy(*click, 0.9f + 0.035f * float(i))); // no two ring alike
        ball.addComponent<SilverBallHitTrigger>();
        balltoy::followingShadow(world, ball, kBallRadius * 2.2f, {0.1f, -kBallRadius + 0.005f, -0.1f}, {90, 0, 0});
    }
}

} // namespace

void buildSilverBallsScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::tableFit({0, 17.4f, -8.7f}, {0, 0, 0.0f}, 46)});
    kit.camera->gameObject().addComponent<BallSeliverDrag>();
    addTray(world);
    addPegs(world);
    addBalls(world);
}

} // namespace cb
