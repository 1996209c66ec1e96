/*
 * Covers PlaySoapSound, which draws one source from soapSounds and starts it unless it is already
 * playing. Tests register sources through addSource, then look at what started; a busy, destroyed
 * or switched-off sound adds nothing to the list.
 */
#include "sound/SoundsManager.h"

#include <gtest/gtest.h>

#include "shell/UI_SettingController.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

using soundtest::Played;
using soundtest::takePlayed;

class SoundsManagerTest : public ::testing::Test {
protected:
    cb::TestWorld world;
    SoundsManager& manager = world.createObject("Soap sounds").addComponent<SoundsManager>();

    // Uses one name for both object and clip, and returns the source for direct checks.
    cb::AudioSource& addSource(const std::string& clipName) {
        cb::AudioSource& s = world.createObject(clipName).addComponent<cb::AudioSource>();
        s.setClip(soundtest::clip(clipName));
        manager.soapSounds.emplace_back(s);
        return s;
    }
};

TEST_F(SoundsManagerTest, ADrawnSourceThatStillPlaysIsLeftAloneAndNoOtherIsTried) {
    cb::AudioSource& only = addSource("cut");
    manager.PlaySoapSound();
    // 30 frames are 0.5 s, half of the clip, so the source is still busy.
    world.step(30);
    manager.PlaySoapSound();
    EXPECT_NEAR(only.time(), 0.5, 1e-3) << "not restarted";
    EXPECT_EQ(takePlayed(world), (Played{"cut"}));

    addSource("cut2");
    int quiet = 0;
    // No time passes in this loop, so "cut2" can start once at most and the other draws find a
    // busy source.
    for (int i = 0; i < 40; ++i) {
        const size_t before = world.system<cb::AudioSystem>().played().size();
        manager.PlaySoapSound();
        quiet += world.system<cb::AudioSystem>().played().size() == before ? 1 : 0;
    }
    EXPECT_GT(quiet, 5) << "drawing the busy source plays nothing";
}

TEST_F(SoundsManagerTest, SoundOffEmptyListAndDestroyedSourcesPlayNothing) {
    manager.PlaySoapSound();
    cb::AudioSource& s = addSource("cut");
    UI_SettingController::IsSoundOnn = false;
    manager.PlaySoapSound();
    EXPECT_TRUE(takePlayed(world).empty());

    UI_SettingController::IsSoundOnn = true;
    // The list entry stays behind without its source; the logged index 0 refers to it.
    world.destroyImmediate(s.gameObject());
    manager.PlaySoapSound();
    EXPECT_TRUE(takePlayed(world).empty());
    EXPECT_EQ(world.logCount("SoundsManager: soap sound 0 has no audio source"), 1u);
}

} // namespace
