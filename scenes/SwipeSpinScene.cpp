/*
 * Builds three toys at the same pin point and leaves only the first one active; a tab then
 * activates its own toy and deactivates the others. Each toy is one object carrying a trigger
 * sphere, a rigid body, its paddles, a RotateRBOnSwipe and four swipe detectors. A swipe goes from
 * a detector to the matching handler of RotateRBOnSwipe, which holds the body, the force and the
 * axis. The order in kToys ties tabs to toys, so both are built from that one table.
 */
#include "scenes/SwipeSpinScene.h"

#include <array>
#include <vector>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui.h"
#include "platform/gestures.h"
#include "scenes/PopToyParts.h"
#include "scenes/ShellUi.h"
#include "scenes/SpinToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/spinners/RotateRBOnSwipe.h"

namespace cb {

namespace {

using Along = RotateRBOnSwipe::RotateAlong;

constexpr Vec3 kPin = RotateRBOnSwipe::kPinPoint;
constexpr float kSwipeSpin = 4.0f; // rad/s per swipe
constexpr float kAngularDrag = 0.35f;
constexpr int kPaddles = 4;

struct SwipeToy {
    const char* name;
    const char* tab;
    Along along;
};
// The order sets the tabs from left to right, and the first entry is the toy shown at the start.
constexpr std::array<SwipeToy, 3> kToys = {{
    {"Pinwheel", "Pinwheel", Along::Z},
    {"Turnstile", "Turnstile", Along::Y},
    {"Roller", "Roller", Along::X},
}};

// Colours start again from the first when `i` passes the end of the palette. `i` must not be
// negative, as the cast to size_t would turn it into a huge number.
MaterialPtr candy(const std::string& name, int i) {
    return lookMaterial(name, ArtPalette::candy()[size_t(i) % ArtPalette::candy().size()], ArtPalette::silicone);
}

// Paddles around the object's local `axis`, each turned a quarter further.
void addPaddles(World& world, Transform& parent, Along along) {
    const MaterialPtr metal = lookMaterial("Axle", ArtPalette::metal, ArtPalette::brushedMetal);
    // The cylinder's length runs along y, so the turnstile needs no turn; a quarter turn about z
    // lays it along x for the roller, and one about x points it along z for the pinwheel.
    const Vec3 axleTurn = along == Along::X ? Vec3(0, 0, 90) : along == Along::Z ? Vec3(90, 0, 0) : Vec3(0);
    poptoy::addMesh(world, "Axle", &parent, MeshKit::cylinder(0.16f, along == Along::Z ? 0.7f : 3.4f, 24), metal,
                    Vec3(0), axleTurn);
    poptoy::addMesh(world, "Hub", &parent, MeshKit::sphere(0.38f, 24, 12), metal, Vec3(0));
    for (int i = 0; i < kPaddles; ++i) {
        // Gives 0, 90, 180 and 270 degrees. The step is tied to kPaddles being 4: a fifth arm
        // would land at 360, on top of the first.
        const float a = 90.0f * float(i);
        GameObject& arm = poptoy::place(world, "Arm " + std::to_string(i + 1), &parent, Vec3(0),
                                        along == Along::X   ? Vec3(a, 0, 0)
                                        : along == Along::Y ? Vec3(0, a, 0)
                                                            : Vec3(0, 0, a));
        // A blade reaching out along the arm's local +y (pinwheel, roller) or +x (turnstile).
        const bool sideways = along == Along::Y;
        const Vec3 size = along == Along::Z ? Vec3(0.62f, 1.45f, 0.16f) : sideways ? Vec3(1.35f, 1.1f, 0.14f)
                                                                                   : Vec3(1.9f, 1.05f, 0.14f);
        // The offset is the blade's centre, not its inner edge: the turnstile's blade, 1.35 long
        // and centred at 0.95, runs from 0.275 to 1.625, about as far as the toy's 1.6 collider.
        const Vec3 at = sideways ? Vec3(0.95f, 0, 0) : Vec3(0, 0.95f, 0);
        poptoy::addMesh(world, "Blade", &arm.transform(), MeshKit::roundedBox(size, 0.07f), candy("Blade", i), at,
                        along == Along::X ? Vec3(90, 0, 0) : along == Along::Z ? Vec3(0, 0, 12) : Vec3(0));
    }
}

// A detector has a single direction, so a toy needs one call, and one detector, for each way it
// can be swiped. The listener keeps a Ref and ignores swipes once the toy is gone.
void bindSwipe(GameObject& object, SwipeDirection direction, void (RotateRBOnSwipe::*handler)(const Finger&),
               RotateRBOnSwipe& toy) {
    SwipeDetector& detector = object.addComponent<SwipeDetector>();
    detector.direction = direction;
    detector.onSwipe.addListener([ref = Ref<RotateRBOnSwipe>(toy), handler](const Finger& f) {
        if (ref) (ref.get()->*handler)(f);
    });
}

GameObject& addSwipeToy(World& world, const SwipeToy& toy) {
    GameObject& object = poptoy::place(world, toy.name, nullptr, kPin);
    SphereCollider& collider = object.addComponent<SphereCollider>();
    collider.setRadius(1.6f);
    collider.setIsTrigger(true);
    // No axis is locked by the constraints passed here; the toy's axis is told to RotateRBOnSwipe
    // through rotateAlong below and has to match the way the paddles are laid out.
    Rigidbody& body = spintoy::spinningBody(object, kAngularDrag, RigidbodyConstraints::None);
    addPaddles(world, object.transform(), toy.along);
    RotateRBOnSwipe& spin = object.addComponent<RotateRBOnSwipe>();
    spin.RB = body;
    spin.force = kSwipeSpin;
    spin.rotateAlong = toy.along;
    bindSwipe(object, SwipeDirection::Left, &RotateRBOnSwipe::OnLeftSwipe, spin);
    bindSwipe(object, SwipeDirection::Right, &RotateRBOnSwipe::OnRightSwipe, spin);
    bindSwipe(object, SwipeDirection::Up, &RotateRBOnSwipe::OnUpSwipe, spin);
    bindSwipe(object, SwipeDirection::Down, &RotateRBOnSwipe::OnDownSwipe, spin);
    return object;
}

void addTabs(World& world, const std::vector<Ref<GameObject>>& toys) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Tabs Canvas", 30).gameObject();
    constexpr float kTabWidth = 300, kGap = 330;
    // Tab centres fall at -330, 0 and 330 from the middle; with tabs 300 wide that leaves 30
    // between them. The "- 1" centres exactly three tabs, so a fourth toy needs a new offset.
    for (size_t i = 0; i < kToys.size(); ++i) {
        ui::Button& tab = shellui::primaryButton(canvas, std::string(kToys[i].tab) + " Tab", kToys[i].tab,
                                                 ArtPalette::candy()[(i * 2 + 4) % 6]);
        shellui::place(tab.gameObject(), Vec2(0.5f, 0), Vec2(kTabWidth, 130),
                       Vec2(kGap * (float(i) - 1), 330));
        // Each tab keeps its own copy of the list of Refs, since the vector passed in ends with
        // the scene's build. Tab i turns on toys[i], so the list must be in kToys order.
        shellui::onClick(tab, [toys, i] {
            for (size_t k = 0; k < toys.size(); ++k)
                if (toys[k]) toys[k]->setActive(k == i);
        });
    }
}

} // namespace

void buildSwipeSpinScene(World& world) {
    // Seen from the far side of the pin point, so that every spin follows the swipe.
    addToyKit(world, {.camera = CameraPreset::tableFit(kPin + Vec3(0, 3.2f, 10.5f), kPin + Vec3(0, -0.8f, 0), 50),
                      .sounds = {"spinner"}});
    // The key light keeps coming from the upper left of the screen, seen from this side.
    LightSetup& light = world.system<RenderSystem>().light();
    // Negating x and z is a half turn about the vertical axis, so the light's height stays: (0.5,
    // -0.7, 0.5) would point along (-0.5, -0.7, -0.5) before normalising. The change builds on the
    // current direction, so doing it twice would undo it.
    light.direction = glm::normalize(Vec3(-light.direction.x, light.direction.y, -light.direction.z));
    std::vector<Ref<GameObject>> toys;
    for (const SwipeToy& toy : kToys) toys.emplace_back(addSwipeToy(world, toy));
    // Starts at 1 to leave the first toy showing. The others are hidden rather than destroyed, so
    // their tabs can bring them back.
    for (size_t i = 1; i < toys.size(); ++i) toys[i]->setActive(false);
    addTabs(world, toys);
}

} // namespace cb
