/*
 * Feeds hand-written prefs files to the reader and checks what is kept, what is logged and which
 * files are in the folder afterwards. Two outcomes are told apart: a document that is unusable as
 * a whole is renamed and the store starts empty, while a bad entry inside a good document costs
 * just that entry. Both fixtures work in a temporary folder of their own and clear the shared
 * debug log first, because the tests count its lines exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/prefs/PrefsFile.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "tests/platform/engine/prefs/PrefsTestSupport.h"

namespace cb {
namespace {

using test::TempFolder;

// One unusable document. The content is a std::string rather than a C string because the binary
// case holds zero bytes, which would cut a C string short.
struct DamagedCase {
    const char* name;
    std::string content;
    const char* reason;  // what the log line must say
};

// The JSON at the front is valid and trailing spaces are legal whitespace, so nothing but the size
// limit can reject this text.
std::string oversized() {
    return R"({"version":1,"ints":{"a":1}})" + std::string(PrefsFile::kMaxFileBytes, ' ');
}

// Repeatable junk: 37 is odd, so i * 37 + 11 runs through all 256 byte values before it repeats,
// and 512 bytes hold each value twice. The first byte is 11, which cannot start a JSON document.
std::string binaryJunk() {
    std::string junk;
    for (int i = 0; i < 512; ++i) junk += static_cast<char>((i * 37 + 11) & 0xff);
    return junk;
}

class PrefsDamagedFileTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    PrefsDamagedFileTest() { debugLog().clear(); }

    // Must stay declared before path_, whose initialiser calls it; members are initialised in
    // order of declaration.
    TempFolder folder_;
    const std::string path_ = folder_.file("prefs.json");
};

TEST_P(PrefsDamagedFileTest, IsLoggedSetAsideAndReplacedByDefaults) {
    const DamagedCase& damaged = GetParam();
    test::writeText(path_, damaged.content);
    {
        PrefsStore store(path_);
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_TRUE(store.values().ints.empty() && store.values().floats.empty());

        const auto lines = debugLog().lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("\"" + path_ + "\" is damaged"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(damaged.reason), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("using defaults"), std::string::npos) << lines[0];

        // Checked before anything is set: loading alone moves the file away and does not yet write
        // a new prefs.json.
        EXPECT_EQ(folder_.names(), std::set<std::string>{"prefs.json.damaged-1"});
        EXPECT_EQ(test::readText(path_ + ".damaged-1"), damaged.content) << "kept as it was, for a human to look at";

        store.setInt("a", 9);
        EXPECT_TRUE(store.flushAndWait());
    }
    // Cleared so that the check below sees just what the second load logs, not the damage report
    // of the first.
    debugLog().clear();
    EXPECT_EQ(PrefsStore(path_).getInt("a"), 9);
    EXPECT_TRUE(debugLog().lines().empty()) << "the new file is good";
}

// The contents after the syntax errors are valid JSON that breaks one rule at a time, so the
// reason in the log shows which check caught it. VersionAsFraction holds 1.0, equal to 1 in value,
// and is still refused because it is not written as an integer. NewerVersion is well formed apart
// from its number. The name of each case becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsDamagedFileTest,
    ::testing::Values(
        DamagedCase{"Empty", "", "not valid JSON"},
        DamagedCase{"Truncated", R"({"version":1,"ints":{"a":1,"COI)", "not valid JSON"},
        DamagedCase{"BinaryJunk", binaryJunk(), "not valid JSON"},
        DamagedCase{"PlainText", "coins=5\n", "not valid JSON"},
        DamagedCase{"Array", R"([1,{"a":1}])", "not a JSON object"},
        DamagedCase{"NoVersion", R"({"ints":{"a":1}})", "no version"},
        DamagedCase{"VersionAsText", R"({"version":"1","ints":{"a":1}})", "version is not an integer"},
        DamagedCase{"VersionAsFraction", R"({"version":1.0,"ints":{"a":1}})", "version is not an integer"},
        DamagedCase{"NewerVersion", R"({"version":2,"ints":{"a":1}})", "unsupported version 2"},
        DamagedCase{"IntsNotAnObject", R"({"version":1,"ints":[["a",1]]})", "\"ints\" is not an object"},
        DamagedCase{"FloatsNotAnObject", R"({"version":1,"ints":{"a":1},"floats":0.5})", "\"floats\" is not an object"},
        DamagedCase{"Oversized", oversized(), "larger than"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class PrefsFileDamageTest : public ::testing::Test {
protected:
    PrefsFileDamageTest() { debugLog().clear(); }

    TempFolder folder_;
    const std::string path_ = folder_.file("prefs.json");
};

// With damaged-1 taken, the next free number is used, so both the older and the newer damaged text
// can still be read.
TEST_F(PrefsFileDamageTest, EarlierDamagedFilesAreNeverOverwritten) {
    test::writeText(path_ + ".damaged-1", "first");
    test::writeText(path_, "second");
    EXPECT_TRUE(PrefsFile(path_).load().values.ints.empty());
    EXPECT_EQ(test::readText(path_ + ".damaged-1"), "first");
    EXPECT_EQ(test::readText(path_ + ".damaged-2"), "second");
}

TEST_F(PrefsFileDamageTest, BadEntriesAreSkippedAndGoodOnesKept) {
    // Of the ints, COINS and lowest (the smallest 32-bit int) are good and six are bad. The two
    // large ones guard against cutting down to 32 bits: 4294967296 would turn into 0 and
    // 18446744073709551615 into -1. Of the floats, a whole number such as 2 is accepted, while the
    // string, 1e300 and the second COINS are skipped, which makes three.
    test::writeText(path_, R"({"version":1,
        "ints":{"COINS":120,"text":"5","fraction":1.5,"tooBig":4294967296,"wraps":18446744073709551615,
                "list":[1],"none":null,"lowest":-2147483648},
        "floats":{"LASTFILL":0.25,"whole":2,"text":"0.5","overflow":1e300,"COINS":3.5}})");
    const PrefsValues values = PrefsFile(path_).load().values;

    PrefsValues expected;
    expected.ints = {{"COINS", 120}, {"lowest", -2147483648}};
    expected.floats = {{"LASTFILL", 0.25f}, {"whole", 2.0f}};
    EXPECT_EQ(values, expected);

    EXPECT_EQ(test::logLinesContaining("skipped \"ints\" entry"), 6u);
    EXPECT_EQ(test::logLinesContaining("skipped \"floats\" entry"), 3u);
    EXPECT_EQ(test::logLinesContaining("\"COINS\" is also an int"), 1u);
    EXPECT_EQ(test::logLinesContaining("is damaged"), 0u);
    EXPECT_EQ(folder_.names(), std::set<std::string>{"prefs.json"}) << "a file with good entries is not set aside";
}

// The JSON reader takes a number beyond any double for a broken document; it costs only its entry.
TEST_F(PrefsFileDamageTest, ANumberOutOfRangeDropsOnlyItself) {
    // 1e999 and -1E+999 are beyond a double, while 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38; hence the different log texts. 1e-999 is too small rather
    // than too large and is kept as 0. The quoted "1e999" must be treated as a string, not as a
    // number.
    test::writeText(path_, R"({"version":1,"ints":{"COINS":120,"big":1e999,"LEVEL":4},
        "floats":{"LASTFILL":0.5,"huge":-1E+999,"tooBigForAFloat":1e39,"text":"1e999","tiny":1e-999}})");
    const PrefsValues values = PrefsFile(path_).load().values;

    PrefsValues expected;
    expected.ints = {{"COINS", 120}, {"LEVEL", 4}};
    expected.floats = {{"LASTFILL", 0.5f}, {"tiny", 0.0f}};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(test::logLinesContaining("\"big\" is a number out of range"), 1u);
    EXPECT_EQ(test::logLinesContaining("\"huge\" is a number out of range"), 1u);
    EXPECT_EQ(test::logLinesContaining("\"tooBigForAFloat\" is not a float"), 1u);
    EXPECT_EQ(test::logLinesContaining("\"text\" is not a float"), 1u) << "a string is left as it is";
    EXPECT_EQ(debugLog().lines().size(), 4u);
    EXPECT_EQ(folder_.names(), std::set<std::string>{"prefs.json"});
}

TEST_F(PrefsFileDamageTest, ALogLineStaysOneLineWhateverTheKeyHolds) {
    test::writeText(path_, R"({"version":1,"ints":{"two\nlines":"x"}})");
    PrefsFile(path_).load();
    const auto lines = debugLog().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    // The raw string holds a backslash and an n, so the key has to appear in its escaped form.
    EXPECT_NE(lines[0].find(R"("two\nlines")"), std::string::npos) << lines[0];
}

} // namespace
} // namespace cb
