/*
 * Builds a hydraulic press: a tray that catches gems, a painted frame, a glass plate to tap, a
 * moving head and a button. The positions hang together through the bed's top and depth, and
 * several are taken from the manager's own constants so that the scene fits its behaviour. The
 * manager is created before the button, whose click handler refers to it, and then receives the
 * plate's collider, the head, the button and the templates for gems and effects. A separate entry
 * point drops a number of gems through the same manager without any taps.
 */
#include "scenes/DiamondPressScene.h"

#include <string>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/ui/UiFactory.h"
#include "scenes/DiamondPressArt.h"
#include "scenes/PopToyParts.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "scenes/ToyMaterials.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/ClipTakes.h"
#include "toys/physics/CameraShake.h"
#include "toys/physics/DiamondBreakerManager.h"

namespace cb {

namespace {

constexpr float kBedTop = 5.0f;
constexpr Vec3 kBedSize{12.4f, 1.4f, 5.0f};
constexpr float kBedZ = DiamondBreakerManager::kSpawnZ;
constexpr float kColumnX = 7.0f;
constexpr float kPlateHalfWidth = 4.5f; // diamonds drop up to 1.5 to the right of a tap: all land on the bed
constexpr float kColumnTop = 33.0f;
// Behind the bed's rear edge by 0.35; the plate is 0.2 thick, so a gap of 0.25 remains.
constexpr float kPlateZ = kBedZ + kBedSize.z * 0.5f + 0.35f;
// The same 1.2 as the height of the bed's back lip, so the glass begins where the lip ends.
constexpr float kPlateBottom = kBedTop + 1.2f;
// Leaves room on the sides and behind: the head's half width of 6.0 stays inside the columns,
// whose inner faces are at 6.5, and its half depth of 2.2 stays clear of the plate's face at 2.75.
constexpr Vec3 kHeadSize{12.0f, 1.3f, 4.4f};
const Color kPaint = Color::fromHex(0xffb43d); // the press is painted like shop machinery
// The tray sits clear above the press button, which sits above the banner's tenth of the
// screen; on phones the crossbeam and the head at rest lie above the top of the screen, and
// the head comes down into view when it presses.
constexpr Vec3 kCameraTarget{0, 10.0f, kBedZ};
// The target's own kBedZ is added back later, so the camera stands at z = -29 wherever the bed
// lies.
constexpr Vec3 kCameraFromTarget{0, 3.4f, -29 - kBedZ};
constexpr Vec2 kPressButtonAt{0, 270}; // canvas units from the bottom centre

MaterialPtr paint(const std::string& name) { return softTouchPlastic(name, kPaint); }

GameObject& addSolid(World& world, const std::string& name, Transform* parent, ConstMeshPtr mesh, MaterialPtr material,
                     Vec3 at, Vec3 colliderSize) {
    // The part's position is the centre of both mesh and collider, so callers add half the height
    // to rest something on a surface.
    GameObject& part = poptoy::addMesh(world, name, parent, std::move(mesh), std::move(material), at);
    part.addComponent<BoxCollider>().setSize(colliderSize);
    return part;
}

// The bed with its lips, and a catch floor below for gems thrown over them.
void addTray(World& world) {
    const MaterialPtr steel = brushedMetal("Bed", Color::fromHex(0xaab2be));
    addSolid(world, "Press Bed", nullptr, MeshKit::roundedBox(kBedSize, 0.12f, 3), steel,
             {0, kBedTop - kBedSize.y * 0.5f, kBedZ}, kBedSize);
    const Vec3 side{0.3f, 0.5f, kBedSize.z}, front{kBedSize.x, 0.4f, 0.3f};
    // The lips are set in by half their thickness, which makes their outer faces flush with the
    // bed's edge at 6.2.
    for (float x : {-1.0f, 1.0f})
        addSolid(world, "Bed Lip", nullptr, MeshKit::roundedBox(side, 0.1f, 2), paint("Bed Lip"),
                 {x * (kBedSize.x - side.x) * 0.5f, kBedTop + side.y * 0.5f, kBedZ}, side);
    // The front lip, on the camera's side, is only 0.4 high so that it hides little of the tray;
    // the back one is 1.2.
    addSolid(world, "Bed Lip", nullptr, MeshKit::roundedBox(front, 0.1f, 2), paint("Bed Lip"),
             {0, kBedTop + front.y * 0.5f, kBedZ - (kBedSize.z - front.z) * 0.5f}, front);
    const Vec3 back{kBedSize.x, 1.2f, 0.3f};
    addSolid(world, "Bed Back", nullptr, MeshKit::roundedBox(back, 0.1f, 2), paint("Bed Back"),
             {0, kBedTop + back.y * 0.5f, kBedZ + (kBedSize.z - back.z) * 0.5f}, back);
    // Collider without a mesh, so it is not seen. Its top is at -3.5 and it reaches 30 to each
    // side of the bed's centre.
    GameObject& floor = world.createObject("Catch Floor");
    floor.transform().setPosition({0, -4, kBedZ});
    floor.addComponent<BoxCollider>().setSize({60, 1, 60});
}

void addFrame(World& world) {
    for (float x : {-kColumnX, kColumnX}) {
        // From the underside of the bed at 3.6 up to 33, so 29.4. The frame has no colliders; gems
        // pass through it.
        const float height = kColumnTop - (kBedTop - kBedSize.y);
        poptoy::addMesh(world, "Press Column", nullptr, MeshKit::cylinder(0.5f, height, 32), paint("Press Column"),
                        {x, kBedTop - kBedSize.y + height * 0.5f, kBedZ});
        poptoy::addMesh(world, "Column Foot", nullptr, MeshKit::roundedBox({1.5f, 0.6f, 1.6f}, 0.12f, 2), paint("Column Foot"),
                        {x, kBedTop - kBedSize.y + 0.3f, kBedZ});
    }
    poptoy::addMesh(world, "Crossbeam", nullptr, MeshKit::roundedBox({kColumnX * 2 + 1.6f, 2.0f, 2.2f}, 0.25f, 3),
                    paint("Crossbeam"), {0, kColumnTop, kBedZ});
    // Spans 28.3 to 32.5, with its upper end inside the crossbeam and the collar around its lower
    // end.
    poptoy::addMesh(world, "Hydraulic Cylinder", nullptr, MeshKit::cylinder(1.05f, 4.2f, 40),
                    brushedMetal("Hydraulic Cylinder", Color::fromHex(0x7f8896)), {0, kColumnTop - 2.6f, kBedZ});
    poptoy::addMesh(world, "Cylinder Collar", nullptr, MeshKit::torus(1.05f, 0.18f, 40, 10),
                    brushedMetal("Cylinder Collar", Color::fromHex(0xc3cad4)), {0, kColumnTop - 4.7f, kBedZ});
}

// The press plate behind the bed: a pane of safety glass in a painted frame; taps on it drop
// diamonds.
Collider& addPlate(World& world) {
    // The upper edge ends 1.5 above kTapCeiling, so the glass covers the whole height up to that
    // limit.
    const float height = DiamondBreakerManager::kTapCeiling + 1.5f - kPlateBottom;
    const Vec3 size{kPlateHalfWidth * 2, height, 0.2f};
    MaterialPtr glass = lookMaterial("Press Plate", Color(0.86f, 0.94f, 1.0f, 0.35f), {0.9f, 0.8f, 0.6f});
    // The colour's alpha of 0.35 goes together with this flag, which marks the material as
    // see-through.
    glass->setTransparent(true);
    GameObject& plate = addSolid(world, "Press Plate", nullptr, MeshKit::roundedBox(size, 0.08f, 2), glass,
                                 {0, kPlateBottom + height * 0.5f, kPlateZ}, size);
    const float bar = 0.3f;
    // The frame bars carry no colliders, so the tappable area is the glass pane alone.
    for (float x : {-1.0f, 1.0f})
        poptoy::addMesh(world, "Plate Frame", &plate.transform(), MeshKit::roundedBox({bar, height + bar, 0.4f}, 0.08f, 2),
                        paint("Plate Frame"), {x * (size.x + bar) * 0.5f, 0, 0});
    poptoy::addMesh(world, "Plate Frame", &plate.transform(), MeshKit::roundedBox({size.x + bar * 2, bar, 0.4f}, 0.08f, 2),
                    paint("Plate Frame"), {0, (height + bar) * 0.5f, 0});
    const MaterialPtr glint = lookMaterial("Plate Glint", Color(1, 1, 1, 0.35f), {0, 0, 0});
    glint->setTransparent(true);
    // The streaks differ in width, 0.59 and 0.485, and lie just in front of the pane's face at
    // -0.1 so that the surfaces do not flicker against each other.
    for (float x : {-1.6f, -0.9f})
        poptoy::addMesh(world, "Plate Glint", &plate.transform(), MeshKit::box({0.35f - 0.15f * x, height * 0.7f, 0.02f}), glint,
                        {x, height * 0.05f, -0.12f}, {0, 0, -28});
    // Never null here, because addSolid has just put a box collider on the plate.
    return *plate.getComponent<BoxCollider>();
}

// The head hangs on a chrome rod that runs up into the cylinder; its underside is its origin.
GameObject& addHead(World& world) {
    GameObject& head = poptoy::place(world, "Press Head", nullptr, {0, DiamondBreakerManager::kRaisedY, kBedZ});
    addSolid(world, "Press Platen", &head.transform(), MeshKit::roundedBox(kHeadSize, 0.15f, 3),
             brushedMetal("Press Platen", Color::fromHex(0xb9c1cc)), {0, kHeadSize.y * 0.5f, 0}, kHeadSize);
    poptoy::addMesh(world, "Press Block", &head.transform(), MeshKit::roundedBox({4.0f, 1.1f, 3.0f}, 0.2f, 3),
                    paint("Press Block"), {0, kHeadSize.y + 0.5f, 0});
    // Long enough that the rod still ends inside the cylinder when the head is on the bed: 5 + 1.3
    // + 24 = 30.3, against the cylinder's lower end at 28.3.
    const float rod = 24.0f;
    poptoy::addMesh(world, "Piston Rod", &head.transform(), MeshKit::cylinder(0.42f, rod, 32),
                    brushedMetal("Piston Rod", Color::fromHex(0xeef2f7)), {0, kHeadSize.y + rod * 0.5f, 0});
    Rigidbody& body = head.addComponent<Rigidbody>();
    // Kinematic, so the head goes where code moves it and gems under it cannot push it back.
    body.setIsKinematic(true);
    body.setUseGravity(false);
    return head;
}

// The press button drives the head down with a hiss of the hydraulics.
GameObject& addPressButton(World& world, DiamondBreakerManager& manager) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Press Canvas", 5).gameObject();
    ui::Button& button = shellui::primaryButton(canvas, "Press Button", "Press!", Color::fromHex(0xe8505b));
    shellui::placeButton(button, Vec2(420, 150), kPressButtonAt,
                         shellui::callOn(Ref<DiamondBreakerManager>(manager), &DiamondBreakerManager::MovePressHydrulic));
    shellui::onClick(button, [] {
        // The library is looked up at the click rather than captured, and without one the press
        // simply works silently.
        if (SoundManager_vesk* library = SoundManager_vesk::Instance.get()) library->PlayOneShotVaried("presshiss", 0.7f);
    });
    // Hidden at first, after its handlers are attached; the manager gets this object, not the
    // canvas, to switch.
    button.gameObject().setActive(false);
    return button.gameObject();
}

} // namespace

void buildDiamondPressScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::tableFit(kCameraTarget + kCameraFromTarget, kCameraTarget, 50),
                                         .veskSounds = {"spawndiamond", "hitdiamond", "presshiss"}});
    if (kit.veskSounds) kit.veskSounds->gameObject().addComponent<ClipTakes>();
    kit.camera->gameObject().addComponent<CameraShake>();
    addTray(world);
    addFrame(world);
    GameObject& holder = world.createObject("DiamondBreakerManager");
    holder.transform().setPosition({0, kBedTop, kBedZ});
    DiamondBreakerManager& manager = holder.addComponent<DiamondBreakerManager>();
    manager.RayCaster = addPlate(world);
    manager.diamondObj = diamondart::gem(diamondart::gemLooks());
    manager.pressHydrulicobj = addHead(world);
    manager.hitPartical = diamondart::tapSparkle();
    manager.diamondblastparticalobj = diamondart::shards();
    manager.hydrulicbuttonPressObj = addPressButton(world, manager);
}

int dropDiamonds(World& world, int count) {
    // Finds the manager by the name given to it in buildDiamondPressScene, so the two strings must
    // match. Without it nothing is dropped and the result is 0.
    GameObject* holder = world.find("DiamondBreakerManager");
    DiamondBreakerManager* manager = holder ? holder->getComponent<DiamondBreakerManager>() : nullptr;
    if (!manager) return 0;
    const float span = kPlateHalfWidth * 2;
    for (int i = 0; i < count; ++i) {
        // Sets the hit point a tap on the plate would have left. Stepping by 7 modulo 17 visits 17
        // columns before repeating: x runs -4.5, -0.56, 3.38, -2.25 and so on. The height climbs
        // by 0.45 from 7.0 to 19.6 over 29 gems. As 17 and 29 share no factor, a position comes
        // back only after 493 gems, which keeps gems from starting inside one another in a smaller
        // batch.
        manager->hit.point = {-span * 0.5f + span * float((i * 7) % 17) / 16.0f, kBedTop + 2.0f + float(i % 29) * 0.45f, kPlateZ};
        // Reset before every spawn, so that an offset left from an earlier one does not shift the
        // column.
        manager->xoffset = 0;
        manager->Spawndiamond();
    }
    return count;
}

} // namespace cb
