/*
 * Takes the prefs store from plain use in memory to the file it leaves behind. Setters change the
 * values in memory; endFrame, flush, flushAndWait or the destructor then passes a changed store on
 * to be written. The tests follow that path with the write counters, which separate what was
 * handed over from what was written or failed, and by opening a second store on the same file.
 * Such a second store is opened after flushAndWait or after the first store is destroyed, since a
 * write may still be under way before that.
 */
#include "platform/engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/prefs/PrefsCodec.h"
#include "tests/platform/engine/prefs/PrefsTestSupport.h"

namespace cb {
namespace {

using test::TempFolder;

class PrefsStoreTest : public ::testing::Test {
protected:
    // The debug log outlives a single test, so lines from an earlier one would spoil the counts.
    PrefsStoreTest() { debugLog().clear(); }

    TempFolder folder_;
    const std::string path_ = folder_.file("prefs.json");
};

TEST(PrefsStoreMemory, AbsentKeysReadAsZeroOrTheGivenDefault) {
    PrefsStore store;
    EXPECT_EQ(store.getInt("COINS"), 0);
    EXPECT_EQ(store.getFloat("LASTFILL"), 0.0f);
    EXPECT_EQ(store.getInt("COINS", 7), 7);
    EXPECT_EQ(store.getFloat("LASTFILL", 0.5f), 0.5f);
    EXPECT_FALSE(store.hasKey("COINS"));
}

// Ints and floats are held apart but share one set of keys: setting one kind removes the other, so
// a read as the old kind falls back to its default. It is checked in both directions.
TEST(PrefsStoreMemory, OneKeyHoldsOneValue) {
    PrefsStore store;
    store.setFloat("k", 1.5f);
    store.setInt("k", 2);
    EXPECT_EQ(store.getInt("k"), 2);
    EXPECT_EQ(store.getFloat("k", -1.0f), -1.0f) << "the float was replaced";
    EXPECT_TRUE(store.values().floats.empty());

    store.setFloat("k", 0.25f);
    EXPECT_EQ(store.getFloat("k"), 0.25f);
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_TRUE(store.values().ints.empty());
}

TEST(PrefsStoreMemory, DeleteKeyAndDeleteAll) {
    PrefsStore store;
    store.setInt("COINS", 40);
    store.setFloat("LASTFILL", 0.75f);
    store.setInt("LEVEL", 3);

    store.deleteKey("LASTFILL");
    // Deleting a key that was not set must be harmless and leave the others alone.
    store.deleteKey("never set");
    EXPECT_FALSE(store.hasKey("LASTFILL"));
    EXPECT_EQ(store.getInt("COINS"), 40);

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("COINS"));
    EXPECT_FALSE(store.hasKey("LEVEL"));
    EXPECT_EQ(store.getInt("LEVEL"), 0);
}

// JSON has no way to write NaN or infinity. A refused value leaves the earlier 0.5 in place, and
// both attempts are logged.
TEST(PrefsStoreMemory, RefusesNonFiniteFloats) {
    debugLog().clear();
    PrefsStore store;
    store.setFloat("LASTFILL", 0.5f);
    store.setFloat("LASTFILL", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("LASTFILL", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.getFloat("LASTFILL"), 0.5f);
    EXPECT_EQ(test::logLinesContaining("non-finite float for key \"LASTFILL\""), 2u);
}

// Keys come from the game ("KNIFEUNLOCKED" + an index) but are data: whatever they hold must
// round-trip and must never turn into a file name.
TEST_F(PrefsStoreTest, ValuesAndOddKeysSurviveARestartInOneFile) {
    // Declared outside the block because it has to outlive the store it is copied from.
    PrefsValues saved;
    {
        PrefsStore store(path_);
        store.setInt("COINS", 1250);
        store.setInt("KNIFEUNLOCKED3", 1);
        store.setInt("min", std::numeric_limits<int>::min());
        store.setInt("max", std::numeric_limits<int>::max());
        store.setFloat("LASTFILL", 0.1f);
        // Below the smallest normal float, about 1.18e-38, so this value is subnormal and is
        // easily lost if a number is rounded or flushed to zero on its way through text.
        store.setFloat("tiny", 1e-38f);
        store.setFloat("huge", -std::numeric_limits<float>::max());
        store.setInt("../../escape", 2);
        store.setInt("/etc/passwd", 3);
        store.setInt("quote\" back\\slash\nnewline\ttab", 4);
        store.setInt("", 5);
        store.setFloat("ключ 鍵", 6.5f);
        saved = store.values();
    }  // the destructor puts everything on disk, as on quit

    PrefsStore reloaded(path_);
    // Exact equality on purpose: the floats must come back as the same values, not as near ones.
    // 0.1f has no exact binary form, so too few written digits would show up here.
    EXPECT_EQ(reloaded.values(), saved);
    EXPECT_EQ(reloaded.getInt("../../escape"), 2);
    EXPECT_EQ(reloaded.getFloat("LASTFILL"), 0.1f);
    EXPECT_EQ(folder_.names(), std::set<std::string>{"prefs.json"}) << "no temporary or key-named files left";
    EXPECT_TRUE(debugLog().lines().empty());
}

TEST_F(PrefsStoreTest, FileHasTheDocumentedShape) {
    {
        PrefsStore store(path_);
        store.setInt("Sound", 1);
        store.setFloat("LASTFILL", 0.5f);
    }
    const std::string text = test::readText(path_);
    // Comparing parsed documents ignores spacing and the order of members. The order is therefore
    // checked on the raw text below, where version has to come first, then ints, then floats.
    EXPECT_EQ(nlohmann::json::parse(text),
              nlohmann::json::parse(R"({"version":1,"ints":{"Sound":1},"floats":{"LASTFILL":0.5}})"));
    EXPECT_LT(text.find("\"version\""), text.find("\"ints\""));
    EXPECT_LT(text.find("\"ints\""), text.find("\"floats\""));
}

TEST_F(PrefsStoreTest, KeysThatAreNotUtf8StillGiveAGoodFile) {
    {
        PrefsStore store(path_);
        // The byte 0xff cannot occur in UTF-8. The entry has to survive in some readable form, so
        // the test counts two ints but does not say what the odd key becomes.
        store.setInt("bad\xff", 1);
        store.setInt("good", 2);
        EXPECT_TRUE(store.flushAndWait());
    }
    const PrefsDecoded decoded = PrefsCodec::decode(test::readText(path_));
    EXPECT_EQ(decoded.damage, "");
    EXPECT_EQ(decoded.values.ints.size(), 2u);
    EXPECT_EQ(decoded.values.ints.at("good"), 2);
}

TEST_F(PrefsStoreTest, ManySetsInOneFrameMakeOneWrite) {
    PrefsStore store(path_);
    for (int i = 0; i < 100; ++i) store.setInt("key" + std::to_string(i), i);
    store.endFrame(0.0);
    // The frame already handed the change over, so this waits for the write and adds no second
    // one; both counters stay at 1.
    EXPECT_TRUE(store.flushAndWait());

    const PrefsWriteStats stats = store.writeStats();
    EXPECT_EQ(stats.handedOver, 1u);
    EXPECT_EQ(stats.written, 1u);
    EXPECT_EQ(PrefsCodec::decode(test::readText(path_)).values, store.values());
}

TEST_F(PrefsStoreTest, AChangeEveryFrameIsHandedOverEveryQuarterSecond) {
    PrefsStore store(path_);
    store.setInt("COINS", 0);
    store.endFrame(0.0);  // the first change goes at once
    // The changes of frames 1 to 14 wait in memory until frame 15, when 15 / 60 = 0.25 s have
    // passed since the first hand-over. With the one at time 0 that makes five.
    for (int frame = 1; frame <= 60; ++frame) {
        store.setInt("COINS", frame);
        store.setInt("LEVEL", 4);  // unchanged after the first frame: not a change
        store.endFrame(frame / 60.0);
    }
    // Frames 15, 30, 45 and 60 are a quarter second apart.
    EXPECT_EQ(store.writeStats().handedOver, 5u);
    EXPECT_TRUE(store.flushAndWait());
    EXPECT_EQ(store.writeStats().handedOver, 5u) << "the last frame's change was already handed over";
    EXPECT_EQ(PrefsStore(path_).getInt("COINS"), 60);
}

// The first flush accounts for the single hand-over. Setting an equal value and deleting an absent
// key do not count as changes, and the frame at 10.0 comes long after the quarter second, so
// nothing but the lack of a change can hold it back.
TEST_F(PrefsStoreTest, UnchangedStoreHandsNothingOver) {
    PrefsStore store(path_);
    store.setInt("COINS", 5);
    store.flush();
    store.setInt("COINS", 5);
    store.deleteKey("absent");
    store.endFrame(10.0);
    store.flush();
    EXPECT_TRUE(store.flushAndWait());
    EXPECT_EQ(store.writeStats().handedOver, 1u);
}

TEST_F(PrefsStoreTest, FlushHandsOverAtOnceAndAClockThatWentBackDoesNotHoldWritesOff) {
    PrefsStore store(path_);
    store.setInt("LEVEL", 1);
    store.endFrame(5.0);
    store.setInt("LEVEL", 2);
    store.flush();  // a pause or scene change does not wait for the quarter second
    EXPECT_EQ(store.writeStats().handedOver, 2u);

    store.setInt("LEVEL", 3);
    // Taken plainly, 0.1 - 5.0 is -4.9 s, less than a quarter second, and writes would wait until
    // the clock passed 5.25. A time earlier than the last hand-over has to count as due.
    store.endFrame(0.1);  // a new world restarted real time
    EXPECT_EQ(store.writeStats().handedOver, 3u);
    EXPECT_TRUE(store.flushAndWait());
    EXPECT_EQ(PrefsStore(path_).getInt("LEVEL"), 3);
}

TEST_F(PrefsStoreTest, AFailedWriteIsLoggedOnceKeptInMemoryAndRetried) {
    // A file where the folder should be makes every write fail.
    const std::string blocked = folder_.file("blocked");
    test::writeText(blocked, "not a folder");
    const std::string path = blocked + "/prefs.json";

    PrefsStore store(path);
    store.setInt("COINS", 10);
    // The failure is reported to the caller on both attempts, while the log gets one line for the
    // two, so a lasting fault does not flood it.
    EXPECT_FALSE(store.flushAndWait());
    store.setInt("COINS", 11);
    EXPECT_FALSE(store.flushAndWait());
    EXPECT_EQ(store.getInt("COINS"), 11);
    EXPECT_EQ(test::logLinesContaining("could not be written"), 1u);
    EXPECT_EQ(store.writeStats().failed, 2u);

    // With the obstacle gone the folder itself is still missing, so the retry has to create it as
    // well. No value is set in between; the store must remember that its last change did not reach
    // the disk.
    std::filesystem::remove(blocked);
    EXPECT_TRUE(store.flushAndWait()) << "a failed write leaves the store changed, so it is tried again";
    EXPECT_EQ(PrefsStore(path).getInt("COINS"), 11);
}

} // namespace
} // namespace cb
