/*
 * Builds a pool-like table seen from above: static felt and rails, one physics ball, and the
 * objects that BallMovement needs to run the game. The table lies in the XZ plane with the top of
 * the felt at y = 0, and the heights below count from there. buildHoleShotScene first makes the
 * toy kit with its camera and sounds, then the table and the ball, and last hangs BallMovement and
 * HoleShotSounds on the ball. Both work on the ball's one Rigidbody, so addBall must have run
 * before they are wired. The hole and the confetti are handed over as templates instead of being
 * placed here.
 */
#include "scenes/HoleShotScene.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BallToyParts.h"
#include "scenes/BoardCameraFit.h"
#include "scenes/EffectBursts.h"
#include "scenes/HoleShotSounds.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/physics/BallMovement.h"

namespace cb {

namespace {

constexpr Vec2 kFelt{6.4f, 10.0f}; // x across, z along the table
constexpr float kRail = 0.55f;
constexpr float kBallRadius = 0.3f;
// A height of one radius rests the ball exactly on the felt; z = -3.9 leaves 1.1 between its
// centre and the near rail's inner edge at -5.
constexpr Vec3 kBallStart{0, kBallRadius, -3.9f};
constexpr float kHoleRadius = 0.42f;
constexpr float kHoleCatch = 0.2f; // the collider the rolling ball runs into
// Ball and felt grip each other, so a shot rolls at once (faster than the 1 rad/s rest check)
// instead of sliding; the rails' cushions bounce it back.
constexpr PhysicsSurface kFeltSurface{.friction = 1.0f, .bounciness = 0.0f};
constexpr PhysicsSurface kBallSurface{.friction = 1.0f, .bounciness = 0.8f};
constexpr PhysicsSurface kCushion{.friction = 0.3f, .bounciness = 0.9f};
const Color kFeltColour = Color::fromHex(0x2f8a66);
const Color kHoleColour = Color::fromHex(0x3a3f58);
constexpr Vec3 kFlat{90, 0, 0}; // a sprite lying on the table, facing the camera above it

// Seen from straight above. The camera's own plane is the ball's height (its near plane lies
// behind it), so the pointer's depth-0 world point is the table point under the finger.
CameraPreset topView(World& world) {
    // The rails lie outside the felt, so the framed area is 7.5 by 11.1.
    const Vec2 size(kFelt.x + 2 * kRail, kFelt.y + 2 * kRail);
    const BoardFrame frame = fitBoard(size, Vec2(0), Vec2(world.screenSize()));
    const Vec3 eye(0, kBallRadius, frame.cameraY);
    // The tiny z offset keeps the view from being exactly vertical, which would leave a look-at
    // with no defined up direction, and turns the far end of the table (+z) to the top of the
    // screen.
    return {.orthographic = true, .size = frame.halfHeight, .position = eye, .target = eye + Vec3(0, -10, 1e-4f)};
}

// The felt cushions along the rails' inner edges, and pearl sights set into the rails.
void addCushionsAndSights(World& world) {
    const MaterialPtr cushion = lookMaterial("Cushion", lerp(kFeltColour, kHoleColour, 0.3f), ArtPalette::chalkLook);
    const float w = 0.14f;
    // Half a strip's width inward from the felt's edge, so the outer side is flush with the rail:
    // the left strip spans x from -3.2 to -3.06.
    poptoy::addMesh(world, "Cushion", nullptr, MeshKit::box({w, 0.3f, kFelt.y}), cushion, {-kFelt.x / 2 + w / 2, 0.15f, 0});
    poptoy::addMesh(world, "Cushion", nullptr, MeshKit::box({w, 0.3f, kFelt.y}), cushion, {kFelt.x / 2 - w / 2, 0.15f, 0});
    poptoy::addMesh(world, "Cushion", nullptr, MeshKit::box({kFelt.x, 0.3f, w}), cushion, {0, 0.15f, kFelt.y / 2 - w / 2});
    poptoy::addMesh(world, "Cushion", nullptr, MeshKit::box({kFelt.x, 0.3f, w}), cushion, {0, 0.15f, -kFelt.y / 2 + w / 2});
    const MaterialPtr pearl = lookMaterial("Sight", ArtPalette::chalk, balltoy::kResin);
    // The rails' tops are at 0.2 + 1.4 / 2 = 0.9, so the sights sit 0.01 above the wood; x and z
    // are the middle of a rail's width.
    const float top = 0.91f, x = kFelt.x / 2 + kRail / 2, z = kFelt.y / 2 + kRail / 2;
    // Seven sights split the long side into eighths, from -3.75 to 3.75; starting at 1 and
    // stopping before 8 keeps the corners free.
    for (int i = 1; i < 8; ++i) {
        const float along = -kFelt.y / 2 + kFelt.y * float(i) / 8;
        poptoy::addMesh(world, "Sight", nullptr, MeshKit::disc(0.06f, 16), pearl, {-x, top, along});
        poptoy::addMesh(world, "Sight", nullptr, MeshKit::disc(0.06f, 16), pearl, {x, top, along});
    }
    for (int i = 1; i < 4; ++i) {
        const float across = -kFelt.x / 2 + kFelt.x * float(i) / 4;
        poptoy::addMesh(world, "Sight", nullptr, MeshKit::disc(0.06f, 16), pearl, {across, top, z});
        poptoy::addMesh(world, "Sight", nullptr, MeshKit::disc(0.06f, 16), pearl, {across, top, -z});
    }
}

void addTable(World& world) {
    // One unit thick and centred at -0.5, which puts the playing surface at y = 0.
    balltoy::solidBox(world, "Felt", {kFelt.x, 1, kFelt.y}, lookMaterial("Felt", kFeltColour, ArtPalette::chalkLook),
                      {0, -0.5f, 0}, kFeltSurface);
    const MaterialPtr wood = lookMaterial("Rail", ArtPalette::woodDark, ArtPalette::wood);
    // The side rails run past both ends and fill the corners, while the end rails span just the
    // felt's width, so the boxes meet without overlapping. They reach from y = -0.5 to 0.9, above
    // the resting ball's top at 0.6.
    const float railX = kFelt.x / 2 + kRail / 2, railZ = kFelt.y / 2 + kRail / 2;
    const struct {
        const char* name;
        Vec3 at, size;
    } rails[] = {{"Rail Left", {-railX, 0.2f, 0}, {kRail, 1.4f, kFelt.y + 2 * kRail}},
                 {"Rail Right", {railX, 0.2f, 0}, {kRail, 1.4f, kFelt.y + 2 * kRail}},
                 {"Rail Far", {0, 0.2f, railZ}, {kFelt.x, 1.4f, kRail}},
                 {"Rail Near", {0, 0.2f, -railZ}, {kFelt.x, 1.4f, kRail}}};
    for (const auto& rail : rails) balltoy::solidBox(world, rail.name, rail.size, wood, rail.at, kCushion, 0.12f);
    addCushionsAndSights(world);
    // Lifted 0.002 so that it does not flicker against the felt at the same depth.
    poptoy::addMesh(world, "Start Spot", nullptr, MeshKit::disc(0.1f),
                    lookMaterial("Spot", ArtPalette::chalk, ArtPalette::chalkLook), {kBallStart.x, 0.002f, kBallStart.z});
}

Template holeTemplate() {
    return {"Hole", [](GameObject& root) {
                World& world = root.world();
                root.setTag("hole");
                root.addComponent<SphereCollider>().setRadius(kHoleCatch);
                const float floor = -BallMovement::kHoleHeight;
                poptoy::addMesh(world, "Hole Lip", &root.transform(), MeshKit::disc(kHoleRadius + 0.08f, 48),
                                lookMaterial("Lip", lerp(kFeltColour, kHoleColour, 0.25f), ArtPalette::chalkLook), {0, floor + 0.003f, 0});
                poptoy::addMesh(world, "Hole Cup", &root.transform(), MeshKit::disc(kHoleRadius, 48),
                                lookMaterial("Cup", kHoleColour, ArtPalette::softTouchPlastic), {0, floor + 0.006f, 0});
                poptoy::addMesh(world, "Hole Ring", &root.transform(), MeshKit::torus(kHoleRadius - 0.03f, 0.03f, 48, 6),
                                lookMaterial("Ring", ArtPalette::metal, ArtPalette::brushedMetal), {0, floor + 0.01f, 0});
            }};
}

// Confetti thrown up out of the hole as the ball drops in, fading as it settles.
Template sinkBurst() {
    return {"Sink Burst", [](GameObject& root) {
                // The two iterators must come from one container, so candy() has to return a
                // reference to a lasting palette, not a fresh copy.
                addBurst(root, {.count = 32, .speed = {1.5f, 3.5f}, .life = {0.45f, 0.85f}, .size = {0.18f, 0.32f},
                                .drag = 2.5f, .endSizeScale = 0.5f, .shapeRadius = 0.2f})
                    .startColors.assign(ArtPalette::candy().begin(), ArtPalette::candy().end());
            }};
}

GameObject& addAimLine(World& world) {
    GameObject& aim = world.createObject("Aim Line");
    LineRenderer& line = aim.addComponent<LineRenderer>();
    // A start and an end point, neither placed here; the line therefore begins inactive and stays
    // undrawn until it is switched on.
    line.setPositionCount(2);
    line.width = 0.09f;
    line.color = Color(1, 1, 1, 0.8f);
    aim.setActive(false);
    return aim;
}

// Mesh, collider and body share one object, so the drawn ball turns with the simulated one.
GameObject& addBall(World& world) {
    GameObject& ball = poptoy::addMesh(world, "Ball", nullptr, MeshKit::sphere(kBallRadius, 40, 20),
                                       lookMaterial("Ball", ArtPalette::candy()[1], balltoy::kResin), kBallStart);
    SphereCollider& round = ball.addComponent<SphereCollider>();
    round.setRadius(kBallRadius);
    round.setSurface(kBallSurface);
    // A plain ball would hide its own spin. The spot is squashed to a half height of 0.065 and
    // centred at 0.255, so its top at 0.32 stands 0.02 proud of the ball, and as a child it rolls
    // along.
    poptoy::addMesh(world, "Ball Spot", &ball.transform(), MeshKit::sphere(0.13f, 20, 10),
                    lookMaterial("Ball Spot", ArtPalette::chalk, balltoy::kResin), {0, kBallRadius - 0.045f, 0})
        .transform()
        .setLocalScale({1, 0.5f, 1});
    Rigidbody& body = ball.addComponent<Rigidbody>();
    body.setMass(0.17f);
    body.setDrag(0.35f);
    body.setAngularDrag(0.35f);
    // A rolling ball spins at its speed divided by its radius, so 80 rad/s allows 80 * 0.3 = 24
    // units per second; a lower cap would hold back fast shots through the gripping felt.
    body.setMaxAngularVelocity(80);
    return ball;
}

} // namespace

void buildHoleShotScene(World& world) {
    // These clip names must match the ones HoleShotSounds asks for.
    const ToyKit kit = addToyKit(world, {.camera = topView(world), .sounds = {"bilballshoot", "woodhit"}});
    // The camera sits at the ball's centre height, so the ball's upper half and the rail tops at
    // 0.9 are behind it; a negative near plane keeps them in the picture.
    kit.camera->nearClipPlane = -20;
    addTable(world);
    GameObject& ball = addBall(world);
    BallMovement& shot = ball.addComponent<BallMovement>();
    shot.RB = *ball.getComponent<Rigidbody>();
    shot.forceSpeed = 5; // a drag across half the table sends the ball the length of it
    shot.line = addAimLine(world);
    shot.textscore = balltoy::scorePill(world, "Holes");
    shot.ballhitPartical = sinkBurst();
    shot.hole = holeTemplate();
    // The limits are -2.4 to 2.4 across and -1.2 to 4.2 along. The 0.8 margin clears the lip's
    // radius of 0.5 at the rails, and the near limit stays 2.7 away from the ball's start.
    shot.xminimum = -kFelt.x / 2 + 0.8f;
    shot.xMaximum = kFelt.x / 2 - 0.8f;
    shot.Zminimum = -1.2f;
    shot.ZMaximum = kFelt.y / 2 - 0.8f;
    ball.addComponent<HoleShotSounds>().ball = shot.RB;
    // With the ball at rest, the shadow's height is 0.3 - 0.3 + 0.004, just over the felt and the
    // start spot at 0.002.
    balltoy::followingShadow(world, ball, kBallRadius * 2.3f, {0.06f, -kBallRadius + 0.004f, -0.06f}, kFlat);
}

} // namespace cb
