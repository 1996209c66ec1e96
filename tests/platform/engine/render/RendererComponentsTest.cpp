/*
 * Checks the state of render components and of the render system's list without drawing, so no GL
 * context is needed. Each test builds its own TestWorld, adds components to named objects, changes
 * them and reads the results straight back. A recurring rule is the split between shared and own
 * data: asking for an own material or mesh makes a copy, while other users keep the shared one.
 * Warnings are checked by their text in the world's log.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace cb {
namespace {

void expectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::shared_ptr<Mesh> unitQuad() {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->submeshes = {{0, 1, 2, 0, 2, 3}};
    // At full weight, 100, this shape moves each of the four vertices by 1 along z; a weight of 50
    // moves them by 0.5.
    m->blendShapes.push_back({"Push", std::vector<Vec3>(4, Vec3(0, 0, 1)), {}});
    m->recalculateBounds();
    return m;
}

TEST(RendererMaterials, InstanceOnFirstUseLeavesTheSharedMaterialAlone) {
    TestWorld world;
    auto shared = std::make_shared<Material>("Plastic");
    auto& a = world.createObject("A").addComponent<MeshRenderer>();
    auto& b = world.createObject("B").addComponent<MeshRenderer>();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    a.material().setColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(&a.material(), a.sharedMaterial().get()); // the same instance every time
    // The instance takes the place of the shared material in the renderer's slot, so
    // sharedMaterial() now returns the instance as well.
    EXPECT_NE(a.sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(b.sharedMaterial(), shared);
    // Assigning a shared material again drops the instance.
    a.setSharedMaterial(shared);
    EXPECT_EQ(a.sharedMaterial(), shared);
    // materials() instantiates every slot; a renderer without materials gets a default.
    b.setSharedMaterials({shared, shared});
    const auto& own = b.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    // Both slots held the same material, yet each gets its own copy, so changing one slot does not
    // change the other.
    EXPECT_NE(own[0], own[1]);
    auto& c = world.createObject("C").addComponent<SpriteRenderer>();
    // The first material() call fills the empty renderer with a white default, which is then
    // counted as its one shared material.
    EXPECT_EQ(c.material().color(), Color(1, 1, 1, 1));
    EXPECT_EQ(c.sharedMaterials().size(), 1u);
}

TEST(RendererBounds, FollowTheTransformPivotAndFlip) {
    TestWorld world;
    auto& sprite = world.createObject("S").addComponent<SpriteRenderer>();
    auto image = std::make_shared<Image>(200, 100);
    auto s = std::make_shared<Sprite>();
    s->image = image;
    s->pivot = {0.0f, 0.0f};
    sprite.sprite = s; // 2 x 1 units from the pivot
    sprite.transform().setPosition(Vec3(1, 1, 0));
    sprite.transform().setLocalScale(Vec3(2, 2, 2));
    // The pivot is the image's lower corner and sits at (1, 1). Scale 2 turns 2 x 1 units into 4 x
    // 2, so the far corner is (1 + 4, 1 + 2) = (5, 3).
    expectVec(sprite.bounds().min, {1, 1, 0});
    expectVec(sprite.bounds().max, {5, 3, 0});
    // The flip mirrors around the pivot, not the middle of the picture: x from 1 to 5 becomes 1 -
    // 4 = -3 to 1.
    sprite.flipX = true;
    expectVec(sprite.bounds().min, {-3, 1, 0});
    expectVec(sprite.bounds().max, {1, 3, 0});

    auto& filter = world.createObject("M").addComponent<MeshFilter>();
    auto& mesh = filter.gameObject().addComponent<MeshRenderer>();
    const MeshPtr quad = unitQuad();
    filter.sharedMesh = quad;
    mesh.transform().setEulerAngles(Vec3(0, 90, 0)); // the quad turns into the YZ plane
    expectVec(mesh.bounds().min, {0, -0.5f, -0.5f});
    expectVec(mesh.bounds().max, {0, 0.5f, 0.5f});
    // Edited vertices show at once, even without recalculateBounds.
    quad->positions[0] = Vec3(-2, -0.5f, 0);
    // Positions are written directly, so markChanged has to announce the edit. The turn by 90
    // degrees takes x = -2 to z = 2, which becomes the new maximum.
    quad->markChanged();
    expectVec(mesh.bounds().max, {0, 0.5f, 2.0f});

    auto& line = world.createObject("L").addComponent<LineRenderer>();
    line.width = 0.2f;
    line.setPositions({{0, 0, 0}, {3, 1, 0}});
    // Half the width, 0.1, is added on every side of the points, z included: the end at (3, 1, 0)
    // gives (3.1, 1.1, 0.1).
    expectVec(line.bounds().min, {-0.1f, -0.1f, -0.1f});
    expectVec(line.bounds().max, {3.1f, 1.1f, 0.1f});
}

TEST(SkinnedMeshRenderer, WeightsAreClampedPerRendererAndMoveTheMesh) {
    TestWorld world;
    const auto shared = unitQuad();
    auto& a = world.createObject("A").addComponent<SkinnedMeshRenderer>();
    auto& b = world.createObject("B").addComponent<SkinnedMeshRenderer>();
    a.sharedMesh = shared;
    b.sharedMesh = shared;
    // With no weight set, the renderer hands out the shared mesh itself instead of a copy.
    EXPECT_EQ(a.currentMesh(), shared.get());
    // Weights are kept within 0 to 100, so 150 is stored as 100.
    a.setBlendShapeWeight(0, 150.0f);
    EXPECT_EQ(a.getBlendShapeWeight(0), 100.0f);
    a.setBlendShapeWeight(0, 50.0f);
    // 50 of 100 applies half of the push, so z goes from 0 to 0.5. The result lives in a mesh of
    // this renderer: b and the shared vertices stay as they were.
    expectVec(a.currentMesh()->positions[0], {-0.5f, -0.5f, 0.5f});
    expectVec(a.bounds().max, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(b.currentMesh(), shared.get());
    EXPECT_EQ(shared->positions[0], Vec3(-0.5f, -0.5f, 0));
    // The negative weight becomes 0, no shape is active any more, and the shared mesh is used
    // again.
    a.setBlendShapeWeight(0, -5.0f);
    EXPECT_EQ(a.currentMesh(), shared.get());
    // A shape that is not there: ignored, said once.
    a.setBlendShapeWeight(3, 10.0f);
    // Index 4 is also missing but adds no log line, so the warning is limited per renderer and not
    // per index.
    a.setBlendShapeWeight(4, 10.0f);
    EXPECT_EQ(a.getBlendShapeWeight(3), 0.0f);
    EXPECT_EQ(world.logCount("SkinnedMeshRenderer on A: no blend shape 3"), 1u);
    EXPECT_FALSE(world.logged("SkinnedMeshRenderer on A: no blend shape 4"));
}

TEST(SkinnedMeshRenderer, BlendFollowsEditsOfTheSharedMesh) {
    TestWorld world;
    const auto shared = unitQuad();
    auto& r = world.createObject("R").addComponent<SkinnedMeshRenderer>();
    r.sharedMesh = shared;
    r.setBlendShapeWeight(0, 100.0f);
    expectVec(r.currentMesh()->positions[1], {-0.5f, 0.5f, 1.0f});
    shared->positions[1] = Vec3(-0.5f, 2.0f, 0);
    // After this call the next currentMesh() must blend again from the edited vertex: y is the new
    // 2 and the push still adds 1 to z.
    shared->markChanged();
    expectVec(r.currentMesh()->positions[1], {-0.5f, 2.0f, 1.0f});
}

TEST(LineRenderer, PositionsAreCheckedAndLocalPointsFollowTheObject) {
    TestWorld world;
    auto& line = world.createObject("Aim").addComponent<LineRenderer>();
    line.setPositionCount(2);
    line.setPosition(1, Vec3(0, 2, 0));
    // With a count of 2 the valid indices are 0 and 1. Writing index 2 is logged and dropped, and
    // reading a missing index returns the zero vector.
    line.setPosition(2, Vec3(1, 1, 1));
    EXPECT_EQ(line.getPosition(1), Vec3(0, 2, 0));
    EXPECT_EQ(line.getPosition(5), Vec3(0));
    EXPECT_TRUE(world.logged("LineRenderer on Aim: no position 2 of 2"));
    line.useWorldSpace = false;
    line.transform().setPosition(Vec3(10, 0, 0));
    // Point 0 was not set and counts as the origin, so both points have local x = 0 and the centre
    // follows the object to x = 10.
    EXPECT_NEAR(line.bounds().center().x, 10.0f, 1e-4f);
}

TEST(MeshFilter, OwnCopyIsMadeOnceAndLeavesTheSharedMesh) {
    TestWorld world;
    auto& filter = world.createObject("F").addComponent<MeshFilter>();
    const auto shared = unitQuad();
    shared->name = "Quad";
    filter.sharedMesh = shared;
    // The first call copies the shared mesh, names the copy and stores it back in sharedMesh;
    // later calls find that copy and return it.
    const MeshPtr own = filter.mesh();
    own->positions[0] = Vec3(9);
    EXPECT_EQ(shared->positions[0], Vec3(-0.5f, -0.5f, 0));
    EXPECT_EQ(own->name, "Quad Instance");
    EXPECT_EQ(filter.mesh(), own);
    EXPECT_EQ(filter.sharedMesh, own);
    filter.sharedMesh = shared;
    // Reassigning the shared mesh forgets the copy, so a new one is made. The old one is still
    // held by own, so the two addresses cannot coincide.
    EXPECT_NE(filter.mesh(), own);
}

TEST(RenderSystem, HoldsExactlyTheActiveEnabledRenderers) {
    TestWorld world;
    auto& a = world.createObject("A").addComponent<SpriteRenderer>();
    auto& b = world.createObject("B").addComponent<LineRenderer>();
    RenderSystem& system = world.system<RenderSystem>();
    // Comparing whole vectors also fixes the order, here that of creation.
    EXPECT_EQ(system.renderers(), (std::vector<Renderer*>{&a, &b}));
    a.gameObject().setActive(false);
    // Deactivating the object and disabling the component are separate ways out of the list; both
    // take effect without a step.
    b.setEnabled(false);
    EXPECT_TRUE(system.renderers().empty());
    a.gameObject().setActive(true);
    b.setEnabled(true);
    EXPECT_EQ(system.renderers().size(), 2u);
    // The reference a dangles from here on, so the list must already have let go of its pointer.
    world.destroyImmediate(a.gameObject());
    EXPECT_EQ(system.renderers(), (std::vector<Renderer*>{&b}));
    world.step();
    // Without a device nothing is drawn, and asking for a picture says so.
    EXPECT_FALSE(system.saveScreenshot("never.png"));
    EXPECT_TRUE(world.logged("screenshot never.png: no renderer attached"));
}

TEST(RenderSystem, EachSceneStartsWithTheDefaultLightUnlessItSetsItsOwn) {
    TestWorld world;
    // The default light must be in place before a scene's setup function runs, or the 0.2 set here
    // would be lost. Scene 1 sets nothing and must not inherit it.
    world.addScene("Dim", [](World& w) { w.system<RenderSystem>().light().intensity = 0.2f; });
    world.addScene("Plain", [](World&) {});
    world.openScene(0);
    EXPECT_EQ(world.system<RenderSystem>().light().intensity, 0.2f);
    world.openScene(1);
    EXPECT_EQ(world.system<RenderSystem>().light().intensity, LightSetup{}.intensity);
}

} // namespace
} // namespace cb
