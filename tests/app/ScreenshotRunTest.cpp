// Screenshots are written on a thread of their own while the run goes on: the program must
// still wait for every file before it exits, and a file that could not be written must fail
// the run with a line that names it.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

TEST(ScreenshotRun, EveryScreenshotIsOnDiskWhenTheProgramExits) {
    const TestFolder folder;
    std::string shots;
    for (int frame = 1; frame <= 8; ++frame) shots += " --screenshot " + std::to_string(frame) + ":shot-" + std::to_string(frame) + ".png";
    const ProgramResult run = runProgram(folder.path(), "--headless --prefs prefs.json --scene Gate --frames 8" + shots);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (int frame = 1; frame <= 8; ++frame) {
        const Picture shot(folder.path() / ("shot-" + std::to_string(frame) + ".png"));
        EXPECT_TRUE(shot.loaded()) << "frame " << frame;
        EXPECT_EQ(shot.width(), 540);
    }
}

TEST(ScreenshotRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const TestFolder folder;
    const ProgramResult run = runProgram(folder.path(), "--headless --prefs prefs.json --scene Gate --frames 3 "
                                                        "--screenshot 2:no-such-folder/shot.png --screenshot 3:after.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("screenshot no-such-folder/shot.png: cannot create the file"), std::string::npos) << run.err;
    EXPECT_TRUE(Picture(folder.path() / "after.png").loaded()) << "the other screenshot is still written";
}

} // namespace
} // namespace cb::testing
