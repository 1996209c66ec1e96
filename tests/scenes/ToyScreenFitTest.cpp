// The toys a player touches stay whole on screen: on a 9:16 phone, a 20:9 phone and a 3:4
// tablet, every corner of the drawn pieces that make the toy (the surface drawn on, the
// tray the balls roll in, the panel the switches sit on) lies inside the screen, a little
// clear of its sides (the hammer board, fitted to the width, by the art direction's 6%).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/SceneList.h"
#include "toys/physics/DiamondBreakerManager.h"

namespace cb {
namespace {

// Of the screen's width: the least room between a toy and a side of the screen.
constexpr float kSideRoom = 0.02f;
// The margin the art direction asks of a toy fitted to the width.
constexpr float kWidthFitMargin = 0.06f;

struct Piece {
    const char* scene;
    const char* object;
    float sideRoom = kSideRoom;
};

const Piece kPieces[] = {
    {"PencilSketch", "sketchPaper"}, {"Chalkboard", "sketchPaper"}, {"Chalkboard", "Ledge"},
    {"GrimeCleaning", "Durt"},       {"SilverBalls", "Wall Left"},  {"SilverBalls", "Wall Right"},
    {"FidgetBoard", "Board"},        {"CrankGears", "Board"},       {"NutBolt", "Shaft"},
    {"SoapCutting", "CuttingBoard"},
    {"HammerNails", "Plank1", kWidthFitMargin}, {"HammerNails", "Plank3", kWidthFitMargin},
};

// The eight corners of a mesh's own box, in the world.
std::array<Vec3, 8> corners(const Bounds& box, const Transform& transform) {
    std::array<Vec3, 8> points;
    for (int i = 0; i < 8; ++i)
        points[size_t(i)] = transform.transformPoint(
            {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z});
    return points;
}

// 9:16, 20:9 (two densities), 3:4.
const IVec2 kScreens[] = {IVec2(540, 960), IVec2(720, 1600), IVec2(1080, 2400), IVec2(1536, 2048)};

void openSceneOn(TestWorld& world, IVec2 screen, const char* scene) {
    world.setScreenSize(screen);
    registerScenes(world);
    ASSERT_GE(world.sceneIndex(scene), 0);
    world.openScene(world.sceneIndex(scene));
    world.step(2);
}

TEST(ToyScreenFitTest, EveryCornerOfEachToyIsOnScreenFromNineBySixteenToTwentyByNineAndOnTablets) {
    for (const IVec2 screen : kScreens)
        for (const Piece& piece : kPieces) {
            SCOPED_TRACE(std::string(piece.scene) + "/" + piece.object + " at " + std::to_string(screen.x) + "x" +
                         std::to_string(screen.y));
            TestWorld world;
            openSceneOn(world, screen, piece.scene);
            const Camera* camera = Camera::main(world);
            ASSERT_NE(camera, nullptr);
            const GameObject* object = world.find(piece.object);
            ASSERT_NE(object, nullptr);
            const MeshFilter* drawn = object->getComponent<MeshFilter>();
            ASSERT_TRUE(drawn && drawn->sharedMesh);
            for (const Vec3 corner : corners(drawn->sharedMesh->bounds(), object->transform())) {
                const Vec3 at = camera->worldToScreenPoint(corner);
                EXPECT_GE(at.x, float(screen.x) * piece.sideRoom);
                EXPECT_LE(at.x, float(screen.x) * (1 - piece.sideRoom));
                EXPECT_GE(at.y, -0.5f);
                EXPECT_LE(at.y, float(screen.y) + 0.5f);
            }
        }
}

// The diamond press's button comes up under the tray once it holds enough gems: it stands
// clear below the tray's lowest corner and above the banner's tenth of the screen.
TEST(ToyScreenFitTest, ThePressButtonStandsBetweenTheTrayAndTheBanner) {
    for (const IVec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        TestWorld world;
        openSceneOn(world, screen, "DiamondPress");
        const GameObject* manager = world.find("DiamondBreakerManager");
        ASSERT_NE(manager, nullptr);
        GameObject* button = manager->getComponent<DiamondBreakerManager>()->hydrulicbuttonPressObj.get();
        const GameObject* bed = world.find("Press Bed");
        const Camera* camera = Camera::main(world);
        ASSERT_TRUE(button && bed && camera);
        button->setActive(true); // as the tenth gem shows it
        world.step(1);
        float trayBottom = float(screen.y);
        for (const Vec3 corner : corners(bed->getComponent<MeshFilter>()->sharedMesh->bounds(), bed->transform()))
            trayBottom = std::min(trayBottom, camera->worldToScreenPoint(corner).y);
        const Rect rect = ui::RectTransform::of(*button).screenRect();
        EXPECT_LT(rect.y + rect.height, trayBottom);
        EXPECT_GE(rect.y, float(screen.y) * 0.1f);
    }
}

} // namespace
} // namespace cb
