/*
 * Tests the script reader from text to input. Parsing turns lines into events or into one error
 * with a line number, postFrame hands a frame's events to Input, and beginFrame then makes them
 * visible as that frame's state. Loading from disk adds errors of its own for folders, missing
 * files and files over the size limit.
 */
#include "platform/backend/headless/InputScript.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace cb {
namespace {

using Type = InputEvent::Type;

// For texts that must be valid. A failed expectation does not stop the test, so callers that index
// the events assert their number first.
InputScript parsed(std::string_view text) {
    InputScript::Result result = InputScript::parse(text);
    EXPECT_TRUE(result) << "line " << result.error->line << ": " << result.error->message;
    return std::move(result.script);
}

TEST(InputScript, ReadsEveryCommandWithFramesPositionsAndLines) {
    const InputScript script = parsed("# a tap, a drag and two fingers\r\n"
                                      "12 down 360 640\r\n"
                                      "14\tmove  380.5 640   # trailing comment\n"
                                      "\n"
                                      "15 up 380 -2\n"
                                      "20 touch 1 100 200\n"
                                      "21 touch 1 110 200\n"
                                      "30 lift 1\n"
                                      "40 key Escape\n"
                                      "40 key q");
    const std::vector<ScriptEvent>& e = script.events();
    ASSERT_EQ(e.size(), 8u);
    struct Expected {
        uint64_t frame;
        Type type;
        Vec2 position;
        int finger;
        int line;
    };
    // What a command does not give stays zero: a lift has no position, and keys have neither
    // position nor finger.
    const Expected expected[] = {
        {12, Type::PointerDown, {360, 640}, 0, 2}, {14, Type::PointerMove, {380.5f, 640}, 0, 3},
        {15, Type::PointerUp, {380, -2}, 0, 5},    {20, Type::TouchDown, {100, 200}, 1, 6},
        {21, Type::TouchMove, {110, 200}, 1, 7},   {30, Type::TouchUp, {0, 0}, 1, 8},
        {40, Type::KeyDown, {0, 0}, 0, 9},         {40, Type::KeyDown, {0, 0}, 0, 10},
    };
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].frame, expected[i].frame);
        EXPECT_EQ(e[i].event.type, expected[i].type);
        EXPECT_EQ(e[i].event.position, expected[i].position);
        EXPECT_EQ(e[i].event.fingerId, expected[i].finger);
        EXPECT_EQ(e[i].line, expected[i].line);
    }
    EXPECT_EQ(e[6].event.key, Key::Escape);
    // Written as a small q in the script, so letters match in either case.
    EXPECT_EQ(e[7].event.key, Key::Q);
}

// "touch" means a press or a move depending on whether the finger is down, so after the lift the
// third line is a press again, not a move.
TEST(InputScript, AFingerLiftedCanTouchDownAgain) {
    const InputScript script = parsed("1 touch 0 5 5\n2 lift 0\n3 touch 0 6 6\n");
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_EQ(script.events()[2].event.type, Type::TouchDown);
}

TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoEvents) {
    EXPECT_TRUE(parsed("").events().empty());
    EXPECT_TRUE(parsed("# nothing\n\n   \n").events().empty());
}

TEST(InputScript, EventsReachTheFrameTheyName) {
    InputScript script = parsed("2 down 10 20\n3 up 30 40\n3 touch 4 1 1\n");
    Input input;
    std::vector<std::tuple<bool, bool, int>> seen; // pressed, released, touches
    for (uint64_t frame = 1; frame <= 4; ++frame) {
        // Posting must come before beginFrame, or the events would show up a frame late.
        script.postFrame(frame, input);
        input.beginFrame();
        seen.emplace_back(input.pointerPressedThisFrame(), input.pointerReleasedThisFrame(), input.touchCount());
    }
    // One entry for each frame from 1 to 4. Press and release last a single frame, while finger 4
    // is never lifted and still counts in frame 4.
    const std::vector<std::tuple<bool, bool, int>> expected{
        {false, false, 0}, {true, false, 0}, {false, true, 1}, {false, false, 1}};
    EXPECT_EQ(seen, expected);
    // The touch at 1, 1 leaves the pointer where it was released.
    EXPECT_EQ(input.pointerPosition(), Vec2(30, 40));
}

// Frame 4 is the first one posted, so the key of frame 2 is already past and is dropped, not
// delivered late.
TEST(InputScript, FramesSkippedOverDropTheirEvents) {
    InputScript script = parsed("2 key A\n5 key B\n");
    Input input;
    script.postFrame(4, input);
    input.beginFrame();
    EXPECT_FALSE(input.keyPressedThisFrame(Key::A));
    script.postFrame(5, input);
    input.beginFrame();
    EXPECT_TRUE(input.keyPressedThisFrame(Key::B));
}

// `line` counts from 1, and `messagePart` need only occur somewhere in the message.
struct BadScript {
    const char* text;
    int line;
    const char* messagePart;
};

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheLineAndTheMistake) {
    const BadScript& bad = GetParam();
    const InputScript::Result result = InputScript::parse(bad.text);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error->line, bad.line);
    EXPECT_NE(result.error->message.find(bad.messagePart), std::string::npos) << result.error->message;
    // A refused script gives no events at all, even when its first lines were good, as with "5 key
    // A" before "3 key B".
    EXPECT_TRUE(result.script.events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InputScriptErrors,
    ::testing::Values(
        BadScript{"1 tap 3 4", 1, "unknown command \"tap\""},
        BadScript{"# header\n\n1 down 1 2\n  \n2 jump", 5, "unknown command \"jump\""},
        BadScript{"12", 1, "expected a frame number and a command"}, BadScript{"x down 1 2", 1, "frame \"x\""},
        BadScript{"0 down 1 2", 1, "frame \"0\""}, BadScript{"-3 down 1 2", 1, "frame \"-3\""},
        BadScript{"5 key A\n3 key B", 2, "frame 3 is before frame 5 of an earlier line"},
        BadScript{"1 down 1", 1, "down takes 2 arguments (x y), got 1"},
        BadScript{"1 move 1 2 3", 1, "move takes 2 arguments"}, BadScript{"1 touch 2 3", 1, "touch takes 3 arguments"},
        BadScript{"1 lift", 1, "lift takes 1 argument (finger), got 0"}, BadScript{"1 down a 2", 1, "coordinate \"a\""},
        BadScript{"1 down 2 nan", 1, "coordinate \"nan\""}, BadScript{"1 down 1e99 2", 1, "coordinate \"1e99\""},
        BadScript{"1 touch -1 2 3", 1, "finger \"-1\""}, BadScript{"1 touch 1.5 2 3", 1, "finger \"1.5\""},
        BadScript{"1 touch 1 2 3\n2 lift 4", 2, "finger 4 is not down"},
        BadScript{"1 key Foo", 1, "unknown key \"Foo\""}, BadScript{"1 up 3 4", 1, "the pointer is not down"},
        BadScript{"1 down 1 2\n2 down 1 2", 2, "the pointer is already down"}));

// A message quotes a bad word: a short excerpt, every byte that is not printable ASCII escaped.
TEST(InputScript, ABadWordIsQuotedShortAndEscaped) {
    // 5 << 20 is 5242880 bytes, the size the message must report after the 40 it keeps.
    const std::string huge(5 << 20, 'q');
    // The explicit length of 12 keeps the zero byte in the middle; without it the text would end
    // there. The last bytes include a two-byte UTF-8 letter, which is escaped byte by byte.
    const std::string hostile(std::string_view("a\x1b[2J\0b\"\\\xc3\xa9\x07", 12));
    const struct {
        std::string word;
        std::string quoted;
    } cases[] = {
        {huge, "\"" + std::string(40, 'q') + "\" (5242880 bytes, cut)"},
        {hostile, R"("a\x1b[2J\x00b\x22\x5c\xc3\xa9\x07")"},
    };
    for (const auto& bad : cases) {
        const InputScript::Result result = InputScript::parse("1 " + bad.word + " 1 2");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error->message, "unknown command " + bad.quoted +
                                             " (expected down, move, up, touch, lift or key)");
    }
    // The frame number is quoted by the same rule, so a huge word there cannot swell the message
    // either.
    const InputScript::Result badFrame = InputScript::parse(huge + " down 1 2");
    ASSERT_FALSE(badFrame);
    EXPECT_LT(badFrame.error->message.size(), 120u) << "bounded whatever the word";
}

TEST(InputScript, RefusesAFolderAndAFileOverTheLimit) {
    const test::TempFolder folder;
    const InputScript::Result fromFolder = InputScript::load(folder.path().string());
    ASSERT_FALSE(fromFolder);
    EXPECT_EQ(fromFolder.error->message, "it is a folder, not a script");

    const std::string path = folder.file("input_script_large.txt");
    const std::string line = "1 key Space\n";
    {
        // Binary mode keeps each line at 12 bytes on every platform, so `written` matches the
        // file's size. The inner scope closes the file before it is loaded.
        std::ofstream out(path, std::ios::binary);
        // Stops at the first whole number of lines above the limit.
        for (size_t written = 0; written <= InputScript::kMaxBytes; written += line.size()) out << line;
    }
    const InputScript::Result large = InputScript::load(path);
    ASSERT_FALSE(large);
    EXPECT_EQ(large.error->message, "larger than " + std::to_string(InputScript::kMaxBytes) + " bytes");

    // Cuts the file back to the last whole line that fits, so that no half command is left at the
    // end to be refused for another reason.
    std::filesystem::resize_file(path, InputScript::kMaxBytes - InputScript::kMaxBytes % line.size());
    EXPECT_TRUE(InputScript::load(path)) << "a script at the limit is read";
}

TEST(InputScript, LoadsAFileAndReportsAMissingOne) {
    const test::TempFolder folder;
    const std::string path = folder.file("input_script_test.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(path) << "3 key Space\n";
    const InputScript::Result loaded = InputScript::load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.script.events().size(), 1u);
    std::filesystem::remove(path);

    const InputScript::Result missing = InputScript::load(path);
    ASSERT_FALSE(missing);
    // Script lines count from 1, so 0 marks an error of the file as a whole.
    EXPECT_EQ(missing.error->line, 0);
}

} // namespace
} // namespace cb
