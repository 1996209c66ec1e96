/*
 * Builds a wooden board carrying a hand crank and four meshing gears. The crank and the gears come
 * from the same routine: a body free to turn about Z, with the visible teeth on a child rotated to
 * the right tooth phase. The builder makes the crank first, then goes through the gear table in
 * order, works out each phase from a neighbour already placed, and hands the gear's turning
 * component to the crank's drag component.
 */
#include "scenes/CrankGearsScene.h"

#include <array>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/SphereCollider.h"
#include "scenes/PopToyParts.h"
#include "scenes/SpinToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/spinners/ClickCrankActive.h"
#include "toys/spinners/RotateWithDrag.h"
#include "toys/spinners/childRotationAngle.h"

namespace cb {

namespace {

constexpr int kTeeth = 14;
constexpr float kTooth = 360.0f / float(kTeeth);
constexpr float kRoot = 0.93f;
constexpr float kTip = 1.15f;
// Equals kRoot + kTip, 0.93 + 1.15 = 2.08, so a tooth tip just reaches the neighbour's root
// circle. Change the three together.
constexpr float kSpacing = 2.08f; // centre to centre of meshing gears: teeth interleave
constexpr float kGearThickness = 0.3f;
constexpr float kAngularDrag = 0.45f;
constexpr float kMaxSpin = 20.0f;
constexpr RigidbodyConstraints kTurnOnly =
    RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;

struct GearPlace {
    const char* name;
    Vec2 at;
    bool mirrored;       // turns opposite to the crank
    // Must be lower than the gear's own index: phases are filled in table order, and a later entry
    // would still read as 0.
    int meshesWith;      // index of the gear it takes its tooth phase from (-1: the crank)
    Color colour;
};

// Built on the first call, so the palette is not read during static initialisation. Gears that
// touch have opposite `mirrored` values, the crank counting as not mirrored.
const std::array<GearPlace, 4>& drivenGears() {
    static const Vec2 crank{-kSpacing / 2, 1.5f};
    static const std::array<GearPlace, 4> gears = {{
        {"Gear Right", crank + Vec2(kSpacing, 0), true, -1, ArtPalette::candy()[4]},
        {"Gear Middle", crank + Vec2(kSpacing, -kSpacing), false, 0, ArtPalette::candy()[3]},
        {"Gear Left", crank + Vec2(0, -kSpacing), true, -1, ArtPalette::candy()[5]},
        {"Gear Low", crank + Vec2(kSpacing, -2 * kSpacing), true, 1, ArtPalette::candy()[0]},
    }};
    return gears;
}
// Repeats the `crank` position inside drivenGears(); the two must stay equal, or the phases are
// worked out from the wrong centre.
const Vec2 kCrankAt{-kSpacing / 2, 1.5f};

// Teeth of two mirrored gears interleave when their phases add up to twice the direction
// from one centre to the other, plus half a turn and half a tooth.
float meshingPhase(float otherPhase, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    // A tooth is 25.71 degrees. Gear Right lies at 0 degrees from the crank: 0 + 180 + 12.86 - 0 =
    // 192.86, seven and a half teeth, so it is half a tooth out of step. Gear Middle, straight
    // below it, gets -180 + 180 + 12.86 - 192.86 = -180, seven whole teeth. Going by way of Gear
    // Left gives +180, also whole teeth, so the ring of four closes.
    return 2 * glm::degrees(std::atan2(d.y, d.x)) + 180 + kTooth / 2 - otherPhase;
}

GameObject& addGearBody(World& world, const std::string& name, Vec2 at, float phase, Color colour) {
    GameObject& gear = poptoy::place(world, name, nullptr, Vec3(at, 0));
    SphereCollider& collider = gear.addComponent<SphereCollider>();
    collider.setRadius(kTip);
    collider.setIsTrigger(true); // meshing gears pass through each other's colliders
    spintoy::spinningBody(gear, kAngularDrag, kTurnOnly).setMaxAngularVelocity(kMaxSpin);
    // The phase turns the art child and not the body, so the body's own rotation carries no phase
    // offset.
    GameObject& art = poptoy::place(world, name + " Art", &gear.transform(), Vec3(0), Vec3(0, 0, phase));
    poptoy::addMesh(world, "Teeth", &art.transform(), MeshKit::gear(kTeeth, kRoot, kTip, kGearThickness, 0.0f),
                    lookMaterial(name, colour, ArtPalette::silicone), Vec3(0), spintoy::kFaceMinusZ);
    poptoy::addMesh(world, "Hub", &art.transform(), MeshKit::cylinder(0.3f, kGearThickness + 0.12f, 32),
                    lookMaterial(name + " Hub", ArtPalette::metal, ArtPalette::brushedMetal), Vec3(0),
                    spintoy::kFaceMinusZ);
    for (int i = 0; i < 3; ++i) { // spokes' holes, so the turn reads
        const float a = glm::radians(120.0f * float(i) + 30.0f);
        // A darker disc, not a real hole: it is 0.02 thicker than the gear and shifted towards the
        // camera so that its face shows.
        poptoy::addMesh(world, "Window", &art.transform(), MeshKit::cylinder(0.2f, kGearThickness + 0.02f, 24),
                        lookMaterial(name + " Window", lerp(colour, Color(0.25f, 0.2f, 0.3f), 0.35f), ArtPalette::silicone),
                        Vec3(0.58f * std::cos(a), 0.58f * std::sin(a), -0.01f), spintoy::kFaceMinusZ);
    }
    return gear;
}

void addHandle(World& world, Transform& crank) {
    const MaterialPtr wood = lookMaterial("Handle", ArtPalette::woodLight, ArtPalette::wood);
    const MaterialPtr metal = lookMaterial("Arm", ArtPalette::metal, ArtPalette::brushedMetal);
    poptoy::addMesh(world, "Arm", &crank, MeshKit::roundedBox({0.9f, 0.22f, 0.1f}, 0.05f), metal,
                    Vec3(0.45f, 0, -0.24f));
    poptoy::addMesh(world, "Knob", &crank, MeshKit::capsule(0.17f, 0.62f), wood, Vec3(0.8f, 0, -0.55f),
                    Vec3(90, 0, 0));
}

void addBoard(World& world) {
    poptoy::addMesh(world, "Board", nullptr, MeshKit::roundedBox({4.9f, 7.9f, 0.4f}, 0.25f),
                    lookMaterial("Board", ArtPalette::woodLight, ArtPalette::wood), Vec3(0, -0.55f, 0.45f));
}

} // namespace

void buildCrankGearsScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit({0, 2.9f, -16.2f}, {0, -0.9f, 0}, 44), .sounds = {"spinner"}});
    addBoard(world);
    // The detector stands before the crank, so a press on it arms the drag in the same frame.
    world.createObject("Crank Press").addComponent<ClickCrankActive>();
    GameObject& crank = addGearBody(world, "Crank", kCrankAt, 0.0f, ArtPalette::candy()[1]);
    addHandle(world, crank.transform());
    GameObject& centre = poptoy::place(world, "Centre Of Mass", &crank.transform(), Vec3(0));
    RotateWithDrag& drive = crank.addComponent<RotateWithDrag>();
    drive.com = centre;

    std::array<float, 4> phases{};
    for (size_t i = 0; i < drivenGears().size(); ++i) {
        const GearPlace& g = drivenGears()[i];
        const bool fromCrank = g.meshesWith < 0;
        const Vec2 neighbour = fromCrank ? kCrankAt : drivenGears()[size_t(g.meshesWith)].at;
        phases[i] = meshingPhase(fromCrank ? 0.0f : phases[size_t(g.meshesWith)], neighbour, g.at);
        auto& gear = addGearBody(world, g.name, g.at, phases[i], g.colour).addComponent<childRotationAngle>();
        gear.InverseRotaionFound = g.mirrored;
        drive.childRotationAngle.emplace_back(gear);
    }
}

} // namespace cb
