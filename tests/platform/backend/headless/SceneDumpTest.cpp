/*
 * Builds small scenes, captures them as JSON and checks what the dump says of each object. A
 * screen position comes from the first provider that knows the object, else from the main camera,
 * else it is null. The other tests cover the scene's own data, the order and flags of the objects,
 * and writing to a file. Objects are found by their path of names from the root.
 */
#include "platform/backend/headless/SceneDump.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/TestWorld.h"
#include "tests/support/TempFolder.h"

namespace cb {
namespace {

// Stands in for a user-interface element laid out in a screen rectangle.
class ScreenPanel : public Component {
public:
    Rect rect;
};

// A provider for the dump: an empty answer leaves the object to the next provider or to the
// camera.
std::optional<Vec2> panelCentre(const GameObject& object) {
    if (const ScreenPanel* panel = object.getComponent<ScreenPanel>()) return panel->rect.center();
    return std::nullopt;
}

// Needs an array of three numbers, so a position that may be null has to be checked before it
// comes here.
Vec3 jsonVec3(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

// The result points into `dump` and is valid only as long as that lives. It is null when no object
// has the path, and the first match when several do.
const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

class SceneDumpTest : public ::testing::Test {
protected:
    SceneDumpTest() : world_(WorldOptions{.screenSize = {540, 960}}) {}

    // One scene "Room" holding what `build` makes; opened at once.
    void openScene(std::function<void(World&)> build) {
        // Takes index 0, so that "Room" has index 1 and a dump that wrongly reported 0 would be
        // noticed.
        world_.addScene("Lobby", [](World&) {});
        world_.addScene("Room", std::move(build));
        world_.openScene(1);
    }

    // The tag is what makes this the main camera; another tag gives a scene with a camera but no
    // main one.
    static Camera& addCamera(World& world, Vec3 position, const char* tag = "MainCamera") {
        GameObject& object = world.createObject("Eye");
        object.setTag(tag);
        object.transform().setPosition(position);
        return object.addComponent<Camera>();
    }

    TestWorld world_;
    SceneDump dump_;
};

// One target and where it must appear, seen from a camera at z = -10, so the expected depth is the
// target's z plus 10.
struct Projection {
    bool orthographic;
    Vec3 world;
    Vec3 screen; // x, y pixels from the bottom-left, depth in front of the camera
};

class SceneDumpProjection : public SceneDumpTest, public ::testing::WithParamInterface<Projection> {};

TEST_P(SceneDumpProjection, ScreenPositionsGoThroughTheMainCamera) {
    const Projection& p = GetParam();
    openScene([&](World& w) {
        Camera& camera = addCamera(w, {0, 0, -10});
        camera.orthographic = p.orthographic;
        // Size and field of view are set in both cases; `orthographic` alone decides which one
        // counts.
        camera.orthographicSize = 5.0f;
        camera.fieldOfView = 60.0f;
        w.createObject("Target").transform().setPosition(p.world);
    });
    const nlohmann::json dump = dump_.capture(world_);
    const nlohmann::json* target = findObject(dump, "Target");
    ASSERT_NE(target, nullptr);
    const Vec3 screen = jsonVec3((*target)["screenPosition"]);
    EXPECT_NEAR(screen.x, p.screen.x, 0.05f);
    EXPECT_NEAR(screen.y, p.screen.y, 0.05f);
    EXPECT_NEAR(screen.z, p.screen.z, 1e-4f);
    EXPECT_EQ(jsonVec3((*target)["worldPosition"]), p.world);
}

// A 540x960 screen; at 10 units a 60 degree view is 2 tan(30) * 10 = 11.547 units tall.
const float kHalfHeightAt10 = 10.0f * std::tan(30.0f * kDegToRad);
// At z = 10 the depth is 20 and the view twice as tall, so the height that reached the top edge at
// depth 10 now gets halfway: 480 + 240 = 720. A target behind the camera keeps a negative depth.
// The orthographic view is 5 units high and 5 * 0.5625 = 2.8125 wide from its centre, so (1, 2)
// lands at 270 + 96 = 366 and 480 + 192 = 672.
INSTANTIATE_TEST_SUITE_P(
    Cameras, SceneDumpProjection,
    ::testing::Values(Projection{false, {0, 0, 0}, {270, 480, 10}},
                      Projection{false, {0, kHalfHeightAt10, 0}, {270, 960, 10}},
                      Projection{false, {-kHalfHeightAt10 * 540 / 960, -kHalfHeightAt10, 0}, {0, 0, 10}},
                      Projection{false, {0, kHalfHeightAt10, 10}, {270, 720, 20}},
                      Projection{false, {0, 0, -12}, {270, 480, -2}},
                      Projection{true, {1, 2, 3}, {270 + 270 / (5 * 0.5625f), 480 + 2 * 480 / 5.0f, 13}}));

TEST_F(SceneDumpTest, ScreenPointProvidersPlaceWhatTheyKnowAndLeaveTheRestToTheCamera) {
    openScene([](World& w) {
        addCamera(w, {0, 0, -10});
        GameObject& panel = w.createObject("Panel");
        panel.setLayer(Layers::UI);
        panel.transform().setPosition({100, 100, 100}); // its place in space means nothing on screen
        panel.addComponent<ScreenPanel>().rect = Rect{40, 60, 200, 100};
        w.createObject("Ball");
    });
    // The first provider knows nothing and the second knows the panel. The third would answer -1,
    // -1 for it, so the result also shows that the first answer wins.
    dump_.addScreenPointProvider([](const GameObject&) { return std::optional<Vec2>{}; });
    dump_.addScreenPointProvider(panelCentre);
    dump_.addScreenPointProvider([](const GameObject& o) {
        return o.getComponent<ScreenPanel>() ? std::optional<Vec2>(Vec2(-1)) : std::nullopt;
    });
    const nlohmann::json dump = dump_.capture(world_);
    // The centre of the rectangle is 40 + 200 / 2 and 60 + 100 / 2, and a provider's point has
    // depth 0. The ball has no panel, so the camera places it.
    EXPECT_EQ(jsonVec3((*findObject(dump, "Panel"))["screenPosition"]), Vec3(140, 110, 0));
    EXPECT_EQ(jsonVec3((*findObject(dump, "Ball"))["screenPosition"]), Vec3(270, 480, 10));
}

// An untagged camera is not used as a substitute.
TEST_F(SceneDumpTest, WithoutAMainCameraScreenPositionsAreNull) {
    openScene([](World& w) {
        addCamera(w, {0, 0, -10}, "Untagged");
        w.createObject("Ball");
    });
    const nlohmann::json dump = dump_.capture(world_);
    EXPECT_TRUE(dump["mainCamera"].is_null());
    EXPECT_TRUE((*findObject(dump, "Ball"))["screenPosition"].is_null());
}

TEST_F(SceneDumpTest, ListsTheSceneTimeAndEveryObjectKeptAndInactiveOnes) {
    openScene([](World& w) {
        addCamera(w, {0, 0, -10});
        GameObject& board = w.createObject("Board");
        board.setTag("obj");
        board.setLayer(3);
        GameObject& peg = w.createObject("Peg", &board.transform());
        peg.transform().setLocalPosition({1, 2, 0});
        // Switching off the parent leaves the peg's own flag true but makes it inactive in the
        // hierarchy; both objects must still be listed.
        board.setActive(false);
        w.keepAcrossScenes(w.createObject("Music"));
    });
    world_.step(3);
    const nlohmann::json dump = dump_.capture(world_);

    EXPECT_EQ(dump["scene"]["index"], 1);
    EXPECT_EQ(dump["scene"]["name"], "Room");
    EXPECT_EQ(dump["frame"], 3);
    // Three steps of a sixtieth of a second.
    EXPECT_NEAR(dump["time"].get<double>(), 3.0 / 60.0, 1e-9);
    EXPECT_EQ(dump["screen"], nlohmann::json::array({540, 960}));
    EXPECT_EQ(dump["mainCamera"], "Eye");

    std::vector<std::string> paths;
    for (const nlohmann::json& o : dump["objects"]) paths.push_back(o["path"]);
    // The order is checked too: a child follows its parent, and the kept object is listed with the
    // scene's own.
    EXPECT_EQ(paths, (std::vector<std::string>{"Eye", "Board", "Board/Peg", "Music"}));

    const nlohmann::json& peg = *findObject(dump, "Board/Peg");
    EXPECT_EQ(peg["name"], "Peg");
    EXPECT_EQ(peg["activeSelf"], true);
    EXPECT_EQ(peg["activeInHierarchy"], false);
    EXPECT_EQ(peg["kept"], false);
    // The board was never moved, so the peg's local position is also its world position.
    EXPECT_EQ(jsonVec3(peg["worldPosition"]), Vec3(1, 2, 0));
    const nlohmann::json& board = *findObject(dump, "Board");
    EXPECT_EQ(board["tag"], "obj");
    EXPECT_EQ(board["layer"], 3);
    EXPECT_EQ((*findObject(dump, "Music"))["kept"], true);
}

TEST_F(SceneDumpTest, WritesJsonAndReportsAPathItCannotWrite) {
    openScene([](World& w) { w.createObject("Ball"); });
    const test::TempFolder folder;
    const std::string path = folder.file("scene_dump_test.json");
    ASSERT_TRUE(dump_.write(world_, path));
    std::ifstream in(path);
    // The ball is the scene's only object, so it is at index 0.
    EXPECT_EQ(nlohmann::json::parse(in)["objects"][0]["name"], "Ball");

    // The parent folders do not exist and are not created by the dump, so it cannot be written.
    // The caller learns of it from the result, and the log names the path.
    const std::string unwritable = folder.file("no/such/folder/d.json");
    EXPECT_FALSE(dump_.write(world_, unwritable));
    EXPECT_TRUE(world_.logged("Cannot write the scene dump: " + unwritable));
}

} // namespace
} // namespace cb
