/*
 * Builds a 2D-physics tossing game dressed in 3D meshes: a walled cabinet with a V-shaped floor,
 * three shelves, a cup and a ball. Most positions derive from a few constants, so the floor meets
 * the ball exactly at its start and the shelves meet the cup at its listed places. The cup is a
 * parent whose colliders and mouth trigger move with it. The builder makes the cabinet, cup and
 * ball first, then adds the toss component to the ball and gives it the cup, its places and the
 * score text.
 */
#include "scenes/CupTossScene.h"

#include <array>
#include <cmath>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshBuilder.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BallToyParts.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/physics/BallDrageAndShoot.h"

namespace cb {

namespace {

constexpr float kHalfWidth = 4.2f;      // inside the cabinet's side walls
constexpr float kCeiling = -0.4f;
constexpr float kBallRadius = 0.64f; // 44 points across on a 9:16 phone
constexpr Vec3 kBallStart{0, -12.75f, 0};
// Also sets the height of the trough, which is worked out from this angle and the ball's radius.
constexpr float kFloorSlope = 8.0f;     // degrees: a missed ball rolls back to the middle
constexpr float kPlank = 0.36f;         // thickness of shelves, walls and floor
constexpr float kDepth = 1.9f;          // front to back, for the look only
constexpr float kCupHeight = 1.75f;
constexpr float kCupMouth = 1.02f;      // outer radius at the rim
constexpr float kCupFoot = 0.8f;
constexpr PhysicsSurface kBallSurface{.friction = 0.3f, .bounciness = 0.55f};
constexpr PhysicsSurface kWoodSurface{.friction = 0.5f, .bounciness = 0.3f};

// Where the cup may stand: the top of each shelf (its bottom centre), low left, middle
// right, high left.
constexpr std::array<Vec3, 3> kCupPlaces = {Vec3(-2.35f, -7.4f, 0), Vec3(2.35f, -5.0f, 0), Vec3(-2.35f, -2.7f, 0)};

MaterialPtr woodLook(const std::string& name, Color colour) { return lookMaterial(name, colour, ArtPalette::wood); }

// A wooden plank with its 2D collider: a wall, a shelf or half the floor.
GameObject& addPlank(World& world, const std::string& name, Vec2 centre, Vec2 size, float degrees, Color colour) {
    GameObject& plank = poptoy::addMesh(world, name, nullptr, MeshKit::roundedBox({size.x, size.y, kDepth}, 0.08f),
                                        woodLook(name, colour), Vec3(centre, 0), {0, 0, degrees});
    BoxCollider2D& collider = plank.addComponent<BoxCollider2D>();
    // The collider takes the same size as the mesh's front face, so what is seen is what the ball
    // hits; the depth plays no part in the 2D physics.
    collider.setSize(size);
    collider.setSurface(kWoodSurface);
    return plank;
}

void addCabinet(World& world) {
    // The cabinet reaches from the ceiling at -0.4 down to 1.2 below the ball's start, -13.95,
    // which makes it 13.55 high and centred on -7.175.
    const float height = kCeiling - (kBallStart.y - 1.2f);
    const float middle = (kCeiling + kBallStart.y - 1.2f) / 2;
    poptoy::addMesh(world, "Back Board", nullptr, MeshKit::roundedBox({2 * kHalfWidth + 0.2f, height + 0.2f, 0.2f}, 0.05f),
                    woodLook("Back Board", lerp(ArtPalette::woodLight, ArtPalette::paper, 0.55f)),
                    {0, middle, kDepth / 2 + 0.1f});
    // Shifted outwards by half a plank so that the inner face lies exactly at kHalfWidth. The two
    // extra plank thicknesses in height let the walls cover the ends of the top plank.
    addPlank(world, "Wall Left", {-kHalfWidth - kPlank / 2, middle}, {kPlank, height + 2 * kPlank}, 0, ArtPalette::woodDark);
    addPlank(world, "Wall Right", {kHalfWidth + kPlank / 2, middle}, {kPlank, height + 2 * kPlank}, 0, ArtPalette::woodDark);
    addPlank(world, "Top", {0, kCeiling + kPlank / 2}, {2 * kHalfWidth, kPlank}, 0, ArtPalette::woodDark);
    // The floor: two planks falling to a trough under the ball's start.
    const float slope = glm::radians(kFloorSlope);
    // A ball resting in the V touches both planks when its centre is radius / cos(slope) above the
    // lowest point: 0.64 / 0.990 = 0.646, so the trough is at -13.396 and the ball at its start
    // just touches the floor.
    const float trough = kBallStart.y - kBallRadius / std::cos(slope);
    const float half = kHalfWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 top(side * half, trough + half * std::tan(slope));
        const Vec2 normal(-side * std::sin(slope), std::cos(slope));
        // `top` is the middle of the plank's upper surface, so the centre goes half a thickness
        // back along the normal. Dividing by the cosine makes the sloping plank span the half
        // width, and the extra 0.1 overlaps the seam in the middle and the wall.
        addPlank(world, side < 0 ? "Floor Left" : "Floor Right", top - normal * (kPlank / 2),
                 {kHalfWidth / std::cos(slope) + 0.1f, kPlank}, side * kFloorSlope, ArtPalette::woodLight);
    }
    for (size_t i = 0; i < kCupPlaces.size(); ++i) {
        const Vec3 place = kCupPlaces[i];
        const float wall = place.x < 0 ? -kHalfWidth : kHalfWidth;
        // The shelf runs from the nearer wall to 1.25 past the cup's centre. For x = -2.35 that is
        // -4.2 to -1.1, so it is 3.1 wide and centred on -2.65. Its top is at place.y, where the
        // cup's foot stands.
        const float inner = place.x + (place.x < 0 ? 1.25f : -1.25f);
        addPlank(world, "Shelf " + std::to_string(i + 1), {(wall + inner) / 2, place.y - kPlank / 2},
                 {std::abs(inner - wall), kPlank}, 0, ArtPalette::woodLight);
    }
}

// The felt strip the flick is read in, with chalk chevrons pointing up.
void addLaunchStrip(World& world) {
    const float bottom = BallDrageAndShoot::kStripBottom, top = BallDrageAndShoot::kStripTop;
    // Lies flat against the front of the back board, whose face is at kDepth / 2. It has no
    // collider, so the ball passes in front of it.
    poptoy::addMesh(world, "Launch Strip", nullptr, MeshKit::roundedBox({2 * kHalfWidth - 0.1f, top - bottom, 0.1f}, 0.04f),
                    lookMaterial("Felt", Color::fromHex(0x3f9e78), ArtPalette::chalkLook),
                    {0, (top + bottom) / 2, kDepth / 2 - 0.05f});
    const MaterialPtr chalk = lookMaterial("Chevron", Color(0.96f, 0.95f, 0.92f, 1), ArtPalette::chalkLook);
    // Two bars tilted 40 degrees in opposite directions, with their inner ends high, make one
    // chevron; there are three in each of the two columns.
    for (const float x : {-2.6f, 2.6f})
        for (int row = 0; row < 3; ++row)
            for (const float side : {-1.0f, 1.0f})
                poptoy::addMesh(world, "Chevron", nullptr, MeshKit::box({0.5f, 0.08f, 0.04f}), chalk,
                                {x + side * 0.19f, bottom + 1.35f + 0.8f * float(row), kDepth / 2 - 0.12f},
                                {0, 0, -side * 40});
}

// A plastic party cup turned on a lathe: foot, flaring wall, rolled rim, the hollow inside.
MeshPtr partyCup() {
    const float h = kCupHeight, wall = 0.06f;
    // The outer wall's normal: perpendicular to the line from foot to rim, so it points outwards
    // and slightly down.
    const Vec2 flare = glm::normalize(Vec2(h, -(kCupMouth - kCupFoot)));
    // Points are radius and height, followed by the normal. They run from the centre of the foot
    // up the outside, over the rim and down the inside to the cup's floor. The foot's edge and the
    // inner corner appear twice with different normals, which keeps those edges sharp instead of
    // shaded round.
    const ProfilePoint profile[] = {
        {{0, 0}, {0, -1}, 0},
        {{kCupFoot, 0}, {0, -1}, 0.05f},
        {{kCupFoot, 0}, flare, 0.05f},
        {{kCupMouth, h - 0.06f}, flare, 0.8f},
        {{kCupMouth + 0.05f, h - 0.02f}, {1, 0.3f}, 0.85f},
        {{kCupMouth - 0.02f, h + 0.03f}, {0, 1}, 0.9f},
        {{kCupMouth - wall, h - 0.04f}, -flare, 0.92f},
        {{kCupFoot - wall, 0.08f}, -flare, 0.98f},
        {{kCupFoot - wall, 0.08f}, {0, 1}, 0.98f},
        {{0, 0.08f}, {0, 1}, 1},
    };
    MeshBuilder builder;
    builder.addLathe(profile, 48, LatheUv::Around);
    return builder.build("Party Cup");
}

GameObject& addCup(World& world) {
    GameObject& cup = poptoy::place(world, "Cup", nullptr, kCupPlaces[0]);
    poptoy::addMesh(world, "Cup Body", &cup.transform(), partyCup(),
                    lookMaterial("Cup", ArtPalette::candy()[0], ArtPalette::softTouchPlastic), Vec3(0));
    poptoy::addMesh(world, "Cup Band", &cup.transform(), MeshKit::torus(kCupMouth - 0.06f, 0.05f, 48, 8),
                    lookMaterial("Cup Band", ArtPalette::chalk, ArtPalette::softTouchPlastic), {0, kCupHeight - 0.28f, 0});
    // The cup's own collider closes its mouth: a ball lands on it, and once the mouth has
    // taken it in (the ball over the middle of the mouth) it opens and the ball drops in.
    BoxCollider2D& lid = cup.addComponent<BoxCollider2D>();
    // Its top is level with kCupHeight: the centre is at 1.69 and half the height is 0.06.
    lid.setSize({2 * (kCupMouth - 0.06f), 0.12f});
    lid.setOffset({0, kCupHeight - 0.06f});
    lid.setSurface(kWoodSurface);
    // The side walls lean with the drawn cup: atan2(0.22, 1.75) is about 7.2 degrees. There is no
    // collider for the cup's bottom; a ball that drops in comes to rest on the shelf below.
    const float lean = glm::degrees(std::atan2(kCupMouth - kCupFoot, kCupHeight));
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& wall = poptoy::place(world, side < 0 ? "Cup Wall Left" : "Cup Wall Right", &cup.transform(),
                                         {side * (kCupFoot + kCupMouth) / 2, kCupHeight / 2, 0}, {0, 0, -side * lean});
        BoxCollider2D& collider = wall.addComponent<BoxCollider2D>();
        collider.setSize({0.1f, kCupHeight});
        collider.setSurface(kWoodSurface);
    }
    // The trigger spans 1.77 to 1.93 above the foot, just over the lid's top at 1.75, so a ball
    // lying on the lid near the middle reaches into it. At 0.6 wide it is much narrower than the
    // mouth.
    GameObject& mouth = poptoy::place(world, "Glass", &cup.transform(), {0, kCupHeight + 0.1f, 0});
    mouth.setTag("Glass");
    BoxCollider2D& trigger = mouth.addComponent<BoxCollider2D>();
    trigger.setSize({0.6f, 0.16f});
    trigger.setIsTrigger(true);
    return cup;
}

GameObject& addBall(World& world) {
    GameObject& ball = poptoy::addMesh(world, "Ball", nullptr, MeshKit::sphere(kBallRadius, 40, 20),
                                       lookMaterial("Ball", ArtPalette::candy()[1], balltoy::kResin), kBallStart);
    // An off-centre mark on the front of the ball, flattened in depth; as a child it turns with
    // the ball and makes the rolling visible.
    poptoy::addMesh(world, "Ball Stamp", &ball.transform(), MeshKit::sphere(0.14f, 16, 8),
                    lookMaterial("Ball Stamp", ArtPalette::chalk, balltoy::kResin), {-0.2f, 0.22f, -kBallRadius + 0.06f})
        .transform()
        .setLocalScale({1, 1, 0.35f});
    CircleCollider2D& round = ball.addComponent<CircleCollider2D>();
    round.setRadius(kBallRadius);
    round.setSurface(kBallSurface);
    Rigidbody2D& body = ball.addComponent<Rigidbody2D>();
    body.setIsKinematic(true); // held at its start until the first flick
    body.setMass(0.8f);
    body.setAngularDrag(0.5f);
    return ball;
}

} // namespace

void buildCupTossScene(World& world) {
    // The view spans the outer faces of the walls, 8.4 + 0.72 = 9.12 across, and the height from
    // the strip's bottom to the ceiling with 0.4 to spare.
    const Vec2 size(2 * kHalfWidth + 2 * kPlank, kCeiling - BallDrageAndShoot::kStripBottom + 0.4f);
    addToyKit(world, {.camera = CameraPreset::boardFit(size, {0, (kCeiling + BallDrageAndShoot::kStripBottom) / 2}),
                      .sounds = {"ping", "Applause"}});
    addCabinet(world);
    addLaunchStrip(world);
    GameObject& cup = addCup(world);
    GameObject& ball = addBall(world);
    BallDrageAndShoot& toss = ball.addComponent<BallDrageAndShoot>();
    toss.cupPosData.cup = cup;
    toss.cupPosData.pos.assign(kCupPlaces.begin(), kCupPlaces.end());
    // One rotation for each place, so the two lists keep the same length; a new shelf in
    // kCupPlaces extends both.
    toss.cupPosData.rotation.assign(kCupPlaces.size(), Vec3(0));
    toss.putcounterTex = balltoy::scorePill(world, "In the cup");
}

} // namespace cb
