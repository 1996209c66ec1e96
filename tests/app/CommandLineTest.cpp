/*
 * Starts the real program with one command line after another and judges it from outside, by its
 * exit code, its two output streams and the files it leaves. Accepted command lines must end with
 * code 0, and what they wrote is then read back: the printed scene list, a dump's frame, time and
 * screen size, or the pixels of a picture. Refused ones must end with code 2 and name the culprit
 * on the error stream. Each test makes its own TestFolder and names its files relative to it, so
 * the runs of one test share a prefs.json while separate tests share nothing there.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

TEST(CommandLine, HelpListsTheOptionsAndEndsWell) {
    // The unnamed TestFolder lives until the end of this whole statement, so the folder outlasts
    // the run inside it.
    const ProgramResult r = runProgram(TestFolder().path(), "--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--headless", "--scene", "--frames", "--dt", "--size", "--input", "--log",
                               "--screenshot", "--dump", "--prefs", "--seed", "--ad-fill", "--msaa", "--list-scenes"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(CommandLine, ListScenesPrintsIndexAndNameOneALine) {
    const ProgramResult r = runProgram(TestFolder().path(), "--list-scenes");
    EXPECT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    std::string line;
    int expectedIndex = 0;
    bool sandboxListed = false;
    while (std::getline(lines, line)) {
        // Only the first space separates index from name, so a scene name with spaces in it stays
        // whole.
        const size_t space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        // Indices must start at 0 and rise by one a line; a gap, a repeat or a stray line of text
        // fails here.
        EXPECT_EQ(line.substr(0, space), std::to_string(expectedIndex++));
        sandboxListed = sandboxListed || line.substr(space + 1) == "Sandbox";
    }
    // With empty output the loop checks nothing, so this is what catches a list without scenes.
    EXPECT_GT(expectedIndex, 0);
    EXPECT_TRUE(sandboxListed) << r.out;
}

// One refused command line. The message part is looked for anywhere in the error text, so
// rewording the rest of a message does not break the case.
struct BadArguments {
    const char* arguments;
    const char* messagePart;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRefuses, WithExitCode2AndAMessage) {
    const BadArguments& bad = GetParam();
    const TestFolder folder;
    // Headless and prefs options come first in each case, so the arguments under test are the only
    // thing left to refuse.
    const ProgramResult r = runProgram(folder.path(), std::string("--headless --prefs prefs.json ") + bad.arguments);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(bad.messagePart), std::string::npos) << r.err;
    // Matters for the cases that name out.png: a refusal must come before any picture is written,
    // not after playing the frames.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.png"));
}

// The cases sit on the edges of each option: zero, negative, not a number, infinite, too large, or
// half missing such as "5:" without a file name. "nan" needs its own cases because it reads as a
// number and compares false with any limit. Two cases check options against each other: a picture
// at frame 11 of 10, and a dump at frame 601 with no --frames given, which pins the default length
// to 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadArguments{"--frames 0", "--frames"}, BadArguments{"--frames many", "--frames"},
                      BadArguments{"--dt 0", "--dt"}, BadArguments{"--dt -0.5", "--dt"},
                      BadArguments{"--dt nan", "--dt"}, BadArguments{"--size 540", "--size"},
                      BadArguments{"--size 0x960", "--size"}, BadArguments{"--size 540x99999", "--size"},
                      BadArguments{"--size 5.5x9", "--size"}, BadArguments{"--screenshot out.png", "--screenshot"},
                      BadArguments{"--screenshot 0:out.png", "--screenshot"},
                      BadArguments{"--screenshot 5:", "--screenshot"}, BadArguments{"--dump x:d.json", "--dump"},
                      BadArguments{"--seed -3", "--seed"}, BadArguments{"--bogus", "--bogus"},
                      BadArguments{"--ad-fill 1.5", "--ad-fill"}, BadArguments{"--ad-fill lots", "--ad-fill"},
                      BadArguments{"--ad-fill nan", "--ad-fill"}, BadArguments{"--ad-fill -0.1", "--ad-fill"},
                      BadArguments{"--ad-fill inf", "--ad-fill"},
                      BadArguments{"--msaa 3", "--msaa"}, BadArguments{"--msaa -4", "--msaa"},
                      BadArguments{"--input .", "Bad input script .: it is a folder, not a script"},
                      BadArguments{"--scene Nowhere", "No scene \"Nowhere\" in the build (scenes: "},
                      BadArguments{"--scene 999", "No scene \"999\""},
                      BadArguments{"--frames 10 --screenshot 11:out.png", "after the last frame 10"},
                      BadArguments{"--dump 601:d.json", "after the last frame 600"},
                      BadArguments{"--log no/such/folder/log.txt", "Cannot open the log file no/such/folder/log.txt"},
                      BadArguments{"--input missing.txt", "Bad input script missing.txt: cannot read the file"}));

TEST(CommandLine, ABadInputScriptIsRefusedNamingTheLine) {
    const TestFolder folder;
    // The stream is a temporary, closed at the end of the statement, so the script is on disk
    // before the program starts. The comment and the blank line are there to be counted: the bad
    // lift is the second event but the fourth line.
    std::ofstream(folder.path() / "script.txt") << "# warm up\n2 down 10 10\n\n4 lift 3\n";
    const ProgramResult r = runProgram(folder.path(), "--headless --prefs prefs.json --input script.txt");
    EXPECT_EQ(r.exitCode, 2);
    // The script's "down" is the primary pointer and puts no numbered finger down, so lifting
    // finger 3 has nothing to lift.
    EXPECT_NE(r.err.find("Bad input script script.txt, line 4: finger 3 is not down"), std::string::npos) << r.err;
}

// Multisampling only smooths edges: with it off the frame shows the same scene.
TEST(CommandLine, MultisamplingOffDrawsTheSameSceneWithHarderEdges) {
    const TestFolder folder;
    // The text ends in "2:" so that each run completes the option with its own file name; --msaa
    // is then the only other difference between the two runs.
    const std::string run = "--headless --prefs prefs.json --scene Sandbox --frames 2 --screenshot 2:";
    ASSERT_EQ(runProgram(folder.path(), run + "smooth.png").exitCode, 0);
    ASSERT_EQ(runProgram(folder.path(), run + "hard.png --msaa 0").exitCode, 0);
    const Picture smooth(folder.path() / "smooth.png"), hard(folder.path() / "hard.png");
    ASSERT_TRUE(smooth.loaded() && hard.loaded());
    // The two checks work as a pair: some pixel must differ, or the option did nothing, while the
    // average difference must stay small, or something other than edges changed.
    EXPECT_FALSE(smooth.samePixels(hard)) << "--msaa reached the renderer";
    EXPECT_LT(compare(smooth, hard).meanChannelDifference, 2.0) << "edges differ, not the scene";
}

TEST(CommandLine, AHeadlessRunWithAScriptALogAndASceneIndexEndsWell) {
    const TestFolder folder;
    // Mixes the primary pointer, a numbered finger and a key. Escape comes on frame 7, so the dump
    // of frame 12 also shows that the key does not end the run early.
    std::ofstream(folder.path() / "script.txt")
        << "2 down 270 480\n3 move 280 480\n4 up 280 480\n5 touch 1 10 10\n6 lift 1\n"
           "7 key Escape\n";
    const ProgramResult r = runProgram(
        folder.path(), "--headless --prefs prefs.json --scene 0 --frames 12 --dt 0.05 --input script.txt --log run.log "
                       "--dump 12:d.json --seed 0");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "run.log"));
    const nlohmann::json dump = readJson(folder.path() / "d.json");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["frame"], 12);
    // Time is frames times step: 12 frames of 0.05 seconds make 0.6. The tolerance covers the
    // rounding of repeated addition.
    EXPECT_NEAR(dump["time"].get<double>(), 0.6, 1e-9);
}

TEST(CommandLine, TheSizeSetsTheHeadlessScreen) {
    const TestFolder folder;
    const ProgramResult r = runProgram(folder.path(), "--headless --prefs prefs.json --scene Sandbox --frames 2 --size "
                                                      "360x640 --screenshot 2:out.png --dump 2:d.json");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const Picture picture(folder.path() / "out.png");
    EXPECT_EQ(picture.width(), 360);
    EXPECT_EQ(picture.height(), 640);
    // The picture shows the size that was drawn, the dump the size the game believes it has; the
    // two must agree.
    EXPECT_EQ(readJson(folder.path() / "d.json")["screen"], nlohmann::json::array({360, 640}));
}

TEST(CommandLine, OneSeedGivesOnePicture) {
    const TestFolder folder;
    const char* run = "--headless --prefs prefs.json --scene Sandbox --size 270x480 --frames 30 --screenshot 30:";
    // Runs a and b differ only in the file name and c only in the seed as well, so a difference
    // between a and c comes from the seed. The exit codes are asserted so that no picture of a
    // failed run is compared.
    ASSERT_EQ(runProgram(folder.path(), std::string(run) + "a.png --seed 11").exitCode, 0);
    ASSERT_EQ(runProgram(folder.path(), std::string(run) + "b.png --seed 11").exitCode, 0);
    ASSERT_EQ(runProgram(folder.path(), std::string(run) + "c.png --seed 12").exitCode, 0);
    const Picture a(folder.path() / "a.png"), b(folder.path() / "b.png"), c(folder.path() / "c.png");
    ASSERT_TRUE(a.loaded() && b.loaded() && c.loaded());
    // Exactly zero, with no tolerance: the same seed must give the same picture.
    EXPECT_EQ(compare(a, b).fractionFarApart, 0.0);
    // The sparkles are the sandbox's only random part; another seed moves them.
    EXPECT_GT(compare(a, c, 24).fractionFarApart, 0.0);
}

} // namespace
} // namespace cb::testing
