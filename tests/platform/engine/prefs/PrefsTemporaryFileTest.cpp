// Every write goes through a temporary file of its own beside the real one: two instances on
// one file never trip over each other's, and the ones a killed writer leaves are cleaned up.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/prefs/PrefsCodec.h"
#include "platform/engine/prefs/PrefsFile.h"
#include "tests/platform/engine/prefs/PrefsTestSupport.h"

namespace cb {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr int kSavesPerWriter = 300;

// Saves kSavesPerWriter snapshots stamped with `writer`; the exit status counts the failures.
int saveMany(const std::string& path, int writer) {
    const PrefsFile file(path);
    int failures = 0;
    for (int save = 0; save < kSavesPerWriter; ++save) {
        PrefsValues values;
        values.ints = {{"writer", writer}, {"save", save}};
        std::string failure;
        failures += !file.save(values, failure);
    }
    return std::min(failures, 100);
}

TEST(PrefsTemporaryFileTest, TwoInstancesWritingOneFileNeverFailAndLeaveOneWholeSnapshot) {
    TempFolder folder;
    const std::string path = folder.file("prefs.json");
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = ::fork();
        ASSERT_GE(writers[writer], 0);
        if (writers[writer] == 0) ::_exit(saveMany(path, writer + 1));
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves: " << WEXITSTATUS(status);
    }
    const PrefsDecoded last = PrefsCodec::decode(test::readText(path));
    EXPECT_EQ(last.damage, "");
    EXPECT_EQ(last.values.ints.size(), 2u);
    EXPECT_EQ(last.values.ints.at("save"), kSavesPerWriter - 1) << "the last save of whichever wrote last";
    EXPECT_EQ(folder.names(), std::set<std::string>{"prefs.json"}) << "no temporary file left behind";
}

// A process id that no process holds any more.
pid_t goneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(PrefsTemporaryFileTest, StaleTemporariesOfOursAreRemovedAtLoadAndNothingElse) {
    TempFolder folder;
    const std::string path = folder.file("prefs.json");
    const std::string dead = std::to_string(goneProcess());
    test::writeText(path, R"({"version":1,"ints":{"COINS":3}})");
    const std::set<std::string> kept = {
        "prefs.json",
        "prefs.json.tmp-1-0",              // a writer that still runs
        "other.json.tmp-" + dead + "-0",   // another file's
        "prefs.json.tmp-" + dead + "-x",   // not a name this game makes
        "prefs.json.tmp-" + dead,
        "prefs.json.tmpfile",
    };
    const std::set<std::string> stale = {"prefs.json.tmp-" + dead + "-0", "prefs.json.tmp-" + dead + "-17",
                                         "prefs.json.tmp"};
    for (const std::string& name : kept) {
        if (name != "prefs.json") test::writeText(folder.file(name), "x");
    }
    for (const std::string& name : stale) test::writeText(folder.file(name), "half a file");
    fs::create_directory(folder.file("prefs.json.tmp-" + dead + "-1"));

    EXPECT_EQ(PrefsFile(path).load().values.ints.at("COINS"), 3);

    std::set<std::string> expected = kept;
    expected.insert("prefs.json.tmp-" + dead + "-1");  // a folder is never ours
    EXPECT_EQ(folder.names(), expected);
}

TEST(PrefsTemporaryFileTest, StaleTemporariesGoEvenWhenTheFileNeverGotWritten) {
    TempFolder folder;
    const std::string path = folder.file("prefs.json");
    test::writeText(path + ".tmp-" + std::to_string(goneProcess()) + "-0", "half a file");
    EXPECT_TRUE(PrefsFile(path).load().values.ints.empty());
    EXPECT_TRUE(folder.names().empty());
}

} // namespace
} // namespace cb
