// Fault injection: a child process keeps changing and flushing prefs and is killed at random
// points. Whatever it was doing, the file it leaves must be one whole snapshot, old or new.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/engine/prefs/PrefsCodec.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "tests/platform/engine/prefs/PrefsTestSupport.h"

namespace cb {
namespace {

constexpr int kRounds = 150;
// Enough keys that a write takes a while, so kills land inside writes too.
constexpr int kKeysPerSnapshot = 50;
// Counted from the moment the child has loaded its store and written once, so slow process
// start-up (sanitizers) does not eat the window.
constexpr int kMaxKillDelayMicros = 8000;

void setSnapshot(PrefsStore& store, int generation) {
    store.setInt("generation", generation);
    store.setFloat("half", static_cast<float>(generation) / 2.0f);
    for (int key = 0; key < kKeysPerSnapshot; ++key) store.setInt("key" + std::to_string(key), generation);
}

// Runs in the child; it only ever ends by the parent's SIGKILL (the bound only stops a runaway).
[[noreturn]] void changeAndFlushUntilKilled(const std::string& path, int readyPipe) {
    PrefsStore store(path);
    int generation = store.getInt("generation");
    // One whole write first: on a slow (sanitized, loaded) machine the kills would otherwise
    // mostly land before it and test nothing.
    setSnapshot(store, ++generation);
    store.flushAndWait();
    const char ready = 1;
    if (::write(readyPipe, &ready, 1) != 1) ::_exit(2);
    for (int step = 0; step < 1'000'000; ++step) {
        setSnapshot(store, ++generation);
        if (step % 2 == 0) {
            store.flush();
        } else {
            store.flushAndWait();
        }
    }
    ::_exit(0);
}

// The generation of the snapshot on disk; fails the test unless the file is one whole snapshot.
int checkedGeneration(const std::string& path) {
    const std::string text = test::readText(path);
    const PrefsDecoded decoded = PrefsCodec::decode(text);
    EXPECT_EQ(decoded.damage, "") << text;
    EXPECT_TRUE(decoded.skipped.empty()) << text;
    const auto generation = decoded.values.ints.find("generation");
    const auto half = decoded.values.floats.find("half");
    if (generation == decoded.values.ints.end() || half == decoded.values.floats.end()) {
        ADD_FAILURE() << "not a snapshot of the writer: " << text;
        return -1;
    }
    EXPECT_EQ(half->second, static_cast<float>(generation->second) / 2.0f);
    EXPECT_EQ(decoded.values.ints.size(), static_cast<size_t>(kKeysPerSnapshot) + 1);
    for (const auto& [key, value] : decoded.values.ints) EXPECT_EQ(value, generation->second) << key;
    return generation->second;
}

// Each child removes what the one killed before it left, so at most one is ever there.
bool isTemporary(const std::string& name) { return name.starts_with("prefs.json.tmp-"); }

TEST(PrefsKillTest, AKilledWriterLeavesTheOldOrTheNewFileNeverABrokenOne) {
    test::TempFolder folder;
    const std::string path = folder.file("prefs.json");
    std::mt19937 random(0xCA1B0C5);
    std::uniform_int_distribution<int> killDelay(0, kMaxKillDelayMicros);

    int lastGeneration = 0;
    int roundsThatWrote = 0;
    int killsInsideAWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) changeAndFlushUntilKilled(path, ready[1]);
        ::close(ready[1]);  // so a child that dies early gives end-of-file instead of a hang
        char readyByte = 0;
        const bool started = ::read(ready[0], &readyByte, 1) == 1;
        ::close(ready[0]);

        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // A temporary file left behind means the kill came between creating it and the rename.
        killsInsideAWrite += std::ranges::any_of(folder.names(), isTemporary);
        if (!std::filesystem::exists(path)) {
            ASSERT_EQ(lastGeneration, 0) << "a file once written never disappears";
            continue;
        }
        const int generation = checkedGeneration(path);
        ASSERT_FALSE(HasFailure()) << "round " << round;
        ASSERT_GE(generation, lastGeneration) << "the old file or a newer one, never an older one";
        roundsThatWrote += generation > lastGeneration;
        lastGeneration = generation;
    }
    // Kills that all landed before any write, or all between writes, would prove nothing.
    EXPECT_GT(roundsThatWrote, kRounds / 4);
    EXPECT_GT(killsInsideAWrite, kRounds / 10);
    for (const std::string& name : folder.names()) {
        EXPECT_TRUE(name == "prefs.json" || isTemporary(name)) << name << ": the child never saw a damaged file";
    }
}

} // namespace
} // namespace cb
