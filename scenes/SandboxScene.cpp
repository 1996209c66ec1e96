/*
 * Lays out a gallery of the engine's building blocks in front of a fixed camera: meshes in the
 * upper rows, sprites below them, then a line and particles at the bottom, with the sandbox UI
 * added last. The row functions fix their own height and take x from kColumn, and build their
 * pieces through addMesh or addSprite, which place an object and give it its renderer. Some meshes
 * are then handed to spin to keep turning. Objects hang under three group parents that stay at the
 * origin, so local positions can be read as world ones.
 */
#include "scenes/SandboxScene.h"

#include <array>
#include <cmath>

#include "assets/art/MeshKit.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "scenes/SandboxSpin.h"
#include "scenes/SandboxUi.h"

namespace cb {

namespace {

// Three columns; mesh rows above the middle, sprite rows below, seen by a camera 10 units
// away (about 6.5 by 11.5 units of the z = 0 plane fill a portrait screen).
constexpr float kColumn[] = {-2.1f, 0.0f, 2.1f};
constexpr Vec3 kCameraPosition{0, 0, -10};
// Flat pieces of the kit face +Y; this tips them towards the camera with a little tilt left.
constexpr Vec3 kFaceCamera{-80, 0, 0};

const Color kBackground = Color::fromHex(0xF3EBDD);

// Position and angles are local to `parent`; the camera passes null because it belongs to no
// group.
GameObject& place(World& world, const char* name, Vec3 position, Vec3 euler, Transform* parent) {
    GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object;
}

// A negative speed turns the object the other way.
void spin(GameObject& object, Vec3 axis, float degreesPerSecond) {
    SandboxSpin& s = object.addComponent<SandboxSpin>();
    s.axis = axis;
    s.degreesPerSecond = degreesPerSecond;
}

// Each call makes a new material, so recolouring one piece leaves the others alone.
MaterialPtr toyMaterial(const char* name, Color color, float glossiness = 0.6f) {
    auto material = std::make_shared<Material>(name);
    material->setColor(color);
    material->setFloat("_Glossiness", glossiness);
    return material;
}

// The name serves both the object and its material. The object is returned so that a call can be
// passed straight to spin.
GameObject& addMesh(World& world, Transform& parent, const char* name, ConstMeshPtr mesh, Color color, Vec3 position,
                    Vec3 euler = Vec3(0)) {
    GameObject& object = place(world, name, position, euler, &parent);
    object.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    object.addComponent<MeshRenderer>().setSharedMaterial(toyMaterial(name, color));
    return object;
}

// Sprites that overlap at the same depth need different sorting orders, the higher one in front;
// the default of 0 is enough for those standing alone.
GameObject& addSprite(World& world, Transform& parent, const char* name, Sprite sprite, Vec3 position,
                      int sortingOrder = 0) {
    GameObject& object = place(world, name, position, Vec3(0), &parent);
    SpriteRenderer& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::make_shared<const Sprite>(std::move(sprite));
    renderer.sortingOrder = sortingOrder;
    return object;
}

void addCamera(World& world) {
    GameObject& object = place(world, "Main Camera", kCameraPosition, Vec3(0), nullptr);
    object.setTag("MainCamera");
    Camera& camera = object.addComponent<Camera>();
    // At 10 units, 60 degrees shows 2 * 10 * tan(30) = 11.5 units of height, or about 5.77 either
    // side of the middle. The rows lie between 4.5 and about -5.35, so moving the camera or
    // narrowing the view can cut off the outer ones.
    camera.fieldOfView = 60.0f;
    camera.backgroundColor = kBackground;
}

// Returns points * 2 corners, counter-clockwise from the top, alternating between the outer and
// inner radius. Five points give steps of 36 degrees: an outer corner at 90, an inner one at 126,
// and so on to 414. The first corner is not repeated at the end.
std::vector<Vec2> starOutline(int points, float outer, float inner) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = kDegToRad * (90.0f + 180.0f * float(i) / float(points));
        const float radius = i % 2 == 0 ? outer : inner;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

void addSolids(World& world, Transform& parent) {
    constexpr float y = 4.5f;
    spin(addMesh(world, parent, "Box", MeshKit::box(Vec3(0.95f)), Color::fromHex(0x4D7CE0), {kColumn[0], y, 0},
                 {20, 30, 0}),
         {0, 1, 0}, 25);
    spin(addMesh(world, parent, "Rounded Box", MeshKit::roundedBox({1.3f, 0.7f, 0.9f}, 0.22f),
                 Color::fromHex(0xF2A7C8), {kColumn[1], y, 0}, {25, -20, 0}),
         {0, 1, 0}, -20);
    // Not spun, since a plain sphere looks the same however it turns.
    addMesh(world, parent, "Sphere", MeshKit::sphere(0.6f), Color::fromHex(0xE8504A), {kColumn[2], y, 0});
}

void addRoundSolids(World& world, Transform& parent) {
    constexpr float y = 3.0f;
    spin(addMesh(world, parent, "Cylinder", MeshKit::cylinder(0.45f, 1.1f), Color::fromHex(0x53B86A),
                 {kColumn[0], y, 0}, {15, 0, 0}),
         {0, 1, 0}, 30);
    addMesh(world, parent, "Capsule", MeshKit::capsule(0.32f, 1.25f), Color::fromHex(0xF5C542), {kColumn[1], y, 0},
            {0, 0, 25});
    // Turning -80 degrees about x takes the +Y face to about (0, 0.17, -0.98), almost straight at
    // the camera on the negative z side.
    spin(addMesh(world, parent, "Torus", MeshKit::torus(0.42f, 0.17f), Color::fromHex(0x9B6FD6), {kColumn[2], y, 0},
                 kFaceCamera),
         {0, 1, 0}, 35);
}

void addFlatPieces(World& world, Transform& parent) {
    constexpr float y = 1.5f;
    spin(addMesh(world, parent, "Gear", MeshKit::gear(12, 0.42f, 0.58f, 0.22f, 0.0f), Color::fromHex(0xF08A3C),
                 {kColumn[0], y, 0}, kFaceCamera),
         {0, 1, 0}, 40);
    GameObject& bubble = place(world, "Pop Bubble", {kColumn[1], y - 0.15f, 0}, {-75, 0, 0}, &parent);
    // Built by hand instead of through addMesh because blend shape weights are set on a
    // SkinnedMeshRenderer, which also holds the mesh itself, so no MeshFilter is added.
    SkinnedMeshRenderer& skinned = bubble.addComponent<SkinnedMeshRenderer>();
    skinned.sharedMesh = MeshKit::popBubble(0.6f, 0.35f);
    // Shape 0 has to exist in the mesh; the fixed weight shows the bubble between its two forms.
    skinned.setBlendShapeWeight(0, 40.0f);
    skinned.setSharedMaterial(toyMaterial("Pop Bubble", Color::fromHex(0x2A9DA6), 0.8f));
    addMesh(world, parent, "Petal", MeshKit::petal(1.1f, 0.5f), Color::fromHex(0xFF8FB1),
            {kColumn[2], y - 0.45f, 0}, {-60, 0, 0});
}

void addSheets(World& world, Transform& parent) {
    constexpr float y = 0.0f;
    addMesh(world, parent, "Disc", MeshKit::disc(0.55f), Color::fromHex(0x3F8FD0), {kColumn[0], y, 0}, kFaceCamera);
    addMesh(world, parent, "Grid", MeshKit::grid(Vec2(1.1f), IVec2(6)), Color::fromHex(0x6FA56D), {kColumn[1], y, 0},
            kFaceCamera);
    // The inner radius is a little under half the outer one, which gives slim points.
    const std::vector<Vec2> star = starOutline(5, 0.62f, 0.28f);
    spin(addMesh(world, parent, "Star", MeshKit::extrusion(star, 0.25f), Color::fromHex(0xF7B32B),
                 {kColumn[2], y, 0}, kFaceCamera),
         {0, 1, 0}, -30);
}

void addShapeSprites(World& world, Transform& parent) {
    constexpr float y = -1.6f;
    addSprite(world, parent, "Circle", SpriteKit::circle(110, Color::fromHex(0xEF6F6C)), {kColumn[0], y, 0});
    addSprite(world, parent, "Ring", SpriteKit::ring(110, 16, Color::fromHex(0x6C8CEF)), {kColumn[1], y, 0});
    // The shadow has the same size and corner as the rectangle after it and is shifted 0.06 right
    // and 0.08 down, so it shows along two sides. Change both together; the rectangle's sorting
    // order of 1 keeps it on top.
    addSprite(world, parent, "Soft Shadow", SpriteKit::softShadow({110, 80}, 18, 14), {kColumn[2] + 0.06f, y - 0.08f, 0});
    addSprite(world, parent, "Rounded Rect", SpriteKit::roundedRect({110, 80}, 18, Color::fromHex(0x7BD389)),
              {kColumn[2], y, 0}, 1);
}

void addGradientSprites(World& world, Transform& parent) {
    constexpr float y = -2.9f;
    addSprite(world, parent, "Gradient",
              SpriteKit::linearGradient({100, 110}, Color::fromHex(0x4A6FE3), Color::fromHex(0xC7B8F5), 16),
              {kColumn[0], y, 0});
    addSprite(world, parent, "Radial Gradient",
              SpriteKit::radialGradient(110, Color::fromHex(0xFFE07A), Color::fromHex(0xF08A3C)), {kColumn[1], y, 0});
    // Lies over the radial gradient, up and to the left of its centre, and needs order 1 to be
    // drawn in front of it.
    addSprite(world, parent, "Highlight", SpriteKit::highlight(60), {kColumn[1] - 0.2f, y + 0.2f, 0}, 1);
    addSprite(world, parent, "Button", SpriteKit::button({140, 90}, Color::fromHex(0x5C9CE6)), {kColumn[2], y, 0});
}

void addPopSprites(World& world, Transform& parent) {
    constexpr float y = -4.2f;
    // One colour and one size for the three sprites, so they can be compared as states of the same
    // bubble.
    const Color silicone = Color::fromHex(0xE86AA6);
    addSprite(world, parent, "Bubble", SpriteKit::bubble(100, silicone), {kColumn[0], y, 0});
    addSprite(world, parent, "Half Pressed", SpriteKit::bubbleFrame(100, silicone, 0.5f), {kColumn[1], y, 0});
    addSprite(world, parent, "Dimple", SpriteKit::dimple(100, silicone), {kColumn[2], y, 0});
}

void addLine(World& world, Transform& parent) {
    GameObject& object = place(world, "Line", Vec3(0), Vec3(0), &parent);
    LineRenderer& line = object.addComponent<LineRenderer>();
    line.width = 0.08f;
    line.color = Color::fromHex(0x3FA7A0);
    std::vector<Vec3> points;
    // Forty-one points, both ends included, run from x = -2.8 to 2.8 in steps of 0.14, close
    // enough for the curve to look smooth. The sine moves y between -5.35 and -5.05, and as the
    // object sits at the origin, the points are world positions too.
    for (int i = 0; i <= 40; ++i) {
        const float x = -2.8f + 5.6f * float(i) / 40.0f;
        points.push_back({x, -5.2f + 0.15f * std::sin(x * 3.0f), 0});
    }
    line.setPositions(std::move(points));
}

void addSparkles(World& world, Transform& parent) {
    // Turning -90 degrees about x points the object's +Z axis up. The z of -0.5 brings the
    // sparkles slightly nearer to the camera than the line behind them.
    GameObject& object = place(world, "Sparkles", {0, -5.0f, -0.5f}, {-90, 0, 0}, &parent);
    ParticleSystem& sparkles = object.addComponent<ParticleSystem>();
    sparkles.rateOverTime = 8.0f;
    sparkles.startLifetime = {1.0f, 1.6f};
    sparkles.startSpeed = {0.6f, 1.2f};
    sparkles.startSize = {0.08f, 0.16f};
    sparkles.shapeAngle = 20.0f;
    sparkles.shapeRadius = 0.3f;
    sparkles.gravityModifier = 0.05f;
    sparkles.simulationSpace = ParticleSystem::Space::World;
    // The alpha reaches zero at the end of a particle's life, so sparkles fade out instead of
    // vanishing at once.
    sparkles.colorOverLifetime = {{0.0f, Color(1, 0.9f, 0.5f, 1)}, {1.0f, Color(1, 0.6f, 0.8f, 0)}};
}

} // namespace

void buildSandboxScene(World& world) {
    addCamera(world);
    // This reference is used while many more objects are created, so creating objects must not
    // move existing transforms in memory; the same holds for the other two groups.
    Transform& meshes = world.createObject("Meshes").transform();
    addSolids(world, meshes);
    addRoundSolids(world, meshes);
    addFlatPieces(world, meshes);
    addSheets(world, meshes);
    Transform& sprites = world.createObject("Sprites").transform();
    addShapeSprites(world, sprites);
    addGradientSprites(world, sprites);
    addPopSprites(world, sprites);
    Transform& effects = world.createObject("Effects").transform();
    addLine(world, effects);
    addSparkles(world, effects);
    addSandboxUi(world);
}

} // namespace cb
