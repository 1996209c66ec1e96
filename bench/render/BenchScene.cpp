/*
 * Fills a caller's World with things to draw: a main camera, a seeded crowd whose size the caller
 * picks, and a fixed arrangement of toys. The sprites and meshes are generated in code and held
 * through shared pointers, so many objects can refer to one copy. Two helpers turn a sprite or a
 * mesh into a placed object, while the bubbles, string and sparkles that need other components are
 * put together in place. Neither scene adds a camera, so the caller has to call addCamera as well.
 */
#include "BenchScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/core/Camera.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"

#include "assets/art/MeshKit.h"
#include "assets/art/SpriteKit.h"

namespace cb::bench {

namespace {

SpritePtr shared(Sprite s) { return std::make_shared<const Sprite>(std::move(s)); }

// The mesh is shared with the caller and not copied, so it must be non-null and anything else
// using it draws the same geometry. The object takes the mesh's name, so names repeat across a
// crowd.
GameObject& meshObject(World& world, const ConstMeshPtr& mesh, const MaterialPtr& material, Vec3 position, Vec3 euler,
                       float scale) {
    GameObject& o = world.createObject(mesh->name);
    o.addComponent<MeshFilter>().sharedMesh = mesh;
    o.addComponent<MeshRenderer>().setSharedMaterial(material);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    o.transform().setLocalScale(Vec3(scale));
    return o;
}

// Makes a new material on each call, so changing one toy's colour or gloss leaves the others
// alone.
MaterialPtr toyMaterial(Color color, float glossiness = 0.55f) {
    auto m = std::make_shared<Material>("Toy");
    m->setColor(color);
    m->setFloat("_Glossiness", glossiness);
    return m;
}

GameObject& spriteObject(World& world, const SpritePtr& sprite, Vec3 position, int order, float scale = 1.0f) {
    GameObject& o = world.createObject(sprite->name);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    o.transform().setPosition(position);
    o.transform().setLocalScale(Vec3(scale));
    return o;
}

} // namespace

// The camera sits at z = -10, so an object at z = 2 is 12 units in front of it. The returned
// reference lets the caller adjust the view afterwards, for instance to narrow it.
Camera& addCamera(World& world, Color background) {
    GameObject& o = world.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(Vec3(0, 0, -10));
    Camera& camera = o.addComponent<Camera>();
    camera.fieldOfView = 50.0f;
    camera.backgroundColor = background;
    return camera;
}

void fillCrowd(World& world, int sprites, int meshes) {
    // Built once, ahead of the loops, so that thousands of objects share four sprites and four
    // meshes.
    const std::array<SpritePtr, 4> looks{shared(SpriteKit::bubble(48, Color::fromHex(0xff8fb1))),
                                         shared(SpriteKit::circle(40, Color::fromHex(0x8fd3ff))),
                                         shared(SpriteKit::ring(40, 6, Color::fromHex(0xffe08f))),
                                         shared(SpriteKit::roundedRect({44, 32}, 8, Color::fromHex(0xb7f59a)))};
    const std::array<ConstMeshPtr, 4> shapes{MeshKit::sphere(0.5f, 24, 12), MeshKit::roundedBox(Vec3(0.8f)),
                                        MeshKit::torus(), MeshKit::capsule(0.25f, 0.9f, 16, 4)};
    Random& random = world.random();
    // This reseeds the world's own generator, so later users of it continue from this sequence.
    // Sprites draw their numbers first, which means that another sprite count also changes the
    // places and colours of the meshes.
    random.seed(1234);
    for (int i = 0; i < sprites; ++i) {
        const Vec3 at(random.range(-4.0f, 4.0f), random.range(-7.5f, 7.5f), random.range(0.0f, 4.0f));
        // Look and sorting order cycle with periods 4 and 3, so the pairs repeat every 12 sprites:
        // sprites 5 and 17 both get look 1 at order 2.
        spriteObject(world, looks[size_t(i) % looks.size()], at, i % 3);
    }
    for (int i = 0; i < meshes; ++i) {
        // Mesh depths of 2 to 6 overlap the sprites' 0 to 4, so the two kinds are mixed in depth.
        const Vec3 at(random.range(-3.5f, 3.5f), random.range(-6.5f, 6.5f), random.range(2.0f, 6.0f));
        const Color color(random.range(0.3f, 1.0f), random.range(0.3f, 1.0f), random.range(0.3f, 1.0f));
        meshObject(world, shapes[size_t(i) % shapes.size()], toyMaterial(color), at,
                   Vec3(random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), 0), 0.6f);
    }
}

// Depth runs from the board at z = 3 through the toys at z = 1 to the string and sparkles at 0.5,
// nearest the camera. The sprites' sorting orders rise the same way, from -10 for the board.
void buildShowcase(World& world) {
    // A pastel board of sprites behind the toys.
    const SpritePtr board =
        shared(SpriteKit::linearGradient({420, 760}, Color::fromHex(0xf6d6e8), Color::fromHex(0xd9ecff), 48));
    spriteObject(world, board, Vec3(0, 0, 3), -10, 1.5f);
    const SpritePtr shadow = shared(SpriteKit::softShadow({170, 50}, 25, 18, 0.25f));
    spriteObject(world, shadow, Vec3(0.15f, -3.15f, 2.9f), -5, 1.3f);
    for (int i = 0; i < 5; ++i) {
        // Dividing by 4 makes the fifth bubble reach the end colour exactly; the middle one, i =
        // 2, is an even blend at x = 0.
        const Color c = lerp(Color::fromHex(0xff7aa8), Color::fromHex(0x7ac8ff), float(i) / 4.0f);
        spriteObject(world, shared(SpriteKit::bubble(120, c)), Vec3(-2.0f + float(i), 3.3f, 2.8f), 0, 0.9f);
    }
    spriteObject(world, shared(SpriteKit::button({220, 110}, Color::fromHex(0xffc861))), Vec3(0, -5.05f, 2.8f), 1);

    // Toys in the light.
    meshObject(world, MeshKit::sphere(0.5f, 48, 24), toyMaterial(Color::fromHex(0xff6f91)), Vec3(-1.5f, 1.2f, 1), {},
               1.3f);
    meshObject(world, MeshKit::roundedBox(Vec3(1.4f, 0.9f, 0.9f), 0.25f, 6),
               toyMaterial(Color::fromHex(0x6fc3ff), 0.7f), Vec3(1.3f, 1.2f, 1), Vec3(15, 30, 0), 1.0f);
    meshObject(world, MeshKit::torus(0.45f, 0.18f, 48, 24), toyMaterial(Color::fromHex(0xffd166)),
               Vec3(-1.4f, -1.0f, 1), Vec3(-60, 0, 0), 1.3f);
    meshObject(world, MeshKit::gear(14, 0.45f, 0.58f, 0.25f, 0.14f), toyMaterial(Color::fromHex(0x8ce99a), 0.4f),
               Vec3(1.4f, -1.0f, 1), Vec3(-70, 0, 20), 1.4f);
    meshObject(world, MeshKit::capsule(0.3f, 1.2f, 32, 8), toyMaterial(Color::fromHex(0xc59bff)), Vec3(0, -2.35f, 1),
               Vec3(0, 0, 90), 1.2f);

    // A row of pop bubbles, pressed further from left to right.
    const ConstMeshPtr bubble = MeshKit::popBubble(0.5f, 0.3f, 32, 8);
    for (int i = 0; i < 4; ++i) {
        GameObject& o = world.createObject("Pop");
        auto& skin = o.addComponent<SkinnedMeshRenderer>();
        skin.sharedMesh = bubble;
        skin.setSharedMaterial(toyMaterial(Color::fromHex(0x7ee0d0), 0.65f));
        // The weight belongs to the renderer, so the four can share one mesh and still differ: 0,
        // 33.3, 66.6 and 99.9.
        skin.setBlendShapeWeight(0, float(i) * 33.3f);
        o.transform().setPosition(Vec3(-1.65f + float(i) * 1.1f, -3.7f, 1));
        o.transform().setEulerAngles(Vec3(-65, 0, 0));
        o.transform().setLocalScale(Vec3(0.9f));
    }

    // A string winding between the toys.
    auto& string = world.createObject("String").addComponent<LineRenderer>();
    std::vector<Vec3> points;
    // The inclusive bound gives 41 points for 40 segments, so x runs the full way from -2.2 to
    // 2.2. The sine covers 12 radians, nearly two waves.
    for (int i = 0; i <= 40; ++i) {
        const float t = float(i) / 40.0f;
        points.emplace_back(-2.2f + 4.4f * t, 0.1f + 0.35f * std::sin(t * 12.0f), 0.5f);
    }
    string.setPositions(points);
    string.width = 0.06f;
    string.color = Color::fromHex(0xff9f43);

    auto& sparkle = world.createObject("Sparkle").addComponent<ParticleSystem>();
    sparkle.transform().setPosition(Vec3(0, 0.2f, 0.5f));
    sparkle.shape = ParticleSystem::Shape::Sphere;
    sparkle.shapeRadius = 2.5f;
    sparkle.startSpeed = {0.1f, 0.4f};
    sparkle.startSize = {0.08f, 0.22f};
    sparkle.startLifetime = {1.5f, 3.0f};
    // With lifetimes of 1.5 to 3 seconds, 40 a second settles at between 60 and 120 live
    // particles.
    sparkle.rateOverTime = 40;
    sparkle.startColor = Color(1.0f, 0.97f, 0.85f, 0.9f);
    // Alpha starts and ends at zero so that sparkles don't pop in or out; one living 2 seconds is
    // at its brightest after 0.4.
    sparkle.colorOverLifetime = {{0, Color(1, 1, 1, 0)}, {0.2f, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    sparkle.sortingOrder = 5;
}

} // namespace cb::bench
