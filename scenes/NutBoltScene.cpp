/*
 * Builds a bolt lying across the view with a nut, a washer, two cogs and two handwheels, and ties
 * them together through one Nut component on an object of its own. That component holds references
 * to the four driven parts and both dials. Touching either wheel raises selection events, which
 * are forwarded to the Nut. It must exist before the wheels, because their listeners capture it,
 * while its left and right dials are filled in as each wheel is returned.
 */
#include "scenes/NutBoltScene.h"

#include <cmath>
#include <vector>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/gestures.h"
#include "scenes/PopToyParts.h"
#include "scenes/SpinToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/spinners/Nut.h"
#include "toys/spinners/SelectableDial.h"

namespace cb {

namespace {

constexpr float kBoltY = 1.3f;
constexpr float kBoltLength = 3.9f;
constexpr float kHandleX = 1.25f;
constexpr float kHandleY = -2.2f;
constexpr float kHandleRadius = 0.82f;
constexpr float kCogY = -0.35f;
constexpr float kLinkRatio = 1.0f;
constexpr Vec3 kTiltTowardsCamera{-90, 0, 0}; // a dial's up axis then points at the camera
constexpr Vec3 kAlongBolt{0, 90, 0};          // forward along +x

// The radius reaches the corners, which start at 30 degrees so that two of them lie on the y axis.
// The flats are nearer the centre: a radius of 0.7 gives about 0.61.
std::vector<Vec2> hexagon(float radius) {
    std::vector<Vec2> corners;
    for (int k = 0; k < 6; ++k) {
        const float a = glm::radians(60.0f * float(k) + 30.0f);
        corners.push_back(radius * Vec2(std::cos(a), std::sin(a)));
    }
    return corners;
}

MaterialPtr steel(const std::string& name) { return lookMaterial(name, ArtPalette::metal, ArtPalette::brushedMetal); }

void addBolt(World& world) {
    // The quarter turn about z points the bolt's local +y at world -x. Parts below are placed
    // along local y, so the head, at +2.15, appears at the -x end.
    GameObject& bolt = poptoy::place(world, "Bolt", nullptr, {0, kBoltY, 0}, {0, 0, 90});
    poptoy::addMesh(world, "Shaft", &bolt.transform(), MeshKit::cylinder(0.3f, kBoltLength, 32), steel("Shaft"),
                    Vec3(0));
    // The thread is a row of 25 separate rings, not a spiral, running from -1.83 to 1.77. Each
    // ring is centred on the shaft's surface, so only its outer half shows.
    for (float y = -kBoltLength / 2 + 0.12f; y < kBoltLength / 2 - 0.05f; y += 0.15f)
        poptoy::addMesh(world, "Thread", &bolt.transform(), MeshKit::torus(0.3f, 0.045f, 28, 6), steel("Thread"),
                        Vec3(0, y, 0));
    const std::vector<Vec2> head = hexagon(0.62f);
    poptoy::addMesh(world, "Head", &bolt.transform(), MeshKit::extrusion(head, 0.42f, 40), steel("Head"),
                    Vec3(0, kBoltLength / 2 + 0.2f, 0));
}

// s1: the nut and s3: its washer, turning about their forward axis (along the bolt).
GameObject& addNut(World& world) {
    // Facing along the bolt makes a turn about the nut's own forward axis a spin around the shaft.
    // The mesh is turned inside the object, which leaves the object's rotation free for that spin.
    GameObject& nut = poptoy::place(world, "Nut", nullptr, {0.35f, kBoltY, 0}, kAlongBolt);
    poptoy::addMesh(world, "Nut Body", &nut.transform(),
                    spintoy::turned(MeshKit::extrusion(hexagon(0.7f), 0.55f, 40), spintoy::kFaceMinusZ),
                    lookMaterial("Nut Body", Color::fromHex(0xd9b45a), ArtPalette::brushedMetal), Vec3(0));
    return nut;
}

GameObject& addWasher(World& world) {
    // Shares the nut's height and axis, so both spin about the bolt's centre line, 0.45 apart.
    GameObject& washer = poptoy::place(world, "Washer", nullptr, {-0.1f, kBoltY, 0}, kAlongBolt);
    poptoy::addMesh(world, "Washer Ring", &washer.transform(),
                    spintoy::turned(MeshKit::gear(18, 0.72f, 0.8f, 0.12f, 0.32f), spintoy::kFaceMinusZ),
                    steel("Washer"), Vec3(0));
    return washer;
}

// s2 and s4: cogs facing the camera, turning about their local up axis.
GameObject& addCog(World& world, const std::string& name, float x, Color colour) {
    GameObject& cog = poptoy::place(world, name, nullptr, {x, kCogY, 0}, kTiltTowardsCamera);
    poptoy::addMesh(world, name + " Teeth", &cog.transform(), MeshKit::gear(10, 0.42f, 0.56f, 0.2f, 0.12f),
                    lookMaterial(name, colour, ArtPalette::silicone), Vec3(0));
    // A plain cog looks nearly the same after each tooth, so this off-centre dot makes the turning
    // visible as it circles the axis at 0.27.
    poptoy::addMesh(world, name + " Mark", &cog.transform(), MeshKit::cylinder(0.08f, 0.24f, 16),
                    lookMaterial(name + " Mark", ArtPalette::chalk, ArtPalette::silicone), Vec3(0.27f, 0, 0));
    return cog;
}

void addWheelArt(World& world, Transform& handle, Color colour) {
    const MaterialPtr rim = lookMaterial("Rim", colour, ArtPalette::silicone);
    // The ring's centre line is pulled in by the tube's thickness: 0.70 + 0.12 = 0.82, so the
    // outer edge matches kHandleRadius and the collider.
    poptoy::addMesh(world, "Rim", &handle, MeshKit::torus(kHandleRadius - 0.12f, 0.12f, 40, 12), rim, Vec3(0));
    // Each bar crosses the whole wheel, so three bars at 0, 60 and 120 degrees give six spokes.
    // Their ends, 0.74 from the centre, are hidden inside the rim.
    for (int i = 0; i < 3; ++i)
        poptoy::addMesh(world, "Spoke", &handle, MeshKit::roundedBox({kHandleRadius * 1.8f, 0.08f, 0.14f}, 0.04f),
                        rim, Vec3(0), Vec3(0, 60.0f * float(i), 0));
    poptoy::addMesh(world, "Hub", &handle, MeshKit::cylinder(0.2f, 0.22f, 24), steel("Hub"), Vec3(0));
    // Sits on the rim's centre line and is raised along the wheel's up axis, which points at the
    // camera.
    poptoy::addMesh(world, "Grip", &handle, MeshKit::capsule(0.11f, 0.5f), lookMaterial("Grip", ArtPalette::woodLight, ArtPalette::wood),
                    Vec3(kHandleRadius - 0.12f, 0.25f, 0));
}

SelectableDial& addHandle(World& world, const std::string& name, const char* tag, float x, Color colour, Nut& nut) {
    GameObject& handle = poptoy::place(world, name, nullptr, {x, kHandleY, 0}, kTiltTowardsCamera);
    handle.setTag(tag);
    // The wheels are 2.5 apart and each sphere is 0.82 in radius, so the two touch areas do not
    // overlap.
    handle.addComponent<SphereCollider>().setRadius(kHandleRadius);
    AudioSource& tick = handle.addComponent<AudioSource>();
    tick.setClip(SoundKit::shared().clip("tick"));
    TouchSelectable& selectable = handle.addComponent<TouchSelectable>();
    SelectableDial& dial = handle.addComponent<SelectableDial>();
    // Has to be the same tilt the object was placed with above, so both use one constant.
    dial.Tilt = kTiltTowardsCamera;
    dial.sound = tick;
    addWheelArt(world, handle.transform(), colour);
    // Captured by value in both listeners and tested before use, so an event that arrives after
    // the Nut is gone is ignored.
    const Ref<Nut> coupling(nut);
    // The start of a touch passes the finger on; later updates only report that the angle may have
    // changed.
    selectable.onSelected.addListener([coupling](const Finger& f) {
        if (coupling) coupling->OnSelect(f);
    });
    selectable.onSelectedUpdate.addListener([coupling](const Finger&) {
        if (coupling) coupling->OnAngleChange();
    });
    return dial;
}

} // namespace

void buildNutBoltScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit({0, 3.3f, -15.6f}, {0, -0.45f, 0}, 44)});
    addBolt(world);
    // An object without a mesh, so the coupling belongs to none of the parts it links.
    Nut& nut = world.createObject("Nut Coupling").addComponent<Nut>();
    nut.offset = kLinkRatio;
    nut.s1 = addNut(world);
    // Each cog shares its x with the handle of the same side and sits above it.
    nut.s2 = addCog(world, "Left Cog", -kHandleX, ArtPalette::candy()[3]);
    nut.s3 = addWasher(world);
    nut.s4 = addCog(world, "Right Cog", kHandleX, ArtPalette::candy()[5]);
    nut.left = addHandle(world, "Left Handle", "Left", -kHandleX, ArtPalette::candy()[0], nut);
    nut.right = addHandle(world, "Right Handle", "Right", kHandleX, ArtPalette::candy()[4], nut);
}

} // namespace cb
