/*
 * Renders small scenes into an off-screen 64 by 64 target and checks single pixels of the
 * screenshot. The fixture creates a context for the API under test and a device on top of it; the
 * draw helper then runs one full frame around a callback that submits the scene. Expected pixels
 * follow from the camera scale of 32 pixels per world unit, so a one-unit shape at the origin
 * covers columns 16 to 47. Other tests cover what the device does with textures, meshes and atlas
 * pages that are changed or destroyed between frames.
 */
#include "platform/engine/render/RenderDevice.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stb_image.h>
#include <vector>

#include "platform/engine/base/Log.h"

#include "tests/support/TempFolder.h"

namespace cb {
namespace {

constexpr int kSize = 64;
// Three different channel values, so that swapped colour channels would show up as well as missing
// drawing.
const Color kClear(0.1f, 0.2f, 0.3f, 1.0f);

// Orthographic, 2 world units across the 64-pixel target: one unit is 32 pixels and the
// origin lands on pixel (32, 32).
CameraView frontCamera() {
    CameraView camera = CameraView::orthographic(Vec3(0, 0, -10), Quat(1, 0, 0, 0), 1.0f, 1.0f, 0.1f, 100.0f);
    camera.clearColor = kClear;
    return camera;
}

// A square in the z = 0 plane facing the camera (clockwise as seen from it), normal -Z.
std::shared_ptr<Mesh> squareMesh(float half, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    mesh->normals.assign(4, Vec3(0, 0, -1));
    mesh->colors.assign(4, color);
    mesh->submeshes = {{0, 1, 2, 0, 2, 3}};
    // The arrays are filled in directly, so the mesh has to be told that its contents changed
    // before the device uses it.
    mesh->markChanged();
    return mesh;
}

// The tolerance of 0.03 is roughly 8 steps of an 8-bit channel, enough for rounding differences
// between drivers. Alpha is not compared.
void expectColor(const Image& image, int x, int y, Color expected, float tolerance = 0.03f) {
    const Color c = image.pixel(x, y);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "at " << x << "," << y;
}

float brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

// Every case runs on a desktop GL 3.3 core context and on a GLES 3 one, so the shaders
// stay portable to phones.
class RenderDeviceTest : public ::testing::TestWithParam<GlApi> {
protected:
    void SetUp() override {
        context_ = GlContext::createHeadless(GetParam());
        // Machines without a usable context skip the test instead of failing it.
        if (!context_) GTEST_SKIP() << "no GL context here (set SDL_VIDEODRIVER=offscreen)";
        // Asking for one API may still yield a context of the other kind, which would quietly run
        // the same case twice.
        if (context_->gles() != (GetParam() == GlApi::Gles)) GTEST_SKIP() << "this driver offers no such context";
        device_ = std::make_unique<RenderDevice>(*context_, RenderSettings{{kSize, kSize}, 4});
        ASSERT_TRUE(device_->ready());
    }
    void TearDown() override {
        // The device was built on the context and has to release its GL objects while that context
        // still exists, so it goes first.
        device_.reset();
        context_.reset();
    }

    RenderDevice& device() { return *device_; }
    // Submissions count only between beginFrame and endFrame, so the callback runs there and the
    // pixels are read after the frame has ended.
    Image draw(const std::function<void(RenderDevice&)>& submit, LightSetup light = {}) {
        device().beginFrame(frontCamera(), light);
        submit(device());
        device().endFrame();
        return device().screenshot();
    }

    // Declared before the device so that, as members are destroyed in reverse order, the context
    // outlives it here too.
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<RenderDevice> device_;
};

INSTANTIATE_TEST_SUITE_P(Apis, RenderDeviceTest, ::testing::Values(GlApi::Desktop, GlApi::Gles),
                         [](const auto& api) { return api.param == GlApi::Gles ? "Gles" : "Desktop"; });

TEST_P(RenderDeviceTest, ClearsToTheCameraColourAndDrawsATintedSprite) {
    SpriteDraw sprite;
    sprite.size = {1.0f, 1.0f}; // 32 pixels around the centre
    sprite.color = Color(1.0f, 0.5f, 0.0f, 1.0f);
    const Image image = draw([&](RenderDevice& d) { d.submitSprite(sprite); });
    ASSERT_EQ(image.width(), kSize);
    expectColor(image, 2, 2, kClear);
    expectColor(image, 32, 32, Color(1.0f, 0.5f, 0.0f));
    // Columns 20 and 12 lie on either side of the sprite's left edge at 16.
    expectColor(image, 20, 32, Color(1.0f, 0.5f, 0.0f));
    expectColor(image, 12, 32, kClear);
    EXPECT_EQ(image.pixel(2, 2).a, 1.0f);
}

TEST_P(RenderDeviceTest, SpriteShowsItsRegionAndFlips) {
    // Left half red, right half blue; the sprite uses the whole image.
    auto picture = std::make_shared<Image>(8, 4, Color(1, 0, 0, 1));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) picture->setPixel(x, y, Color(0, 0, 1, 1));
    Sprite sprite;
    sprite.image = picture;
    // At 32 pixels per unit the picture fills all 64 columns, with the change from red to blue at
    // column 32.
    sprite.pixelsPerUnit = 4.0f; // 2 x 1 world units
    const Image plain = draw([&](RenderDevice& d) { d.submitSprite(sprite, Mat4(1.0f), Color()); });
    expectColor(plain, 12, 32, Color(1, 0, 0));
    expectColor(plain, 52, 32, Color(0, 0, 1));
    const Image flipped = draw([&](RenderDevice& d) { d.submitSprite(sprite, Mat4(1.0f), Color(), true); });
    expectColor(flipped, 12, 32, Color(0, 0, 1));
    expectColor(flipped, 52, 32, Color(1, 0, 0));
    // A region: only the blue half, one world unit wide.
    sprite.region = {4, 0, 4, 4};
    const Image region = draw([&](RenderDevice& d) { d.submitSprite(sprite, Mat4(1.0f), Color()); });
    expectColor(region, 24, 32, Color(0, 0, 1));
    expectColor(region, 40, 32, Color(0, 0, 1));
    expectColor(region, 8, 32, kClear);
}

TEST_P(RenderDeviceTest, HigherSortingOrderCoversNearerSpriteAndAlphaBlends) {
    SpriteDraw back;
    back.size = {1.0f, 1.0f};
    back.color = Color(0, 1, 0, 1);
    back.world = glm::translate(Mat4(1.0f), Vec3(0, 0, -5)); // nearer the camera
    SpriteDraw front = back;
    front.world = Mat4(1.0f);
    front.color = Color(1, 0, 0, 0.5f);
    // The higher order must win although this sprite is farther away and is submitted first.
    // Half-transparent red over green then gives (0.5, 0.5, 0); the wrong order would leave pure
    // green.
    front.sortingOrder = 1;
    const Image image = draw([&](RenderDevice& d) {
        d.submitSprite(front);
        d.submitSprite(back);
    });
    expectColor(image, 32, 32, Color(0.5f, 0.5f, 0.0f));
}

TEST_P(RenderDeviceTest, LitMeshFacingTheLightIsBrighterThanOneFacingAway) {
    const auto mesh = squareMesh(0.5f, Color(1, 1, 1, 1));
    Material material("White");
    material.setColor(Color(0.8f, 0.8f, 0.8f, 1));
    LightSetup towards;
    // The face's normal is -Z, so light travelling along +Z meets it head on.
    towards.direction = Vec3(0, 0, 1); // travels from the camera onto the face
    LightSetup away = towards;
    away.direction = Vec3(0, 0, -1);
    // meshFor turns the shared mesh into the device's own id, and both draws go through the same
    // material so that only the light differs.
    auto submit = [&](RenderDevice& d) { d.submitMesh(d.meshFor(mesh), 0, material, Mat4(1.0f)); };
    const Color lit = draw(submit, towards).pixel(32, 32);
    const Color unlit = draw(submit, away).pixel(32, 32);
    EXPECT_GT(brightness(lit), brightness(unlit) + 0.3f);
    // Facing away only ambient remains: dim but not black.
    EXPECT_GT(brightness(unlit), 0.1f);
}

TEST_P(RenderDeviceTest, UnlitMeshShowsMaterialTimesVertexColourAndFollowsMeshChanges) {
    const auto mesh = squareMesh(0.5f, Color(1, 0.5f, 1, 1));
    Material material("Flat", ShaderKind::Unlit);
    material.setColor(Color(0.5f, 1, 1, 1));
    auto submit = [&](RenderDevice& d) { d.submitMesh(d.meshFor(mesh), 0, material, Mat4(1.0f)); };
    // Material and vertex colour multiply per channel: 0.5 * 1, 1 * 0.5 and 1 * 1.
    expectColor(draw(submit), 32, 32, Color(0.5f, 0.5f, 1));
    mesh->colors.assign(4, Color(0, 1, 0, 1));
    // The next meshFor call must pick up the new colours from this mark. Green times the material
    // colour stays pure green, as its green factor is 1.
    mesh->markChanged();
    expectColor(draw(submit), 32, 32, Color(0, 1, 0));
}

TEST_P(RenderDeviceTest, BackFacesAreCulledUnlessDoubleSidedAndMirroringKeepsFronts) {
    const auto front = squareMesh(0.5f, Color(1, 1, 1, 1));
    auto reversed = squareMesh(0.5f, Color(1, 1, 1, 1));
    // Swapping two indices in each triangle reverses the winding, so the camera sees the back of
    // the square.
    reversed->submeshes = {{0, 2, 1, 0, 3, 2}};
    reversed->markChanged();
    Material material("Flat", ShaderKind::Unlit);
    // A negative scale on one axis also reverses the winding on screen. Culling has to allow for
    // that, or mirrored objects would show their insides.
    const Mat4 mirrored = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));
    auto centre = [&](const std::shared_ptr<Mesh>& mesh, const Mat4& world) {
        return draw([&](RenderDevice& d) { d.submitMesh(d.meshFor(mesh), 0, material, world); }).pixel(32, 32);
    };
    EXPECT_EQ(centre(front, Mat4(1.0f)), Color(1, 1, 1, 1));
    EXPECT_EQ(centre(front, mirrored), Color(1, 1, 1, 1));
    EXPECT_NE(centre(reversed, Mat4(1.0f)), Color(1, 1, 1, 1));
    EXPECT_NE(centre(reversed, mirrored), Color(1, 1, 1, 1));
    // With culling off, the reversed square that was missing before must appear.
    material.doubleSided = true;
    EXPECT_EQ(centre(reversed, Mat4(1.0f)), Color(1, 1, 1, 1));
}

TEST_P(RenderDeviceTest, OpaqueMeshHidesASpriteBehindIt) {
    const auto mesh = squareMesh(0.5f, Color(1, 1, 1, 1));
    Material material("Flat", ShaderKind::Unlit);
    SpriteDraw behind;
    behind.size = {2.0f, 2.0f};
    behind.color = Color(1, 0, 0, 1);
    // Farther from the camera than the mesh at z = 0. Blended sprites are drawn after opaque
    // meshes, so only the depth test can keep this one from covering the white square.
    behind.world = glm::translate(Mat4(1.0f), Vec3(0, 0, 1));
    const Image image = draw([&](RenderDevice& d) {
        d.submitSprite(behind);
        d.submitMesh(d.meshFor(mesh), 0, material, Mat4(1.0f));
    });
    expectColor(image, 32, 32, Color(1, 1, 1));
    // The mesh ends at column 16, while the sprite spans the full width and shows beside it.
    expectColor(image, 4, 32, Color(1, 0, 0));
}

TEST_P(RenderDeviceTest, ScreenQuadsDrawLastInPixelsAndClip) {
    SpriteDraw sprite;
    sprite.size = {2.0f, 2.0f};
    sprite.color = Color(0, 1, 0, 1);
    const Image image = draw([&](RenderDevice& d) {
        d.submitScreenQuad({8, 8, 16, 16}, {0, 0, 1, 1}, {}, Color(1, 1, 1, 1));
        // The clip keeps columns 40 to 47 of a quad that would reach to 55, so column 44 is red
        // and column 52 shows the sprite.
        d.submitScreenQuad({40, 8, 16, 16}, {0, 0, 1, 1}, {}, Color(1, 0, 0, 1), Rect{40, 8, 8, 16});
        // Submitted last and covering the whole view, yet it must end up under both screen quads.
        d.submitSprite(sprite);
    });
    expectColor(image, 16, 16, Color(1, 1, 1));
    expectColor(image, 7, 16, Color(0, 1, 0));
    expectColor(image, 44, 16, Color(1, 0, 0));
    expectColor(image, 52, 16, Color(0, 1, 0));
}

// A quad edge halfway across a pixel column covers two of each pixel's four samples: the
// resolved pixel is their mean, not one sample's colour.
TEST_P(RenderDeviceTest, MultisampledEdgesResolveToTheMeanOfTheirSamples) {
    const Image image = draw([](RenderDevice& d) {
        d.submitScreenQuad({8.5f, 8, 16, 16}, {0, 0, 1, 1}, {}, Color(1, 1, 1, 1));
    });
    // For red this is (1 + 0.1) / 2 = 0.55. The quad runs from 8.5 to 24.5, so columns 8 and 24
    // are both half covered.
    const Color half((1.0f + kClear.r) / 2, (1.0f + kClear.g) / 2, (1.0f + kClear.b) / 2);
    expectColor(image, 7, 16, kClear);
    expectColor(image, 8, 16, half);
    expectColor(image, 9, 16, Color(1, 1, 1));
    expectColor(image, 24, 16, half);
    expectColor(image, 25, 16, kClear);
}

TEST_P(RenderDeviceTest, LinesAndParticlesAreDrawn) {
    const std::vector<Vec3> points{{-1, 0, 0}, {1, 0, 0}};
    const std::vector<Vec3> positions{{0.5f, 0.5f, 0}};
    const std::vector<Color> colors{Color(0, 0, 1, 1)};
    const std::vector<float> sizes{0.5f};
    const Image image = draw([&](RenderDevice& d) {
        // A width of 0.25 units is 8 pixels, covering rows 28 to 35, so row 40 is clear of the
        // line.
        d.submitLine(points, 0.25f, Color(1, 1, 0, 1));
        // The particle at (0.5, 0.5) is centred on pixel (48, 48) and 16 pixels wide.
        d.submitParticles(positions, colors, sizes, 0, {});
    });
    expectColor(image, 10, 32, Color(1, 1, 0));
    expectColor(image, 10, 40, kClear);
    expectColor(image, 48, 48, Color(0, 0, 1), 0.1f); // centre of the soft dot
    expectColor(image, 56, 56, kClear, 0.05f);        // its corner is transparent
}

TEST_P(RenderDeviceTest, InvalidMeshDrawsNothingAndSaysSo) {
    auto broken = squareMesh(0.5f, Color());
    // Index 9 points past the four vertices, so the whole mesh must be refused rather than read
    // out of bounds.
    broken->submeshes = {{0, 1, 9}};
    broken->name = "Broken";
    broken->markChanged();
    Material material;
    // Emptied first so that the message found below can only come from this draw.
    debugLog().clear();
    const Image image = draw([&](RenderDevice& d) { d.submitMesh(d.meshFor(broken), 0, material, Mat4(1.0f)); });
    expectColor(image, 32, 32, kClear);
    EXPECT_TRUE(debugLog().contains("mesh Broken: invalid indices or attribute counts, not drawn"));
    // Out-of-range submesh and stale ids are ignored too.
    const MeshId id = device().createMesh(*squareMesh(0.5f, Color()));
    // The id is kept on purpose after its mesh is gone, to be submitted as a stale one.
    device().destroyMesh(id);
    const Image again = draw([&](RenderDevice& d) {
        d.submitMesh(id, 0, material, Mat4(1.0f));
        // The mesh has a single submesh, so index 3 does not exist.
        d.submitMesh(d.meshFor(squareMesh(0.5f, Color())), 3, material, Mat4(1.0f));
    });
    expectColor(again, 32, 32, kClear);
}

TEST_P(RenderDeviceTest, ScreenshotFollowsResizeAndSavesAPng) {
    device().resize({40, 24});
    const Image image = draw([](RenderDevice&) {});
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 24);
    const test::TempFolder folder;
    const std::string path = folder.file("render-device-shot.png");
    ASSERT_TRUE(image.savePng(path));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the layout to red, green, blue, alpha, so entries 0 and 2 are
    // the red and blue of the first pixel.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 24);
    EXPECT_NEAR(pixels[0], 0.1 * 255, 3);
    EXPECT_NEAR(pixels[2], 0.3 * 255, 3);
    // The buffer belongs to stb_image and has to be released through it.
    stbi_image_free(pixels);
}

TEST_P(RenderDeviceTest, SubmissionsOutsideAFrameAreIgnored) {
    // A complete frame first, so that the sprite below arrives after endFrame and not merely
    // before the first beginFrame.
    draw([](RenderDevice&) {});
    SpriteDraw sprite;
    // Large enough to fill the whole target, so a submission that leaked into the next frame would
    // cover the tested pixel.
    sprite.size = {2, 2};
    device().submitSprite(sprite);
    device().beginFrame(frontCamera());
    device().endFrame();
    expectColor(device().screenshot(), 32, 32, kClear);
}

TEST_P(RenderDeviceTest, TexturesUpdateAndDestroyedIdsDrawWhite) {
    const TextureId id = device().createTexture(Image(2, 2, Color(1, 0, 0, 1)));
    ASSERT_TRUE(id);
    EXPECT_EQ(device().textureSize(id), IVec2(2, 2));
    auto quad = [&](RenderDevice& d) { d.submitScreenQuad({0, 0, 64, 64}, {0, 0, 1, 1}, id, Color()); };
    expectColor(draw(quad), 32, 32, Color(1, 0, 0));
    // An update may change the size as well as the pixels, and the id stays valid.
    ASSERT_TRUE(device().updateTexture(id, Image(4, 4, Color(0, 0, 1, 1))));
    expectColor(draw(quad), 32, 32, Color(0, 0, 1));
    device().destroyTexture(id);
    EXPECT_FALSE(device().updateTexture(id, Image(1, 1)));
    // The quad is still drawn with the dead id, but untextured, so only its white tint is seen.
    expectColor(draw(quad), 32, 32, Color(1, 1, 1));
}

TEST_P(RenderDeviceTest, SmallSpriteImagesShareAnAtlasWithoutBleeding) {
    // Two small images next to each other in the atlas, one large one on its own.
    auto blue = std::make_shared<Sprite>();
    blue->image = std::make_shared<Image>(4, 4, Color(0, 0, 1, 1));
    blue->pixelsPerUnit = 4.0f; // one unit: each texel 8 pixels wide
    // Copies the scale along with the rest; the image is then replaced, so each sprite owns
    // separate pixels.
    auto red = std::make_shared<Sprite>(*blue);
    red->image = std::make_shared<Image>(4, 4, Color(1, 0, 0, 1));
    auto large = std::make_shared<Sprite>(*blue);
    large->image = std::make_shared<Image>(300, 300, Color(0, 1, 0, 1));
    large->pixelsPerUnit = 600.0f;
    const Mat4 far = glm::translate(Mat4(1.0f), Vec3(5, 0, 0)); // off screen
    const Mat4 tiny = glm::scale(Mat4(1.0f), Vec3(0.125f));     // 4 pixels: a small mip level
    const Image magnified = draw([&](RenderDevice& d) {
        d.submitSprite(*blue, far, Color());
        d.submitSprite(*red, Mat4(1.0f), Color());
    });
    // Two sprites with different images in one draw call show that they share a texture.
    EXPECT_EQ(device().stats().drawCalls, 1u);
    // Linear filtering at the sprite's edges reads past them: still its own colour there.
    for (int x : {16, 47}) expectColor(magnified, x, 32, Color(1, 0, 0), 0.05f);
    const Image minified = draw([&](RenderDevice& d) { d.submitSprite(*red, tiny, Color()); });
    expectColor(minified, 32, 32, Color(1, 0, 0), 0.05f);
    draw([&](RenderDevice& d) {
        d.submitSprite(*blue, far, Color());
        d.submitSprite(*large, Mat4(1.0f), Color());
    });
    // The large image has a texture of its own, and changing texture between the two sprites costs
    // a second call.
    EXPECT_EQ(device().stats().drawCalls, 2u);
}

TEST_P(RenderDeviceTest, DeviceOwnedTexturesAreNeitherReplacedNorDestroyed) {
    Sprite sprite;
    sprite.image = std::make_shared<Image>(4, 4, Color(1, 0, 0, 1));
    sprite.pixelsPerUnit = 4.0f;
    // An atlas page can hold the pixels of many images, so a caller who learns its id must not be
    // able to overwrite or free it.
    const TextureId page = device().imageRegion(sprite.image).texture;
    EXPECT_FALSE(device().updateTexture(page, Image(2, 2, Color(0, 1, 0, 1))));
    device().destroyTexture(page);
    device().destroyTexture(device().particleTexture());
    EXPECT_EQ(device().textureSize(page), IVec2(1024, 1024));
    EXPECT_NE(device().textureSize(device().particleTexture()), IVec2(0, 0));
    // The sprite still draws in its own colour, so the page contents survived both attempts and
    // not just its size.
    expectColor(draw([&](RenderDevice& d) { d.submitSprite(sprite, Mat4(1.0f), Color()); }), 32, 32, Color(1, 0, 0));
}

TEST_P(RenderDeviceTest, RefreshedImagesShowTheirNewPixels) {
    auto pixels = std::make_shared<Image>(8, 8, Color(1, 0, 0, 1));
    Sprite sprite;
    sprite.image = pixels;
    sprite.pixelsPerUnit = 8.0f;
    auto submit = [&](RenderDevice& d) { d.submitSprite(sprite, Mat4(1.0f), Color()); };
    expectColor(draw(submit), 32, 32, Color(1, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels->setPixel(x, y, Color(0, 1, 0, 1));
    // The pixels were edited in place behind the same pointer, so the device has to be told to
    // copy them again.
    device().refreshImage(pixels);
    expectColor(draw(submit), 32, 32, Color(0, 1, 0));
    *pixels = Image(4, 4, Color(0, 0, 1, 1)); // a new size needs a new cell
    // At 8 pixels per unit the smaller image is half a unit wide, or 16 pixels, which still covers
    // the centre that is checked.
    device().refreshImage(pixels);
    expectColor(draw(submit), 32, 32, Color(0, 0, 1));
}

} // namespace
} // namespace cb
