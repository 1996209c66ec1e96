/*
 * Runs two scratch toys on a painted ground surface: sand that is stroked and washed clear, and
 * grime that is scrubbed with a sponge. A shared scene supplies the camera, the canvas and the
 * one-second clips, and turns world points into pointer positions. Sounds are counted in a log
 * that these tests never empty, so the expected counts are running totals. Much of the checking is
 * about time: a sound may return only when its last copy has ended, a wash takes effect a second
 * after its press, and the sponge's step depends on the frame length.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui/Animator.h"
#include "platform/painting.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"
#include "toys/drawing/GassStationHitCleaner.h"
#include "toys/drawing/SandHitController.h"

using namespace cb;

namespace {

// A 10 x 10 surface on the ground named `surfaceName`, painted by nothing, seen from above,
// and the second sound library with one-second clips.
class ScratchScene : public ::testing::Test {
protected:
    TestWorld world;
    Camera* camera = nullptr;
    PaintCanvas* canvas = nullptr;

    // Without a start image the canvas is plain white, 64 by 64. The image is kept as startImage,
    // which the sand test later compares with the painted result to tell whether marks are left.
    void build(const std::string& surfaceName, std::shared_ptr<const Image> start = nullptr) {
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 10, -3});
        cam.transform().lookAt({0, 0, 0});
        camera = &cam.addComponent<Camera>();
        soundtest::addLibrary<SoundManager_vesk>(world, "SoundManager_vesk",
                                                 soundtest::entries({"sanddrag", "watercome", "durtcleaner"}));
        world.buildScope([&] {
            GameObject& surface = world.createObject(surfaceName);
            surface.addComponent<MeshFilter>().sharedMesh = MeshKit::grid({10, 10}, IVec2(1));
            surface.addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>());
            // The box is 0.02 thick around y 0, so a ray from above meets it at y 0.01, the height
            // the sponge targets use.
            surface.addComponent<BoxCollider>().setSize({10, 0.02f, 10});
            canvas = &surface.addComponent<PaintCanvas>();
            canvas->startImage = start ? start : std::make_shared<Image>(64, 64, Color(1, 1, 1, 1));
        });
    }

    Vec2 screenOf(Vec3 p) const { return Vec2(camera->worldToScreenPoint(p)); }
    size_t played(const std::string& clip) {
        const auto& all = world.system<AudioSystem>().played();
        return size_t(std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    // Sends no press of its own: it continues one begun with press, moving once and then staying
    // still for the remaining frames.
    void hold(Vec2 at, int frames = 1) {
        world.input().pointerMove(at);
        world.step(frames);
    }
    void press(Vec2 at) {
        world.input().pointerDown(at);
        world.step();
    }
    void release(Vec2 at) {
        world.input().pointerUp(at);
        world.step();
    }
};

// ---- Sand ------------------------------------------------------------------------------

class SandScene : public ScratchScene {
protected:
    SandHitController* sand = nullptr;
    ClearAllButton* wash = nullptr;

    void SetUp() override {
        build("sand");
        world.buildScope([&] {
            sand = &world.createObject("Sand").addComponent<SandHitController>();
            wash = &world.createObject("Water Button").addComponent<ClearAllButton>();
            sand->clearAll = *wash;
        });
        world.step();
    }
};

TEST_F(SandScene, AStillFingerIsSilentAndAMoveOfSixTenthsOfAPixelSoundsOnceTheLastSoundHasEnded) {
    const Vec2 p = screenOf({1, 0, 1});
    press(p); // far from where the pointer was: sounds at once
    EXPECT_EQ(played("sanddrag"), 1u);
    // The 30 frames last 0.5 s, half the clip, so the 3 pixel move falls while the first copy is
    // still sounding.
    hold(p + Vec2(3, 0), 30); // moving on while the first copy plays: no second copy
    EXPECT_EQ(played("sanddrag"), 1u);
    world.stepSeconds(1.0);     // held still after the copy ended
    EXPECT_EQ(played("sanddrag"), 1u);
    // Measured from the last held position at +3 pixels, not from the press, so the step is 0.6
    // pixels.
    hold(p + Vec2(3.6f, 0));    // 0.6 px
    EXPECT_EQ(played("sanddrag"), 2u);
}

TEST_F(SandScene, ALongStrokeSoundsFreshTakesNotOneSampleOverAndOver) {
    Vec2 p = screenOf({-3, 0, 0});
    press(p);
    // One pixel a frame for 400 frames is about 6.7 s, time enough for several one-second clips;
    // the check below asks for at least four.
    for (int frame = 0; frame < 400; ++frame) hold(p += Vec2(1, 0));
    std::vector<float> pitches;
    for (const auto& sound : world.system<AudioSystem>().played())
        if (sound.clip == "sanddrag") pitches.push_back(sound.pitch * sound.volumeScale);
    ASSERT_GE(pitches.size(), 4u);
    // The samples are pitch times volume scale, so a variation in either one shows up as a spread.
    EXPECT_GT(*std::max_element(pitches.begin(), pitches.end()) - *std::min_element(pitches.begin(), pitches.end()), 0.01f);
}

TEST_F(SandScene, ANewTouchIsComparedWithWhereTheLastTouchEnded) {
    const Vec2 p = screenOf({1, 0, 1});
    press(p);
    release(p);
    // Waits out the one-second clip, so silence on the next press can only come from the lack of
    // movement and not from a copy still playing.
    world.stepSeconds(1.1);
    press(p); // where the last touch ended: no movement, no sound
    EXPECT_EQ(played("sanddrag"), 1u);
    release(p);
    press(screenOf({-2, 0, -2})); // far away: sounds at once
    EXPECT_EQ(played("sanddrag"), 2u);
}

TEST_F(SandScene, TwoWaterPressesClearTheSandOneSecondAfterEachAndTheWaveCanComeAgain) {
    GameObject& water = world.createObject("Water Wave");
    ui::Animator& wave = water.addComponent<ui::Animator>();
    wave.controller.parameters = {{"WaterPlane", false}};
    sand->WaterPlane = water;
    const PaintBrush mark{Color(0, 0, 0, 1), 1, 1, 1, PaintMode::Paint};
    // Compares whole images byte by byte, so a single changed texel counts as marked.
    const auto marked = [&] { return canvas->image()->bytes() != canvas->startImage->bytes(); };

    canvas->stamp({0.5f, 0.5f}, mark, Vec2(0.1f));
    sand->SandRemover();
    EXPECT_TRUE(wave.getBool("WaterPlane"));
    world.stepSeconds(0.4);
    // Counting from the first press, this one comes at 0.4 s. The checks then fall at 0.95 s
    // (still marked), 1.05 s (cleared), 1.35 s (the new mark still there) and 1.45 s (cleared
    // again), on either side of the two clears due at 1.0 and 1.4 s.
    sand->SandRemover(); // the second press, 0.4 s later
    world.stepSeconds(0.55);
    EXPECT_TRUE(marked()) << "not yet a second after the first press";
    world.stepSeconds(0.1);
    EXPECT_FALSE(marked()) << "a second after the first press";
    // Marks the canvas again after the first clear; without a new mark the second clear would have
    // nothing to remove and could not be seen.
    canvas->stamp({0.5f, 0.5f}, mark, Vec2(0.1f));
    world.stepSeconds(0.3);
    EXPECT_TRUE(marked());
    world.stepSeconds(0.1);
    EXPECT_FALSE(marked()) << "a second after the second press";
    EXPECT_EQ(played("watercome"), 2u);

    // The flag is reset only once the wave is over, so that a later press can raise it again.
    world.stepSeconds(SandHitController::kWaveSeconds);
    EXPECT_FALSE(wave.getBool("WaterPlane")) << "after the wave the flag is set back";
}

// ---- Grime -----------------------------------------------------------------------------

// A grime canvas of 64 x 64 texels of which `dirty` are opaque (count A) and the rest clear.
std::shared_ptr<const Image> grimeWith(int dirty) {
    auto image = std::make_shared<Image>(64, 64, Color(0.4f, 0.3f, 0.2f, 0));
    // Fills texels row by row from row 0: 1100 of them make 17 full rows of 64 and 12 more, so the
    // dirt stays at one edge of the image.
    for (int i = 0; i < dirty; ++i) image->setPixel(i % 64, i / 64, Color(0.4f, 0.3f, 0.2f, 1));
    return image;
}

class GrimeScene : public ScratchScene {
protected:
    GassStationHitCleaner* cleaner = nullptr;
    GameObject* sponge = nullptr;
    GameObject* replay = nullptr;

    // Links the counting chain: the counter sits on the canvas object, the display holds the
    // counter, and the cleaner reads the display. The dirty count therefore fixes what the cleaner
    // sees before a scrub.
    void make(int dirty) {
        build("Durt", grimeWith(dirty));
        world.buildScope([&] {
            GameObject& controller = world.createObject("Cleaner");
            cleaner = &controller.addComponent<GassStationHitCleaner>();
            sponge = &world.createObject("Sponge");
            // The foam must remain the sponge's first child, because foam() looks it up by index
            // 0.
            world.createObject("Foam", &sponge->transform()).setActive(false);
            cleaner->spoungeObj = *sponge;
            replay = &world.createObject("Replay");
            replay->setActive(false);
            cleaner->replayButton = *replay;
            ChannelCounter& counter = canvas->gameObject().addComponent<ChannelCounter>();
            ChannelCounterText& display = controller.addComponent<ChannelCounterText>();
            display.counters.emplace_back(counter);
            cleaner->counterDisplay = display;
        });
        world.step();
    }
    bool foam() const { return sponge->transform().child(0)->gameObject().activeSelf(); }
};

TEST_F(GrimeScene, TheSpongeLandsOnTheHitPointAtSixtyFramesASecondAndGoesHalfwayAtTwoHundred) {
    make(4096);
    const Vec3 target{2, 0.01f, 1}; // on the surface's collider
    press(screenOf(target));
    EXPECT_NEAR(glm::distance(sponge->transform().position(), target), 0.0f, 1e-3f);
    EXPECT_TRUE(foam());
    release(screenOf(target));
    EXPECT_FALSE(foam());

    world.setFrameSeconds(1.0 / 200.0);
    // The sponge still lies at the first target, so halfway to the next one is (0, 0.01, 0). One
    // frame of 1/200 s covers half the gap, where a frame of 1/60 s covered all of it.
    const Vec3 from = sponge->transform().position(), next{-2, 0.01f, -1};
    press(screenOf(next));
    EXPECT_NEAR(glm::distance(sponge->transform().position(), (from + next) * 0.5f), 0.0f, 1e-3f);
}

TEST_F(GrimeScene, ScrubbingOffTheDirtMovesNothingAndSoundsNothing) {
    make(4096);
    const Vec3 before = sponge->transform().position();
    // The surface ends at x 5, so the ray at x 30 finds nothing to scrub even though the finger is
    // down.
    press(screenOf({30, 0, 0})); // beside the surface
    EXPECT_EQ(sponge->transform().position(), before);
    EXPECT_EQ(played("durtcleaner"), 0u);
    EXPECT_FALSE(foam());
}

TEST_F(GrimeScene, TheScrubPulsesWithEachScrubSoundNotEveryFrame) {
    make(4096);
    world.createObject("Settings").addComponent<UI_SettingController>();
    world.step();
    const size_t pulsesBefore = world.pulses().size();
    press(screenOf({0, 0, 0}));
    // Sweeps x from -2 to 1.9 in steps of 0.1 and jumps back every 40 frames, so the finger keeps
    // moving on the dirt. The 150 frames last 2.5 s, in which one-second clips can start three
    // times, near 0, 1 and 2 s.
    for (int frame = 0; frame < 150; ++frame) hold(screenOf({float(frame % 40) * 0.1f - 2, 0, 0}));
    EXPECT_EQ(played("durtcleaner"), 3u); // one-second clips over two and a half seconds
    EXPECT_EQ(world.pulses().size() - pulsesBefore, 3u);
}

struct CleanCase {
    int dirtLeft;
    bool replayShown;
};

class GrimeCleanLimit : public GrimeScene, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(GrimeCleanLimit, TheReplayButtonComesAtElevenHundredTexelsOfDirtLeft) {
    make(GetParam().dirtLeft);
    // A scrub far from the dirty rows changes no count.
    press(screenOf({0, 0, 4.5f}));
    EXPECT_EQ(replay->activeSelf(), GetParam().replayShown) << GetParam().dirtLeft << " texels left";
}

// The two cases sit on either side of the limit: 1100 texels left already count as clean, and one
// more does not.
INSTANTIATE_TEST_SUITE_P(Grime, GrimeCleanLimit, ::testing::Values(CleanCase{1101, false}, CleanCase{1100, true}));

} // namespace
