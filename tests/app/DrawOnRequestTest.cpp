// A headless run draws only the frames it captures. What such a frame shows must not depend
// on whether the frames before it were drawn: the same run asked for a picture of every frame
// draws them all, and its last picture must be the same, pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

constexpr int kFrames = 16;

struct DrawCase {
    const char* scene;
    const char* script;  // input played in both runs, "" for none
};

std::string everyFrameShots() {
    std::string shots;
    for (int frame = 1; frame < kFrames; ++frame)
        shots += " --screenshot " + std::to_string(frame) + ":all-" + std::to_string(frame) + ".png";
    return shots;
}

class DrawOnRequest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawOnRequest, TheCapturedFrameIsTheOneEveryFrameDrawingGives) {
    const TestFolder folder;
    const DrawCase& draw = GetParam();
    std::string common = "--headless --prefs prefs.json --seed 7 --scene " + std::string(draw.scene) +
                         " --frames " + std::to_string(kFrames);
    if (*draw.script) {
        std::ofstream(folder.path() / "input.txt") << draw.script;
        common += " --input input.txt";
    }
    const std::string last = " --screenshot " + std::to_string(kFrames) + ":";
    const ProgramResult alone = runProgram(folder.path(), common + last + "alone.png");
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    std::filesystem::remove(folder.path() / "prefs.json");
    const ProgramResult every = runProgram(folder.path(), common + everyFrameShots() + last + "every.png");
    ASSERT_EQ(every.exitCode, 0) << every.err;

    const Picture drawnAlone(folder.path() / "alone.png");
    const Picture drawnEveryFrame(folder.path() / "every.png");
    ASSERT_TRUE(drawnAlone.loaded() && drawnEveryFrame.loaded());
    ASSERT_EQ(drawnAlone.width(), drawnEveryFrame.width());
    ASSERT_EQ(drawnAlone.height(), drawnEveryFrame.height());
    EXPECT_TRUE(drawnAlone.samePixels(drawnEveryFrame)) << draw.scene;
    EXPECT_TRUE(Picture(folder.path() / "all-1.png").loaded()) << "the second run drew from the first frame on";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawOnRequest,
                         ::testing::Values(DrawCase{"Sandbox", ""}, DrawCase{"Main", ""},
                                           DrawCase{"Popit", "3 down 270 480\n6 up 270 480\n9 touch 1 200 600\n"
                                                             "12 touch 1 260 640\n15 lift 1\n"}),
                         [](const auto& testCase) { return std::string(testCase.param.scene); });

} // namespace
} // namespace cb::testing
