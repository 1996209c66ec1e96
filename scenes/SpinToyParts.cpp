/*
 * Supplies building blocks for toys that spin: turned mesh copies, a body free of gravity, a ball
 * bearing and a row of colour buttons. The functions keep no state between calls and don't depend
 * on one another. The bearing is assembled in its own local space under one object, while the
 * buttons live on a separate canvas and report a choice only through the callback.
 */
#include "scenes/SpinToyParts.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/TouchTarget.h"
#include "scenes/PopToyParts.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "toys/spinners/SinMove.h"

namespace cb::spintoy {

namespace {
constexpr int kBalls = 10;
constexpr float kButtonSize = 150;   // canvas units of a 1080-wide reference: 75 px at 540
constexpr float kButtonGap = 185;
constexpr float kButtonsAbove = 330; // above the screen's bottom edge, clear of the banner
} // namespace

MeshPtr turned(const ConstMeshPtr& source, Vec3 euler) {
    auto mesh = std::make_shared<Mesh>(*source); // the kit's mesh is shared: turn a copy
    // A pure rotation keeps lengths and angles, so the same quaternion serves positions and
    // normals.
    const Quat q = eulerToQuat(euler);
    for (Vec3& p : mesh->positions) p = q * p;
    for (Vec3& n : mesh->normals) n = q * n;
    // The copied bounds still describe the unturned shape; left as they are, culling could drop a
    // visible mesh.
    mesh->recalculateBounds();
    return mesh;
}

Rigidbody& spinningBody(GameObject& object, float angularDrag, RigidbodyConstraints constraints) {
    auto& body = object.addComponent<Rigidbody>();
    // Gravity is off, but a push can still shift the body; the caller's constraints must hold it
    // on its axle.
    body.setUseGravity(false);
    body.setAngularDrag(angularDrag);
    body.setConstraints(constraints);
    return body;
}

GameObject& addBearing(World& world, Transform& parent, const std::string& name, float radius, Vec3 position,
                       Color capColour) {
    const MaterialPtr metal = lookMaterial(name + " Metal", ArtPalette::metal, ArtPalette::brushedMetal);
    const MaterialPtr steel = lookMaterial(name + " Steel", Color::fromHex(0xdfe4ea), ArtPalette::brushedMetal);
    GameObject& bearing = poptoy::place(world, name, &parent, position);
    const float tube = radius * 0.16f;
    // The ring's radius is reduced by the tube so that the outer edge lands exactly on `radius`:
    // 0.84 + 0.16 for a radius of 1.
    poptoy::addMesh(world, "Outer Race", &bearing.transform(), MeshKit::torus(radius - tube, tube, 40, 12), metal,
                    Vec3(0), kFaceMinusZ);
    // For a radius of 1 the balls reach from 0.49 to 0.75, slightly into both races (inner edge
    // 0.68, outer edge 0.512), so they look seated.
    const float ballRing = radius * 0.62f;
    for (int i = 0; i < kBalls; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(kBalls);
        poptoy::addMesh(world, "Ball", &bearing.transform(), MeshKit::sphere(radius * 0.13f, 12, 8), steel,
                        Vec3(ballRing * std::cos(a), ballRing * std::sin(a), -0.02f));
    }
    // The depths step towards -Z, from -0.02 for the balls to -0.05 for the cap. They are fixed
    // distances and don't scale with the radius.
    poptoy::addMesh(world, "Inner Race", &bearing.transform(), MeshKit::torus(radius * 0.4f, tube * 0.7f, 32, 10),
                    metal, Vec3(0, 0, -0.03f), kFaceMinusZ);
    poptoy::addMesh(world, "Cap", &bearing.transform(), MeshKit::cylinder(radius * 0.36f, tube * 1.6f, 32),
                    lookMaterial(name + " Cap", capColour, ArtPalette::silicone), Vec3(0, 0, -0.05f), kFaceMinusZ);
    return bearing;
}

void addColourButtons(World& world, std::span<const Color> colours, std::function<void(int)> pick) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Colour Canvas", 30).gameObject();
    GameObject& row = ui::UiFactory::element("Colour Buttons", canvas).gameObject();
    shellui::place(row, Vec2(0.5f, 0), Vec2(kButtonGap * float(colours.size()), kButtonSize), Vec2(0, kButtonsAbove));
    for (size_t i = 0; i < colours.size(); ++i) {
        // Subtracting half of the last index centres the row: four colours sit at -277.5, -92.5,
        // 92.5 and 277.5. Six span 1075 of the 1080 reference units; a seventh would run off the
        // sides.
        ui::Image& dot = shellui::bubble(row, "Colour " + std::to_string(i), colours[i], kButtonSize,
                                         Vec2(kButtonGap * (float(i) - float(colours.size() - 1) / 2), 0));
        dot.raycastTarget = true; // the bubble is the button
        ui::padTouchTarget(dot.gameObject());
        ui::Button& button = dot.gameObject().addComponent<ui::Button>();
        // The callback and index are captured by copy because the handler outlives this call;
        // whatever `pick` refers to must live as long as the buttons.
        shellui::onClick(button, [pick, i] { pick(int(i)); });
        SinMove& bob = dot.gameObject().addComponent<SinMove>();
        bob.magnitude = {0, 9};
        bob.frequency = 1.6f;
        bob.offset = 0.7f;
    }
}

} // namespace cb::spintoy
