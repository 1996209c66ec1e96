/*
 * Builds each piece of the board as a small tree of objects: a root on the board's face, fixed
 * trim meshes, and a moving child that carries the collider and the behaviour component. In the
 * board's space -z points out towards the viewer, so depths that stand proud are negative. Meshes
 * modelled along +Y are turned to match, either one by one or through a parent. The builders only
 * assemble and configure; reactions to presses come from the attached components and, for the
 * cube's steel ball, from a listener added here. Colliders are mostly larger than the visible part
 * so that it is easy to hit.
 */
#include "scenes/FidgetBoardParts.h"

#include <cmath>
#include <string>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/sounds/SoundKit.h"
#include "platform/tween.h"
#include "scenes/ToyMaterials.h"
#include "toys/buttons/FidgetCube.h"
#include "toys/buttons/FidgetKnob.h"
#include "toys/buttons/PressEvent.h"
#include "toys/buttons/SnapTowardsMouseDirection.h"
#include "toys/buttons/SwitchButton.h"

namespace cb {

namespace {

using PlimsaNew::Button;

const Vec3 kOutOfBoard{0, 0, -1};    // towards the camera
// This turn sends a mesh's +Y to the board's -z and its +Z to the board's +y, which is why things
// placed at +Z under such a parent end up towards the top of the board.
const Vec3 kFaceCamera{-90, 0, 0};   // a mesh standing on Y turned to stand out of the board
const Color kWell = Color::fromHex(0x30343c);
const Color kInk = Color::fromHex(0xf7f7f2);

// Position and angles are local to `parent`, so a piece keeps its layout when the board leans or
// the piece is moved.
GameObject& place(World& world, Transform& parent, const std::string& name, Vec3 at, Vec3 euler = Vec3(0)) {
    GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalEulerAngles(euler);
    return object;
}

GameObject& addMesh(World& world, Transform& parent, const std::string& name, ConstMeshPtr mesh, MaterialPtr material, Vec3 at,
                    Vec3 euler = Vec3(0)) {
    GameObject& object = place(world, parent, name, at, euler);
    object.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    object.addComponent<MeshRenderer>().setSharedMaterial(std::move(material));
    return object;
}

BoxCollider& addZone(World& world, Transform& rocker, const char* name, float y) {
    // Zones are one unit tall and centred at y 0.5 and -0.5, so they meet at the pivot without
    // overlapping. As children of the rocker they tilt along with it.
    BoxCollider& zone = place(world, rocker, name, {0, y, -0.1f}).addComponent<BoxCollider>();
    zone.setSize({1.2f, 1.0f, 0.5f}); // each half of the switch, bezel included
    return zone;
}

// The "I" bar on the upper half of the rocker and the "O" ring on the lower half.
void addRockerMarks(World& world, Transform& rocker) {
    const MaterialPtr ink = softTouchPlastic("Switch mark", kInk);
    // The rocker body's front is at z -0.26 (centre -0.06, half depth 0.2). At -0.27 the marks are
    // partly sunk into it and stand slightly proud, which avoids both a gap and flickering
    // coplanar faces.
    addMesh(world, rocker, "Mark I", MeshKit::roundedBox({0.09f, 0.36f, 0.04f}, 0.02f), ink, {0, 0.4f, -0.27f});
    addMesh(world, rocker, "Mark O", MeshKit::torus(0.13f, 0.035f, 24, 8), ink, {0, -0.4f, -0.27f}, kFaceCamera);
}

// The cap of a push button, standing along +Y of `holder` from its foot at the origin.
void addCap(World& world, Transform& holder, Button::Axis mode, Color colour) {
    // The stacked parts are centred meshes, so each sits at its base plus half its height: in the
    // Forward cap, 0.18 tall at 0.09, then 0.16 tall at 0.26. Keeping the foot at y 0 also means
    // that scaling along Y flattens a cap towards its foot instead of lifting it.
    const MaterialPtr plastic = softTouchPlastic("Button cap", colour);
    switch (mode) {
    case Button::Axis::Up:
        addMesh(world, holder, "Cap", MeshKit::cylinder(0.4f, 0.3f, 40), plastic, {0, 0.15f, 0});
        addMesh(world, holder, "Cap top", MeshKit::dome(0.4f, 0.1f, 40), plastic, {0, 0.3f, 0});
        break;
    case Button::Axis::Right:
        addMesh(world, holder, "Cap", MeshKit::roundedBox({0.74f, 0.34f, 0.74f}, 0.1f), plastic, {0, 0.17f, 0});
        break;
    case Button::Axis::Forward:
        addMesh(world, holder, "Cap", MeshKit::cylinder(0.4f, 0.18f, 6), plastic, {0, 0.09f, 0});
        addMesh(world, holder, "Cap top", MeshKit::cylinder(0.3f, 0.16f, 6), plastic, {0, 0.26f, 0});
        break;
    case Button::Axis::ScaleY:
        addMesh(world, holder, "Cap", MeshKit::dome(0.42f, 0.42f, 40, 12), softTouchPlastic("Squishy dome", colour), {0, 0, 0});
        break;
    }
}

// The local direction that must end up pointing out of the board for a mode. Up and ScaleY share
// +Y through the default case. addPushButton relies on the result being a positive unit axis, both
// for the rotation and for the collider arithmetic.
Vec3 ownAxis(Button::Axis mode) {
    switch (mode) {
    case Button::Axis::Right: return {1, 0, 0};
    case Button::Axis::Forward: return {0, 0, 1};
    default: return {0, 1, 0};
    }
}

} // namespace

// The depths stack outwards: the bezel fills z 0 to -0.16, the well's front is at -0.18, and the
// rocker pivots exactly there, so its back half swings inside the well. Body, marks and both press
// zones hang from the rocker and turn as one.
GameObject& addRockerSwitch(World& world, Transform& board, Vec2 at, Color colour) {
    GameObject& root = place(world, board, "Rocker Switch", {at, 0});
    addMesh(world, root.transform(), "Bezel", MeshKit::roundedBox({1.3f, 2.1f, 0.16f}, 0.07f), brushedMetal("Switch bezel"),
            {0, 0, -0.08f});
    addMesh(world, root.transform(), "Well", MeshKit::roundedBox({1.04f, 1.84f, 0.1f}, 0.05f),
            softTouchPlastic("Switch well", kWell), {0, 0, -0.13f});
    // Tipped towards "Down" at the start, so "Up" is the zone that can be pressed.
    GameObject& rocker = place(world, root.transform(), "Rocker", {0, 0, -0.18f});
    addMesh(world, rocker.transform(), "Rocker Body", MeshKit::roundedBox({0.9f, 1.66f, 0.4f}, 0.12f),
            softTouchPlastic("Rocker", colour), {0, 0, -0.06f});
    addRockerMarks(world, rocker.transform());
    SwitchButton& rockerSwitch = rocker.addComponent<SwitchButton>();
    rockerSwitch.Axis = {-1, 0, 0}; // a press on the upper half pushes that half into the board
    rockerSwitch.Up = addZone(world, rocker.transform(), "Up", 0.5f);
    rockerSwitch.Down = addZone(world, rocker.transform(), "Down", -0.5f);
    // The enabled zone and the starting tilt describe the same state. Starting the switch the
    // other way round means changing both, or the half that looks raised would not be the one that
    // responds.
    rockerSwitch.Down->setEnabled(false);
    // Uses the component's own values instead of a fixed angle, so the first pose follows any
    // change to them. With the axis at -x, a positive sum tips the upper half towards the viewer
    // and the lower half into the board.
    rocker.transform().setLocalEulerAngles(rockerSwitch.Axis * (rockerSwitch.initialValue + rockerSwitch.maxRotation));
    return root;
}

// The button's own axis of its mode is turned to point out of the board, so that in every
// mode it is pressed into the board; its cap stands out of the board whatever that turn is.
GameObject& addPushButton(World& world, Transform& board, Vec2 at, Button::Axis mode, Color colour) {
    GameObject& root = place(world, board, "Push Button", {at, 0});
    addMesh(world, root.transform(), "Ring", MeshKit::torus(0.5f, 0.08f, 40, 12), brushedMetal("Button ring"), {0, 0, -0.02f},
            kFaceCamera);
    addMesh(world, root.transform(), "Socket", MeshKit::cylinder(0.46f, 0.04f, 40), softTouchPlastic("Button socket", kWell),
            {0, 0, -0.02f}, kFaceCamera);
    const Vec3 axis = ownAxis(mode);
    // For Forward the two directions are exactly opposite; glm::rotation then picks a
    // perpendicular axis and makes a half turn. Both arguments must have unit length.
    const Quat turn = glm::rotation(axis, kOutOfBoard);
    GameObject& object = place(world, root.transform(), "Button", {0, 0, -0.04f});
    object.transform().setLocalRotation(turn);
    GameObject& holder = place(world, object.transform(), "Cap Holder", Vec3(0));
    // Cancels the button's turn and then applies the plain +Y to out-of-board one. For Up and
    // ScaleY the two are equal and the result is no rotation; for Right and Forward it stops the
    // cap from lying on its side or facing into the board.
    holder.transform().setLocalRotation(glm::inverse(turn) * glm::rotation(Vec3(0, 1, 0), kOutOfBoard));
    addCap(world, holder.transform(), mode, colour);
    BoxCollider& collider = object.addComponent<BoxCollider>();
    // Takes 0.6 off the press axis alone, leaving 1.1 by 1.1 across and 0.5 deep. For Right that
    // is (0.5, 1.1, 1.1) centred at (0.25, 0, 0), so the box starts at the button's origin and
    // reaches 0.5 out of the board in each mode.
    collider.setSize(Vec3(1.1f) - axis * 0.6f); // the ring's whole disc
    collider.setCenter(axis * 0.25f);
    Button& button = object.addComponent<Button>();
    button.SnapTowards = mode;
    button.snap = 0.15f;
    return root;
}

// The handle hangs from an object at the slot's middle, so its local y of 0 is halfway. The slot
// is 2.2 long, and a travel of 0.85 either way leaves 0.25 beyond the stem's centre at each end.
GameObject& addLever(World& world, Transform& board, Vec2 at, Color handle) {
    constexpr float kTravel = 0.85f;
    GameObject& root = place(world, board, "Lever", {at, 0});
    addMesh(world, root.transform(), "Slot Plate", MeshKit::roundedBox({0.8f, 2.9f, 0.12f}, 0.06f), brushedMetal("Slot plate"),
            {0, 0, -0.06f});
    addMesh(world, root.transform(), "Slot", MeshKit::roundedBox({0.2f, 2.2f, 0.06f}, 0.03f), softTouchPlastic("Slot", kWell),
            {0, 0, -0.12f});
    GameObject& slot = place(world, root.transform(), "Lever Slot", {0, 0, -0.12f});
    // Starts at the lower end of the travel, the same value as `snap.min` below.
    GameObject& lever = place(world, slot.transform(), "Lever Handle", {0, -kTravel, 0});
    addMesh(world, lever.transform(), "Stem", MeshKit::cylinder(0.07f, 0.7f, 20), brushedMetal("Lever stem"), {0, 0, -0.35f},
            kFaceCamera);
    // The stem ends at z -0.7 and the ball begins at -0.48, so the stem runs well into the ball
    // and no seam shows.
    addMesh(world, lever.transform(), "Ball", MeshKit::sphere(0.3f, 32, 16), softTouchPlastic("Lever ball", handle),
            {0, 0, -0.78f});
    BoxCollider& collider = lever.addComponent<BoxCollider>();
    collider.setSize({1.0f, 1.0f, 1.1f});
    // Centred at half its depth, the box runs from the slot to z -1.1, just past the front of the
    // ball at -1.08.
    collider.setCenter({0, 0, -0.55f});
    SnapTowardsMouseDirection& snap = lever.addComponent<SnapTowardsMouseDirection>();
    snap.max = kTravel;
    snap.min = -kTravel;
    snap.zDist = 0.35f;
    return root;
}

GameObject& addKnob(World& world, Transform& board, Vec2 at) {
    constexpr int kTicks = 9;
    GameObject& root = place(world, board, "Knob Dial", {at, 0});
    addMesh(world, root.transform(), "Dial Plate", MeshKit::cylinder(1.0f, 0.08f, 48), softTouchPlastic("Dial plate", kWell),
            {0, 0, -0.04f}, kFaceCamera);
    for (int i = 0; i < kTicks; ++i) {
        // Nine ticks step clockwise by 33.75 degrees from 225 (lower left) through 90 (top, i = 4)
        // to -45 (lower right), leaving a quarter of the dial open at the bottom. Dividing by
        // kTicks - 1 puts a tick on both ends of the sweep, so kTicks must be at least 2.
        const float angle = kDegToRad * (225.0f - 270.0f * float(i) / float(kTicks - 1));
        addMesh(world, root.transform(), "Tick", MeshKit::roundedBox({0.05f, 0.16f, 0.03f}, 0.01f),
                softTouchPlastic("Dial tick", kInk), {0.88f * std::cos(angle), 0.88f * std::sin(angle), -0.09f},
                {0, 0, glm::degrees(angle) - 90.0f});
    }
    // The facing turn lives on the mount, so the knob itself starts unrotated with its own Y
    // pointing out of the board. That makes the 90 degrees about Y in the tween below a twist in
    // the plane of the dial, and puts the pointer, offset along +Z, at the top tick.
    GameObject& mount = place(world, root.transform(), "Knob Mount", {0, 0, -0.08f}, kFaceCamera);
    GameObject& knob = place(world, mount.transform(), "Knob", Vec3(0));
    addMesh(world, knob.transform(), "Knurl", MeshKit::gear(24, 0.6f, 0.68f, 0.46f, 0.0f), brushedMetal("Knob"), {0, 0.23f, 0});
    addMesh(world, knob.transform(), "Knob Cap", MeshKit::cylinder(0.52f, 0.06f, 48), brushedMetal("Knob cap", Color::fromHex(0xb8bec7)),
            {0, 0.48f, 0});
    addMesh(world, knob.transform(), "Pointer", MeshKit::roundedBox({0.08f, 0.05f, 0.36f}, 0.02f),
            softTouchPlastic("Knob pointer", Color::fromHex(0xff6b5e)), {0, 0.52f, 0.26f});
    BoxCollider& collider = knob.addComponent<BoxCollider>();
    collider.setSize({1.45f, 0.7f, 1.45f});
    collider.setCenter({0, 0.3f, 0});
    // A press twists the knob a quarter turn and lets it spring back, dipping it a little.
    auto& animation = knob.addComponent<TweenAnimation>();
    // Two yoyo loops are one pass out and one back, so the knob ends where it began; an odd count
    // would leave it twisted. The scale step works the same way but is much shorter, so the dip is
    // over before the twist is. With autoPlay off, building the scene doesn't set them going.
    animation.steps.push_back({.type = TweenAnimation::Type::LocalRotate, .to = {0, 90, 0}, .duration = 0.22, .id = "1",
                               .loops = 2, .loopType = LoopType::Yoyo, .autoPlay = false});
    animation.steps.push_back({.type = TweenAnimation::Type::Scale, .to = {0.95f, 0.82f, 0.95f}, .duration = 0.08, .id = "1",
                               .loops = 2, .loopType = LoopType::Yoyo, .autoPlay = false});
    knob.addComponent<FidgetKnob>();
    return root;
}

namespace {

// The steel ball in its ring on the cube's front face: a press spins it and asks the cube
// for its sound.
void addSpinningBall(World& world, Transform& face, FidgetCube& cube) {
    addMesh(world, face, "Ball Ring", MeshKit::torus(0.42f, 0.07f, 32, 10), brushedMetal("Ball ring"), {0, 0, 0}, kFaceCamera);
    GameObject& ball = addMesh(world, face, "Spinning Ball", MeshKit::sphere(0.36f, 32, 16), brushedMetal("Steel ball"),
                               {0, 0, 0.05f});
    ball.addComponent<SphereCollider>().setRadius(0.5f); // the ring's outer edge
    auto& spin = ball.addComponent<TweenAnimation>();
    spin.steps.push_back({.type = TweenAnimation::Type::LocalRotate, .to = {0, 0, 170}, .duration = 0.6, .ease = Ease::OutCubic,
                          .autoPlay = false});
    // The listener captures Refs and tests each one separately before use. Capturing the plain
    // references instead would leave them dangling if a component were destroyed while the
    // listener still existed.
    Ref<TweenAnimation> spinRef = spin;
    Ref<FidgetCube> cubeRef = cube;
    ball.addComponent<PressEvent>().onPress.addListener([spinRef, cubeRef] {
        if (spinRef) spinRef->restart();
        if (cubeRef) cubeRef->PlaySpinningBallSound();
    });
}

// The clicky button on the cube's top face, pressed along the cube's own up.
void addTopButton(World& world, Transform& cube, float half, Color colour) {
    GameObject& button = place(world, cube, "Cube Button", {0, half, 0});
    addMesh(world, button.transform(), "Ring", MeshKit::torus(0.36f, 0.05f, 32, 8), brushedMetal("Cube button ring"), Vec3(0));
    addMesh(world, button.transform(), "Cap", MeshKit::cylinder(0.3f, 0.16f, 32), softTouchPlastic("Cube button", colour),
            {0, 0.04f, 0});
    // The top face is seen edge-on, so the press zone is the whole face and the space above the
    // cap: 44 points tall on every phone.
    BoxCollider& collider = button.addComponent<BoxCollider>();
    collider.setSize({1.5f, 0.7f, 1.5f});
    collider.setCenter({0, 0.2f, 0});
    button.addComponent<Button>().snap = 0.08f;
}

// Builds one complete cube, with its own ball and top button, under a shared holder. Both
// colourways report to the same FidgetCube, so the ball's sound comes from one source whichever is
// showing.
GameObject& addCubeColourway(World& world, Transform& holder, const char* name, Color body, Color accent, FidgetCube& cube) {
    constexpr float kSide = 1.7f;
    GameObject& colourway = place(world, holder, name, Vec3(0), {-18, 32, 0});
    // Each colourway starts hidden, and its parts are added beneath the inactive object. Showing
    // one is left to FidgetCube; without that, no cube would be seen.
    colourway.setActive(false);
    addMesh(world, colourway.transform(), "Cube Body", MeshKit::roundedBox(Vec3(kSide), 0.3f, 6), softTouchPlastic(name, body),
            Vec3(0));
    GameObject& front = place(world, colourway.transform(), "Front Face", {0, 0, -kSide * 0.5f});
    addSpinningBall(world, front.transform(), cube);
    addTopButton(world, colourway.transform(), kSide * 0.5f, accent);
    return colourway;
}

} // namespace

GameObject& addFidgetCube(World& world, Transform& board, Vec2 at, Color first, Color second) {
    // The centre stands 1.15 in front of the board, more than half the side of 1.7, because a cube
    // turned at an angle reaches further back than 0.85.
    GameObject& root = place(world, board, "FidgetCube", {at, -1.15f});
    AudioSource& sound = root.addComponent<AudioSource>();
    sound.setClip(SoundKit::shared().clip("spinningball"));
    // Added before the colourways because their ball listeners need a reference to it. The
    // children are then created in the order first, second, which matters to what the component
    // shows.
    FidgetCube& cube = root.addComponent<FidgetCube>();
    cube.spiningBall = sound;
    addCubeColourway(world, root.transform(), "Cube Mint", first, ArtPalette::candy()[0], cube);
    addCubeColourway(world, root.transform(), "Cube Lilac", second, ArtPalette::candy()[2], cube);
    return root;
}

} // namespace cb
