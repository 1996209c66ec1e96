// The window path on a virtual X display draws what the headless path draws.
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

TEST(WindowedRun, UnderXvfbGivesTheHeadlessPicture) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const TestFolder folder;
    // The check's own command; only the seed is added, for the sparkles.
    const std::string run = "--scene Sandbox --frames 60 --seed 3 --prefs prefs.json --screenshot 30:";
    const ProgramResult windowed = runProgram(folder.path(), run + "window.png --dump 30:window.json",
                                              "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x720x24'");
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    const ProgramResult headless = runProgram(folder.path(), run + "headless.png --headless");
    ASSERT_EQ(headless.exitCode, 0) << headless.err;

    const Picture window(folder.path() / "window.png"), offscreen(folder.path() / "headless.png");
    ASSERT_TRUE(window.loaded() && offscreen.loaded());
    ASSERT_EQ(window.width(), offscreen.width());
    ASSERT_EQ(window.height(), offscreen.height());
    const PictureDifference d = compare(window, offscreen);
    EXPECT_LT(d.meanChannelDifference, 1.0);
    EXPECT_LT(d.fractionFarApart, 0.002);
    EXPECT_EQ(readJson(folder.path() / "window.json")["screen"], nlohmann::json::array({540, 960}));
}

} // namespace
} // namespace cb::testing
