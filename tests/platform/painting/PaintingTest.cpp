#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/painting.h"

using namespace cb;

namespace {

constexpr int kTexels = 64;

// A 4 x 4 quad at z = 0 facing the camera, u along +x and v along +y from its lower-left
// corner, with a white canvas of 64 x 64 texels; an orthographic camera shows the square
// -5..5 on a 100 x 100 screen, so one world unit is ten points.
class PaintedQuad : public ::testing::Test {
protected:
    TestWorld world{WorldOptions{.screenSize = {100, 100}}};
    PaintCanvas* canvas = nullptr;
    ChannelCounter* counter = nullptr;
    SpherePainter* finger = nullptr;

    void SetUp() override {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        Camera& camera = cam.addComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;

        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
        mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->submeshes = {{0, 2, 1, 0, 3, 2}};
        world.buildScope([&] {
            GameObject& quad = world.createObject("Quad");
            quad.addComponent<MeshFilter>().sharedMesh = mesh;
            quad.addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>());
            quad.addComponent<BoxCollider>().setSize({4, 4, 0.02f});
            canvas = &quad.addComponent<PaintCanvas>();
            canvas->startImage = std::make_shared<Image>(kTexels, kTexels, Color(1, 1, 1, 1));
            counter = &quad.addComponent<ChannelCounter>();
            GameObject& hand = world.createObject("Finger");
            finger = &hand.addComponent<SpherePainter>();
            finger->hitMethod = PaintHitMethod::PointerRay;
            finger->color = Color(0, 0, 0, 1);
            finger->radius = 0.25f;
            finger->hardness = 1;
            finger->mode = PaintMode::Erase;
        });
        world.step();
    }

    static Vec2 screenOf(Vec2 worldPoint) { return worldPoint * 10.0f + Vec2(50); }
    static IVec2 texelOf(Vec2 worldPoint) { return IVec2((worldPoint + Vec2(2)) / 4.0f * float(kTexels)); }
    float alphaAt(Vec2 worldPoint) const {
        const IVec2 t = texelOf(worldPoint);
        return canvas->image()->pixel(t.x, t.y).a;
    }
    // Texels whose channel (0 red .. 3 alpha) stands above one half, counted afresh.
    int recount(size_t channel) const {
        int found = 0;
        const std::vector<uint8_t>& bytes = canvas->image()->bytes();
        for (size_t i = channel; i < bytes.size(); i += 4) found += bytes[i] / 255.0f > 0.5f;
        return found;
    }
    void drag(std::initializer_list<Vec2> worldPoints) {
        bool first = true;
        for (Vec2 p : worldPoints) {
            if (first) world.input().pointerDown(screenOf(p));
            else world.input().pointerMove(screenOf(p));
            first = false;
            world.step();
        }
        world.input().pointerUp(screenOf(*std::prev(worldPoints.end())));
        world.step();
    }
};

TEST_F(PaintedQuad, AStampLandsOnTheTexelOfTheHitsTextureCoordinates) {
    drag({{1.0f, -1.0f}}); // uv (0.75, 0.25)
    EXPECT_LT(alphaAt({1.0f, -1.0f}), 0.01f);
    EXPECT_LT(alphaAt({1.2f, -1.0f}), 0.01f); // inside the radius of 0.25
    EXPECT_EQ(alphaAt({1.5f, -1.0f}), 1.0f);  // outside it
    EXPECT_EQ(alphaAt({-1.0f, 1.0f}), 1.0f);  // the mirrored place: u and v run the right way
}

TEST_F(PaintedQuad, AFastStrokeStaysContinuousBetweenFrames) {
    drag({{-1.8f, 0.0f}, {1.8f, 0.0f}}); // 3.6 units, 14 radii, in one frame
    for (float x = -1.8f; x <= 1.8f; x += 0.05f) EXPECT_LT(alphaAt({x, 0.0f}), 0.01f) << "at x " << x;
    EXPECT_EQ(alphaAt({0.0f, 0.5f}), 1.0f);
}

TEST_F(PaintedQuad, ClearAllBringsBackTheStartImageAndItsCount) {
    drag({{-1, -1}, {1, 1}, {1, -1}});
    ASSERT_NE(canvas->image()->bytes(), canvas->startImage->bytes());
    GameObject& button = world.createObject("Water Button");
    button.addComponent<ClearAllButton>().ClearAll();
    EXPECT_EQ(canvas->image()->bytes(), canvas->startImage->bytes());
    EXPECT_EQ(counter->countA(), kTexels * kTexels);
}

TEST_F(PaintedQuad, TheCounterKeptStampByStampMatchesAFullRecount) {
    EXPECT_EQ(counter->countA(), kTexels * kTexels);
    finger->hardness = 0.3f; // soft edges leave texels on both sides of one half
    drag({{-1.9f, -1.9f}, {0.3f, 1.2f}, {1.9f, -0.4f}});
    finger->mode = PaintMode::Reveal; // the start image comes back under part of the stroke
    drag({{0.3f, 1.9f}, {0.3f, -1.9f}});
    finger->mode = PaintMode::Paint;
    finger->color = Color(0.2f, 0.9f, 0.4f, 1);
    drag({{-1.9f, 1.0f}, {1.9f, 1.0f}});
    EXPECT_LT(counter->countA(), kTexels * kTexels);
    EXPECT_EQ(counter->countR(), recount(0));
    EXPECT_EQ(counter->countG(), recount(1));
    EXPECT_EQ(counter->countB(), recount(2));
    EXPECT_EQ(counter->countA(), recount(3));
}

TEST_F(PaintedQuad, AContactPointPaintsOnlyWhileItIsLoweredOntoTheSurface) {
    GameObject& pen = world.createObject("Pen");
    pen.transform().setEulerAngles({-90, 0, 0}); // its -Y axis points along +Z, into the quad
    SpherePainter& tip = pen.addComponent<SpherePainter>();
    tip.radius = 0.2f;
    tip.mode = PaintMode::Erase;
    tip.probe = 0.3f;
    pen.transform().setPosition({-1, 0, -1.0f}); // a unit above the surface: too far
    world.step();
    EXPECT_EQ(alphaAt({-1, 0}), 1.0f);
    pen.transform().setPosition({-1, 0, -0.1f}); // touching
    world.step();
    EXPECT_LT(alphaAt({-1, 0}), 0.01f);
}

} // namespace
