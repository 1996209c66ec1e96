#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/Canvas.h"
#include "soap/ScreenAreaFit.h"

namespace {

// A perspective camera looking down a little, a canvas with an area in its upper half, and
// a wide object (2 x 1 at scale 1, its pivot at the middle of its lower edge) fitted to it.
class ScreenAreaFitTest : public ::testing::Test {
protected:
    cb::TestWorld world;
    cb::Camera* camera = nullptr;
    ScreenAreaFit* fit = nullptr;
    const cb::Vec2 extentMin{-1, 0}, extentMax{1, 1};

    void SetUp() override {
        world.buildScope([&] {
            cb::GameObject& eye = world.createObject("Main Camera");
            eye.setTag("MainCamera");
            eye.transform().setPosition({0, 6, -8});
            eye.transform().setEulerAngles({30, 0, 0});
            camera = &eye.addComponent<cb::Camera>();
            cb::GameObject& canvas = world.createObject("Canvas");
            canvas.addComponent<cb::ui::Canvas>();
            cb::ui::RectTransform& area = cb::ui::RectTransform::of(world.createObject("Area", &canvas.transform()));
            area.setAnchors({0.1f, 0.5f}, {0.9f, 0.9f});
            area.sizeDelta = cb::Vec2(0);
            fit = &world.createObject("Wheel").addComponent<ScreenAreaFit>();
            fit->area = &area;
            fit->extentMin = extentMin;
            fit->extentMax = extentMax;
            fit->depth = 5;
        });
        world.step();
    }

    // The object's extent corners on screen, as fractions of the screen.
    std::vector<cb::Vec2> corners() const {
        const cb::Transform& t = fit->transform();
        const cb::Vec2 screen(world.screenSize());
        std::vector<cb::Vec2> out;
        for (cb::Vec2 c : {extentMin, extentMax, cb::Vec2(extentMin.x, extentMax.y), cb::Vec2(extentMax.x, extentMin.y)})
            out.push_back(cb::Vec2(camera->worldToScreenPoint(t.transformPoint(cb::Vec3(c, 0)))) / screen);
        return out;
    }
};

// On a tall screen the width decides; on a wide one the height does. Either way the object
// stays inside the area, centred in it, facing the camera.
TEST_F(ScreenAreaFitTest, FillsTheAreaWithoutLeavingItAndFollowsTheScreen) {
    for (const cb::IVec2 size : {cb::IVec2(540, 1200), cb::IVec2(1600, 900)}) {
        world.setScreenSize(size);
        world.step();
        float left = 1, right = 0, bottom = 1, top = 0;
        for (cb::Vec2 c : corners()) {
            left = std::min(left, c.x), right = std::max(right, c.x);
            bottom = std::min(bottom, c.y), top = std::max(top, c.y);
        }
        EXPECT_GE(left, 0.1f - 1e-3f) << size.x;
        EXPECT_LE(right, 0.9f + 1e-3f) << size.x;
        EXPECT_GE(bottom, 0.5f - 1e-3f) << size.x;
        EXPECT_LE(top, 0.9f + 1e-3f) << size.x;
        const bool widthBound = right - left > 0.8f - 2e-3f, heightBound = top - bottom > 0.4f - 2e-3f;
        EXPECT_TRUE(widthBound || heightBound) << size.x;
        EXPECT_NEAR((left + right) / 2, 0.5f, 2e-3f) << size.x;
        EXPECT_NEAR((bottom + top) / 2, 0.7f, 2e-3f) << size.x;
        EXPECT_GT(std::abs(glm::dot(fit->transform().rotation(), camera->transform().rotation())), 1 - 1e-5f);
    }
}

} // namespace
