/*
 * Builds a three-lobed spinner on a fixed pin, a stop button beneath it and a set of colour
 * buttons. The spinner is made first because the other controls act on it: the stop button holds
 * its game object, and the colour buttons call ChangeColor through a Ref. A single colour table
 * serves the body, the spinner's own list and the buttons, so an index means the same colour in
 * all of them. The camera and the stop button are placed relative to the pin and follow it if it
 * moves.
 */
#include "scenes/FidgetSpinnerScene.h"

#include <array>
#include <cmath>
#include <vector>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "scenes/PopToyParts.h"
#include "scenes/SpinToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/spinners/FidgetSpinner.h"
#include "toys/spinners/PressDip.h"
#include "toys/spinners/SpinBlur.h"
#include "toys/spinners/Spinner.h"

namespace cb {

namespace {

constexpr Vec3 kPin = FidgetSpinner::kPinPoint;
constexpr int kLobes = 3;
constexpr float kWaist = 0.62f;    // the body's radius between the lobes
constexpr float kLobeTip = 1.62f;  // and at a lobe's tip
constexpr float kLobeCentre = 1.08f;
constexpr float kThickness = 0.34f;
constexpr float kSwipeSpin = 6.0f; // rad/s per swipe: a few swipes make it sing
constexpr float kAngularDrag = 0.3f;
constexpr Vec3 kTurnRound{0, 180, 0};
// The spinner reaches 1.62 from the pin and the button's base 0.58 from its centre, so 2.75 leaves
// 0.55 clear between them.
constexpr Vec3 kStopAt = kPin + Vec3(0, -2.75f, 0);

// A smooth three-lobed outline (a rounded trefoil) around the origin.
std::vector<Vec2> trefoil() {
    std::vector<Vec2> outline;
    // A multiple of kLobes, giving each lobe the same 48 points with one exactly on its tip. The
    // first point isn't repeated at the end.
    constexpr int kPoints = 144;
    for (int i = 0; i < kPoints; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(kPoints);
        const float lobe = 0.5f + 0.5f * std::cos(float(kLobes) * a);
        // `lobe` swings from 0 to 1 three times per turn: at 0 degrees the radius is 1.62, at 60
        // it is 0.62. The power above 1 slims the lobes and widens the waists; at 30 degrees,
        // where `lobe` is 0.5, the radius is about 0.95 instead of 1.12.
        const float r = kWaist + (kLobeTip - kWaist) * std::pow(lobe, 1.6f);
        outline.push_back(r * Vec2(std::cos(a), std::sin(a)));
    }
    return outline;
}

const std::array<Color, 5>& spinnerColours() {
    // Filled on the first call rather than at program start, so it doesn't depend on the palette
    // having been initialised before this file's globals.
    static const std::array<Color, 5> colours = {ArtPalette::candy()[4], ArtPalette::candy()[0],
                                                 ArtPalette::candy()[2], ArtPalette::candy()[3],
                                                 ArtPalette::candy()[5]};
    return colours;
}

FidgetSpinner& addSpinner(World& world) {
    GameObject& object = world.createObject("FidgerSpinner");
    object.transform().setPosition(kPin);
    // Its forward axis points at the camera: a swipe to the right turns it clockwise on screen.
    object.transform().setEulerAngles({0, 180, 0});
    const std::vector<Vec2> outline = trefoil();
    object.addComponent<MeshFilter>().sharedMesh =
        spintoy::turned(MeshKit::extrusion(outline, kThickness, 60), spintoy::kFaceMinusZ);
    object.addComponent<MeshRenderer>().setSharedMaterial(
        lookMaterial("Spinner Body", spinnerColours()[0], MaterialLook{0.55f, 0.35f, 0.3f}));
    // The sphere reaches the lobe tips, so a touch in the hollow between lobes still counts and
    // the touch area stays the same as the body turns.
    object.addComponent<SphereCollider>().setRadius(kLobeTip);
    // With x and y frozen, z is the one axis left to turn about, so a swipe or bump can't tip the
    // spinner out of its plane.
    Rigidbody& body = spintoy::spinningBody(object, kAngularDrag,
                                            RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
    // The spinner's local +z faces the camera; the bearings are built facing -z, so they turn round.
    spintoy::addBearing(world, object.transform(), "Centre Bearing", 0.52f, Vec3(0, 0, kThickness / 2),
                        spinnerColours()[0])
        .transform()
        .setLocalEulerAngles(kTurnRound);
    for (int i = 0; i < kLobes; ++i) {
        // The same angles as the tips in trefoil(), 0, 120 and 240 degrees, so each weight sits in
        // the middle of a lobe. Half the thickness puts it on the face towards the camera.
        const float a = glm::two_pi<float>() * float(i) / float(kLobes);
        spintoy::addBearing(world, object.transform(), "Weight " + std::to_string(i + 1), 0.42f,
                            Vec3(kLobeCentre * std::cos(a), kLobeCentre * std::sin(a), kThickness / 2),
                            ArtPalette::metal)
            .transform()
            .setLocalEulerAngles(kTurnRound);
    }
    SpinBlur& blur = object.addComponent<SpinBlur>();
    blur.body = body;
    FidgetSpinner& spinner = object.addComponent<FidgetSpinner>();
    spinner.moveSpeed = kSwipeSpin;
    // Keeps the table's order, and the body's material above starts with entry 0, so the first
    // look matches the first entry of the list.
    spinner.colorlist.assign(spinnerColours().begin(), spinnerColours().end());
    return spinner;
}

// The collider and both behaviours sit on the parent and the meshes are its children, so a dip
// moves the whole button at once. The parts overlap in depth: the base spans z 0.18 to 0.02, the
// cap 0.07 to -0.19 and the sign -0.17 to -0.23, so the sign stands just proud of the cap.
void addStopButton(World& world, FidgetSpinner& spinner) {
    GameObject& stop = poptoy::place(world, "Stop", nullptr, kStopAt);
    stop.addComponent<SphereCollider>().setRadius(0.55f);
    stop.addComponent<Spinner>().SPINNER = spinner.gameObject();
    PressDip& dip = stop.addComponent<PressDip>();
    dip.axis = {0.15f, 0.15f, 1}; // sinks away from the finger and shrinks a little
    dip.depth = 0.55f;
    poptoy::addMesh(world, "Stop Base", &stop.transform(), MeshKit::cylinder(0.58f, 0.16f, 48),
                    lookMaterial("Stop Base", ArtPalette::metal, ArtPalette::brushedMetal), Vec3(0, 0, 0.1f),
                    spintoy::kFaceMinusZ);
    poptoy::addMesh(world, "Stop Cap", &stop.transform(), MeshKit::cylinder(0.48f, 0.26f, 48),
                    lookMaterial("Stop Cap", Color::fromHex(0xf0575b), ArtPalette::silicone), Vec3(0, 0, -0.06f),
                    spintoy::kFaceMinusZ);
    poptoy::addMesh(world, "Stop Sign", &stop.transform(), MeshKit::roundedBox({0.36f, 0.36f, 0.06f}, 0.05f),
                    lookMaterial("Stop Sign", Color::fromHex(0xfff6f0), ArtPalette::silicone), Vec3(0, 0, -0.2f));
}

} // namespace

void buildFidgetSpinnerScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit(kPin + Vec3(0, 4.2f, -9.6f), kPin + Vec3(0, -0.9f, 0), 50),
                      .sounds = {"spinner", "button"}});
    FidgetSpinner& spinner = addSpinner(world);
    addStopButton(world, spinner);
    // Capturing a Ref and testing it makes a press do nothing if the spinner has gone. The `i`
    // handed to ChangeColor refers to the same table the spinner's list was copied from.
    spintoy::addColourButtons(world, spinnerColours(), [ref = Ref<FidgetSpinner>(spinner)](int i) {
        if (ref) ref->ChangeColor(i);
    });
}

} // namespace cb
