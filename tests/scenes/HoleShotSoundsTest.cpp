// The hole shot as built sounds like a table: the cue's knock when a drag sends the ball off,
// louder for a harder shot, a wooden thud when it bounces off a rail, nothing for a tap that
// leaves it at rest, and nothing at all with the sound switched off.
#include "scenes/HoleShotSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/HoleShotScene.h"
#include "shell/UI_SettingController.h"

namespace cb {
namespace {

struct HoleShot {
    TestWorld world{WorldOptions{.screenSize = IVec2(540, 960), .seed = 5}};
    GameObject* ball = nullptr;

    HoleShot() {
        UI_SettingController::IsSoundOnn = true;
        world.addScene("HoleShot", buildHoleShotScene);
        world.openScene(0);
        world.step(2);
        ball = world.find("Ball");
        takePlayed();
    }
    ~HoleShot() { UI_SettingController::IsSoundOnn = true; }

    Vec2 screenOf(Vec3 p) const { return Vec2(Camera::main(world)->worldToScreenPoint(p)); }
    // Press on the ball, drag `by` across the table and let go: the ball flies the other way.
    void shoot(Vec3 by) {
        const Vec3 at = ball->transform().position();
        world.input().pointerDown(screenOf(at));
        world.step();
        world.input().pointerMove(screenOf(at + by));
        world.step();
        world.input().pointerUp(screenOf(at + by));
        world.step();
    }
    // The one-shots played since the last call, with their levels.
    std::vector<std::pair<std::string, float>> takePlayed() {
        AudioSystem& audio = world.system<AudioSystem>();
        std::vector<std::pair<std::string, float>> out;
        for (const auto& sound : audio.played())
            if (sound.oneShot) out.emplace_back(sound.clip, sound.volumeScale);
        audio.clearPlayed();
        return out;
    }
    static int count(const std::vector<std::pair<std::string, float>>& played, const std::string& clip) {
        int n = 0;
        for (const auto& sound : played) n += sound.first == clip;
        return n;
    }
};

TEST(HoleShotSounds, AShotKnocksOnceByItsStrengthAndTheRailThuds) {
    float levels[2] = {};
    const Vec3 drags[2] = {{0, 0, -1.5f}, {-3.0f, 0, -2.6f}};
    for (int i = 0; i < 2; ++i) {
        HoleShot table;
        table.shoot(drags[i]);
        table.world.step(2);
        const auto struck = table.takePlayed();
        ASSERT_EQ(HoleShot::count(struck, "bilballshoot"), 1) << "drag " << i;
        levels[i] = struck.front().second;
        if (i == 0) continue;
        // The hard shot runs across the table into the right-hand rail.
        table.world.stepSeconds(3.0);
        const auto rolled = table.takePlayed();
        EXPECT_GE(HoleShot::count(rolled, "woodhit"), 1);
        EXPECT_LE(HoleShot::count(rolled, "woodhit"), 2) << "one thud a bounce, no chatter while it rolls";
        EXPECT_EQ(HoleShot::count(rolled, "bilballshoot"), 0);
    }
    EXPECT_LT(levels[0], levels[1]) << "a harder shot knocks louder";
}

TEST(HoleShotSounds, ATapThatLeavesTheBallStillIsSilentAndSoIsEverythingWithTheSoundOff) {
    HoleShot tapped;
    tapped.shoot(Vec3(0));
    tapped.world.step(10);
    EXPECT_TRUE(tapped.takePlayed().empty());

    HoleShot muted;
    UI_SettingController::IsSoundOnn = false;
    muted.shoot({0, 0, -3.0f});
    muted.world.stepSeconds(2.0);
    EXPECT_TRUE(muted.takePlayed().empty());
}

TEST(HoleShotSounds, TheLevelFollowsTheSpeedWithinItsRange) {
    EXPECT_FLOAT_EQ(HoleShotSounds::LevelFor(0.0f), HoleShotSounds::kQuietest);
    EXPECT_FLOAT_EQ(HoleShotSounds::LevelFor(HoleShotSounds::kFullSpeed * 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(HoleShotSounds::LevelFor(HoleShotSounds::kFullSpeed * 3), 1.0f);
}

} // namespace
} // namespace cb
