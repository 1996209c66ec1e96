// The pop toys as built sound a little different at every press: each one plays a fresh take
// of its clip (its library carries ClipTakes), never the take it played just before, and a
// press is still heard once.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/BubbleWrapScene.h"
#include "scenes/SimpleDimpleScene.h"
#include "scenes/TwoSidedPopitScene.h"
#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"

namespace cb {
namespace {

struct PressedPiece {
    const char* scene;
    void (*build)(World&);
    const char* piece; // object name; the index is appended when `numbered`
    bool numbered;
    bool mainLibrary; // SoundManager, else SoundManager_vesk
};

AudioClipPtr popClip(bool mainLibrary) {
    const std::vector<LibraryClip>& clips =
        mainLibrary ? SoundManager::Instance->clips : SoundManager_vesk::Instance->clips;
    for (const LibraryClip& entry : clips)
        if (entry.name == "pop") return entry.clip;
    return nullptr;
}

GameObject* nthNamed(World& world, const std::string& name, int n) {
    GameObject* found = nullptr;
    world.forEachObject([&](GameObject& object) {
        if (object.name() == name && object.activeInHierarchy() && n-- == 0 && !found) found = &object;
    });
    return found;
}

TEST(PopToySounds, EveryPressPlaysAFreshTakeOfPop) {
    const PressedPiece cases[] = {
        {"SimpleDimple", buildSimpleDimpleScene, "Dimple", true, false},
        {"TwoSidedPopit", buildTwoSidedPopitScene, "Front", true, true},
        {"BubbleWrap", buildBubbleWrapScene, "Bolla", false, false},
    };
    for (const PressedPiece& c : cases) {
        SCOPED_TRACE(c.scene);
        TestWorld world(WorldOptions{.screenSize = {540, 960}, .seed = 5});
        world.addScene(c.scene, c.build);
        world.openScene(0);
        world.step(2);
        const AudioClipPtr recording = popClip(c.mainLibrary);
        ASSERT_TRUE(recording);
        AudioClipPtr previous = recording;
        for (int i = 0; i < 6; ++i) {
            const std::string name = c.numbered ? c.piece + std::to_string(i + 1) : c.piece;
            GameObject* piece = nthNamed(world, name, c.numbered ? 0 : i);
            ASSERT_TRUE(piece) << name;
            const Vec3 screen = Camera::main(world)->worldToScreenPoint(piece->transform().position());
            world.system<AudioSystem>().clearPlayed();
            world.touch(1, Vec2(screen));
            world.step();
            world.lift(1);
            world.stepSeconds(1.0); // the clip is over: the next burst of the wrap is heard too
            ASSERT_EQ(world.system<AudioSystem>().played().size(), 1u) << "press " << i;
            const AudioClipPtr now = popClip(c.mainLibrary);
            EXPECT_NE(now.get(), previous.get()) << "press " << i << " replayed the take before it";
            EXPECT_EQ(now->frames(), recording->frames());
            previous = now;
        }
    }
}

} // namespace
} // namespace cb
