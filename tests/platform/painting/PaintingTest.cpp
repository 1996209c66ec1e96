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
    Vec2 half{2, 2}; // half the quad's size: its texture is stretched where the two differ

    void SetUp() override {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        Camera& camera = cam.addComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;

        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
        mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->submeshes = {{0, 2, 1, 0, 3, 2}};
        world.buildScope([&] {
            GameObject& quad = world.createObject("Quad");
            quad.addComponent<MeshFilter>().sharedMesh = mesh;
            quad.addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>());
            quad.addComponent<BoxCollider>().setSize({2 * half.x, 2 * half.y, 0.02f});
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
    IVec2 texelOf(Vec2 worldPoint) const { return IVec2((worldPoint + half) / (2.0f * half) * float(kTexels)); }
    float alphaAt(Vec2 worldPoint) const { return pixelAt(worldPoint).a; }
    Color pixelAt(Vec2 worldPoint) const {
        const IVec2 t = texelOf(worldPoint);
        return canvas->image()->pixel(t.x, t.y);
    }
    float heightAt(Vec2 worldPoint) const { return canvas->reliefAt(texelOf(worldPoint)); }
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
    finger->mode = PaintMode::Dig; // shades the texels around the groove too
    drag({{-1.9f, -1.2f}, {1.9f, 0.6f}});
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

// The same finger over a quad twice as wide as it is tall, its texture stretched to fit.
class StretchedQuad : public PaintedQuad {
protected:
    void SetUp() override {
        half = {2, 1};
        PaintedQuad::SetUp();
    }
};

TEST_F(StretchedQuad, ARoundBrushPaintsARoundStampWhereTheTextureIsStretched) {
    drag({{0, 0}});
    for (const Vec2 direction : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        EXPECT_LT(alphaAt(direction * 0.2f), 0.01f) << "inside the radius of 0.25 towards " << direction.x << ", " << direction.y;
        EXPECT_EQ(alphaAt(direction * 0.32f), 1.0f) << "outside it towards " << direction.x << ", " << direction.y;
    }
}

// A groove dug along x at y = 0; the light falls from the upper left, so of its two walls the
// lower one (facing up, towards the light) is lit and the upper one shadowed.
class DugGroove : public PaintedQuad {
protected:
    Color start{1, 1, 1, 1};
    void SetUp() override {
        PaintedQuad::SetUp();
        finger->mode = PaintMode::Dig;
        finger->color = Color(0.5f, 0.4f, 0.3f, 0.6f);
        finger->radius = 0.4f;
        canvas->startImage = std::make_shared<Image>(kTexels, kTexels, Color(0.6f, 0.6f, 0.6f, 1));
        canvas->clear();
        start = pixelAt({0, 0});
    }
    static float brightness(Color c) { return c.r + c.g + c.b; }
};

TEST_F(DugGroove, HasADarkerFloorAShadowedUpperWallALitLowerWallAndALipAlongItsSides) {
    drag({{-1.5f, 0}, {1.5f, 0}});
    const float depth = finger->radius * finger->strength * 0.5f;
    EXPECT_NEAR(heightAt({0, 0}), -depth, depth * 0.1f) << "dug to its depth at the middle";
    EXPECT_GT(heightAt({0, 0.33f}), 0) << "a lip of pushed-up sand beside it";
    EXPECT_EQ(heightAt({0, 0.6f}), 0) << "untouched beyond the radius";
    EXPECT_LT(brightness(pixelAt({0, 0})), brightness(start) - 0.1f) << "the floor";
    const float upper = brightness(pixelAt({0, 0.15f})), lower = brightness(pixelAt({0, -0.15f}));
    EXPECT_LT(upper, brightness(start) - 0.2f) << "the upper wall, away from the light";
    EXPECT_GT(lower, brightness(start) + 0.08f) << "the lower wall, facing the light";
    EXPECT_GT(lower, upper + 0.4f) << "the walls in light and shadow";
    EXPECT_EQ(pixelAt({0, 0.6f}), start) << "the sand beyond the lip";
}

TEST_F(DugGroove, DrawingTheSameLineAgainDigsNoDeeperAndAWashSmoothsItAway) {
    drag({{-1.5f, 0}, {1.5f, 0}});
    const std::vector<uint8_t> once = canvas->image()->bytes();
    const float depth = heightAt({0.3f, 0});
    drag({{-1.5f, 0}, {1.5f, 0}});
    EXPECT_EQ(heightAt({0.3f, 0}), depth);
    EXPECT_EQ(canvas->image()->bytes(), once);
    canvas->clear();
    EXPECT_EQ(heightAt({0.3f, 0}), 0);
    EXPECT_EQ(canvas->image()->bytes(), canvas->startImage->bytes());
}

} // namespace
