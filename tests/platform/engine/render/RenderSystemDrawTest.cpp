/*
 * Draws small scenes through a headless GL context and checks single pixels of the screenshots.
 * The fixture builds a world with one orthographic main camera and attaches its render system to
 * the context; if no context can be made, the test is skipped. Tests add components, step the
 * world so that a frame is drawn, then read pixels back, either from a kept screenshot or through
 * pixelAfterFrame, which does both steps. Colours are compared with a tolerance.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/TempFolder.h"

namespace cb {
namespace {

const Color kSky(0.2f, 0.4f, 0.6f, 1.0f);

std::shared_ptr<Mesh> facingQuad(float half) {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    m->normals.assign(4, Vec3(0, 0, -1));
    m->submeshes = {{0, 1, 2, 0, 2, 3}};
    m->recalculateBounds();
    return m;
}

std::shared_ptr<Sprite> solidSprite(int pixels) {
    auto s = std::make_shared<Sprite>();
    s->image = std::make_shared<Image>(pixels, pixels, Color(1, 1, 1, 1));
    s->pixelsPerUnit = float(pixels); // one world unit
    return s;
}

// Compares red, green and blue only; alpha is ignored. The default tolerance of 0.03 is between 7
// and 8 steps of an 8-bit channel.
bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A 64 x 64 world seen by an orthographic main camera two units tall: one unit is 32 pixels.
class RenderSystemDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = GlContext::createHeadless();
        // Skipping returns from SetUp at once, and the test body does not run. TearDown still
        // does, with both pointers null, which reset accepts.
        if (!context_) GTEST_SKIP() << "no GL context here (set SDL_VIDEODRIVER=offscreen)";
        world_ = std::make_unique<TestWorld>(WorldOptions{{64, 64}, 1, "", true});
        GameObject& cam = world_->createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition(Vec3(0, 0, -10));
        Camera& camera = cam.addComponent<Camera>();
        camera.orthographic = true;
        // This is half the visible height, so 2 units span 64 pixels. With the camera at x = 0,
        // world x maps to column 32 + 32x: -0.5 lands on 16 and 0.5 on 48, the columns sampled
        // below.
        camera.orthographicSize = 1.0f;
        camera.backgroundColor = kSky;
        ASSERT_TRUE(system().attach(*context_, RenderSettings{{1, 1}, 0}));
    }
    void TearDown() override {
        // The render system was attached to the context by reference, so the world that owns the
        // system goes first.
        world_.reset();
        context_.reset();
    }
    RenderSystem& system() { return world_->system<RenderSystem>(); }
    Color pixelAfterFrame(int x, int y) {
        world_->step();
        return system().screenshot().pixel(x, y);
    }

    std::unique_ptr<GlContext> context_;
    std::unique_ptr<TestWorld> world_;
};

TEST_F(RenderSystemDrawTest, DrawsActiveRenderersThroughTheMainCamera) {
    auto& sprite = world_->createObject("Dot").addComponent<SpriteRenderer>();
    sprite.sprite = solidSprite(8);
    sprite.color = Color(1, 0, 0, 1);
    sprite.transform().setPosition(Vec3(-0.5f, 0, 0));
    GameObject& block = world_->createObject("Block");
    block.addComponent<MeshFilter>().sharedMesh = facingQuad(0.25f);
    auto& mesh = block.addComponent<MeshRenderer>();
    mesh.setSharedMaterial(std::make_shared<Material>("Flat", ShaderKind::Unlit));
    mesh.material().setColor(Color(0, 0, 1, 1));
    block.transform().setPosition(Vec3(0.5f, 0, 0));
    world_->step();
    const Image frame = system().screenshot();
    ASSERT_EQ(frame.width(), 64);
    EXPECT_TRUE(near(frame.pixel(16, 32), Color(1, 0, 0)));
    EXPECT_TRUE(near(frame.pixel(48, 32), Color(0, 0, 1)));
    // Row 60 lies 28 pixels from the centre, beyond the 8 pixels the block reaches, so the
    // camera's background must show here.
    EXPECT_TRUE(near(frame.pixel(32, 60), kSky));
    // The object is only deactivated, so the reference stays valid. The next frame must show sky
    // where the red sprite was.
    sprite.gameObject().setActive(false);
    EXPECT_TRUE(near(pixelAfterFrame(16, 32), kSky));
}

TEST_F(RenderSystemDrawTest, MaterialInstanceRecoloursOnlyItsRenderer) {
    auto shared = std::make_shared<Material>("Shared", ShaderKind::Unlit);
    shared->setColor(Color(0, 1, 0, 1));
    for (float x : {-0.5f, 0.5f}) {
        GameObject& o = world_->createObject("Piece");
        o.addComponent<MeshFilter>().sharedMesh = facingQuad(0.25f);
        o.addComponent<MeshRenderer>().setSharedMaterial(shared);
        o.transform().setPosition(Vec3(x, 0, 0));
    }
    // Both objects are called "Piece", and the checks below expect find to return the first one
    // created, at x = -0.5. Its material() call makes a private instance, so column 16 turns
    // yellow while column 48 keeps the shared green.
    world_->find("Piece")->getComponent<MeshRenderer>()->material().setColor(Color(1, 1, 0, 1));
    world_->step();
    const Image frame = system().screenshot();
    EXPECT_TRUE(near(frame.pixel(16, 32), Color(1, 1, 0)));
    EXPECT_TRUE(near(frame.pixel(48, 32), Color(0, 1, 0)));
}

TEST_F(RenderSystemDrawTest, OverlaysDrawOnTopAndScreenshotsAreTakenWhenAsked) {
    auto& sprite = world_->createObject("Under").addComponent<SpriteRenderer>();
    sprite.sprite = solidSprite(4);
    // Doubling a one-unit sprite fills the whole 2 x 2 unit view, so a pixel not covered by the
    // overlay must be white.
    sprite.transform().setLocalScale(Vec3(2));
    const auto overlay = system().addOverlay([](RenderDevice& d) {
        // The first rectangle is in pixels: 32 of 64 columns at full height, so the left half
        // turns black and column 48 stays white.
        d.submitScreenQuad({0, 0, 32, 64}, {0, 0, 1, 1}, {}, Color(0, 0, 0, 1));
    });
    const test::TempFolder folder;
    const std::string path = folder.file("render-system-shot.png");
    system().requestScreenshot(path);
    world_->step();
    // The request is made before the step that draws the frame, and the file is looked for only
    // after finishScreenshots has reported success.
    EXPECT_TRUE(system().finishScreenshots());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    if (file) std::fclose(file);
    const Image frame = system().screenshot();
    EXPECT_TRUE(near(frame.pixel(16, 32), Color(0, 0, 0)));
    EXPECT_TRUE(near(frame.pixel(48, 32), Color(1, 1, 1)));
    system().removeOverlay(overlay);
    EXPECT_TRUE(near(pixelAfterFrame(16, 32), Color(1, 1, 1)));
}

TEST_F(RenderSystemDrawTest, ParticlesFadeThroughTheirColourOverLifetime) {
    auto& p = world_->createObject("Sparks").addComponent<ParticleSystem>();
    // Stopping first and setting rate, speed and radius to zero leaves emit(1) as the only source:
    // one particle resting at the origin. At 1.5 units it is 48 pixels wide and covers the sampled
    // centre.
    p.stop(true);
    p.rateOverTime = 0;
    p.startSpeed = 0;
    p.shapeRadius = 0;
    p.startSize = 1.5f;
    p.startLifetime = 1.0f;
    p.sprite = solidSprite(4);
    p.colorOverLifetime = {{0.0f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 0, 1, 1)}};
    p.emit(1);
    p.play();
    EXPECT_GT(pixelAfterFrame(32, 32).r, 0.9f);
    world_->setFrameSeconds(0.25); // two frames later the particle is half-way through its life
    world_->step();
    const Color middle = pixelAfterFrame(32, 32);
    // Half-way from red to blue gives 0.5 in both channels. The tolerance of 0.1 also absorbs
    // whatever age the particle gained in the first frame.
    EXPECT_NEAR(middle.r, 0.5f, 0.1f);
    EXPECT_NEAR(middle.b, 0.5f, 0.1f);
}

TEST_F(RenderSystemDrawTest, WithoutACameraTheSceneIsNotDrawnButOverlaysAre) {
    auto& sprite = world_->createObject("Dot").addComponent<SpriteRenderer>();
    sprite.sprite = solidSprite(8);
    world_->find("Main Camera")->setActive(false);
    system().addOverlay([](RenderDevice& d) { d.submitScreenQuad({0, 0, 8, 8}, {0, 0, 1, 1}, {}, Color(1, 1, 1, 1)); });
    world_->step();
    const Image frame = system().screenshot();
    // The sky colour belongs to the camera, so without one the frame is black, and the white
    // sprite at the centre is missing too.
    EXPECT_TRUE(near(frame.pixel(32, 32), Color(0, 0, 0)));
    EXPECT_TRUE(near(frame.pixel(4, 4), Color(1, 1, 1)));
}

} // namespace
} // namespace cb
