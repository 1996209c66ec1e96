// Fault injection on the soap game's savings: the real program plays the game at random
// (levels, the shop and its roulette, the reward wheel, rewarded advertisements) and is
// killed at random moments, then started again from what it left. Whatever moment the kill
// hits, the file holds a balance, level and set of knives that the game held together at the
// end of one frame (never a torn or doubled state), no older than the last moments before
// the kill, and the next launch starts from exactly that.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

using SoapSavings = std::map<std::string, int>; // COINS, LEVEL and the unlocked knives

constexpr int kDefaultRounds = 6; // CALMBOX_KILL_ROUNDS asks for more (scripts/soak.sh kill)
constexpr int kMaxKillDelayMillis = 3000;
// What a kill may cost: the store hands a snapshot to its writer every quarter second of real
// time, and the writer may still be busy with the one before, waiting on the disk to sync the
// file and its folder (on a disk shared with builds that wait alone can pass a second). A
// headless run plays many frames a second, more on a quiet machine, so the allowance is the
// frames of kRecentSeconds at the pace of the run's play, and never under kRecentFrames; far
// below a level's length either way.
constexpr uint64_t kRecentFrames = 300;
constexpr double kRecentSeconds = 3.0;

// Frames played from the moment the run was seen playing to the kill, and how long that took.
struct PlaySpan {
    uint64_t frames = 0;
    std::chrono::steady_clock::duration time{};
};

uint64_t framesAllowedBehind(const PlaySpan& play) {
    const double seconds = std::chrono::duration<double>(play.time).count();
    // A kill right after the run was seen playing says nothing of its pace.
    const double framesPerSecond = seconds >= 0.25 ? static_cast<double>(play.frames) / seconds : 0;
    return std::max(kRecentFrames, static_cast<uint64_t>(framesPerSecond * kRecentSeconds));
}

bool isSoapKey(const std::string& key) {
    return key == "COINS" || key == "LEVEL" || key.starts_with("KNIFEUNLOCKED");
}

struct LedgerEntry {
    uint64_t frame = 0;
    SoapSavings savings;
};

// The "prefs" lines of a soak report: "prefs,FRAME,LAUNCH,KEY=VALUE;...". A line cut by the
// kill has no newline and is left out.
std::vector<LedgerEntry> readLedger(const std::string& report, uint64_t& lastFrame) {
    std::vector<LedgerEntry> ledger;
    std::istringstream lines(report.substr(0, report.rfind('\n') + 1));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("#") || line.starts_with("kind,")) continue;
        std::istringstream fields(line);
        std::string kind, frame, launch, values;
        std::getline(fields, kind, ',');
        std::getline(fields, frame, ',');
        std::getline(fields, launch, ',');
        std::getline(fields, values);
        lastFrame = std::max<uint64_t>(lastFrame, std::stoull(frame));
        if (kind != "prefs") continue;
        LedgerEntry entry{std::stoull(frame), {}};
        std::istringstream pairs(values);
        std::string pair;
        while (std::getline(pairs, pair, ';')) {
            const size_t equals = pair.find('=');
            const std::string key = pair.substr(0, equals);
            if (isSoapKey(key)) entry.savings[key] = std::stoi(pair.substr(equals + 1));
        }
        ledger.push_back(entry);
    }
    return ledger;
}

// The soap keys of a prefs file; fails the test unless the file is a whole prefs document.
SoapSavings readSavings(const std::filesystem::path& path) {
    SoapSavings savings;
    const nlohmann::json doc = nlohmann::json::parse(readText(path), nullptr, false);
    EXPECT_TRUE(doc.is_object() && doc.value("version", 0) == 1) << readText(path);
    if (!doc.is_object() || !doc.contains("ints")) return savings;
    for (const auto& [key, value] : doc["ints"].items())
        if (isSoapKey(key)) savings[key] = value.get<int>();
    return savings;
}

std::string describe(const SoapSavings& savings) {
    std::string text;
    for (const auto& [key, value] : savings) text += key + "=" + std::to_string(value) + " ";
    return text;
}

// Starts the soak of the soap game on `prefs`; returns the child's id.
pid_t startSoapSoak(const TestFolder& folder, int seed) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string dir = folder.path().string();
    if (::chdir(dir.c_str()) != 0) ::_exit(3);
    // The log goes to --log; the game's echo of it would only fill the test's output.
    if (!std::freopen("/dev/null", "w", stderr)) ::_exit(3);
    const std::string seedText = std::to_string(seed);
    ::execl(CALMBOX_PROGRAM, CALMBOX_PROGRAM, "--soak", "report.csv", "--soak-sample", "30", "--scene", "SoapCutting",
            "--prefs", "prefs.json", "--frames", "100000000", "--seed", seedText.c_str(), "--log", "log.txt",
            static_cast<char*>(nullptr));
    ::_exit(4);
}

// Waits until the run has played kMinFramesBeforeKill frames (its report has a sample at or
// past that frame), up to a minute: kills then land in play, however loaded the machine.
constexpr uint64_t kMinFramesBeforeKill = 300;

// Returns the frame the run had reached when it was seen playing, 0 if it never was.
uint64_t waitUntilPlaying(const TestFolder& folder) {
    for (int i = 0; i < 600; ++i) {
        uint64_t lastFrame = 0;
        readLedger(readText(folder.path() / "report.csv"), lastFrame);
        if (lastFrame >= kMinFramesBeforeKill) return lastFrame;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

TEST(CoinKillTest, AKilledGameKeepsOneWholeRecentStateOfItsCoinsLevelAndKnives) {
    TestFolder folder;
    {
        std::ofstream prefs(folder.path() / "prefs.json");
        prefs << R"({"version":1,"ints":{"privacyAccepted":1,"AgeConsent":1,"GDPR":1,"COINS":2600,"LEVEL":2}})";
    }
    std::mt19937 random(0xC01F5);
    std::uniform_int_distribution<int> killDelay(0, kMaxKillDelayMillis);
    const char* roundsAsked = std::getenv("CALMBOX_KILL_ROUNDS");
    const int rounds = roundsAsked && std::atoi(roundsAsked) > 0 ? std::atoi(roundsAsked) : kDefaultRounds;
    SoapSavings onDisk = readSavings(folder.path() / "prefs.json");
    std::set<SoapSavings> statesSeen;
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove(folder.path() / "report.csv");
        const pid_t child = startSoapSoak(folder, round + 1);
        ASSERT_GT(child, 0);
        const uint64_t frameSeenPlaying = waitUntilPlaying(folder);
        const auto seenPlaying = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(killDelay(random)));
        ::kill(child, SIGKILL);
        const auto playTime = std::chrono::steady_clock::now() - seenPlaying;
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_GT(frameSeenPlaying, 0u) << readText(folder.path() / "log.txt");
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself: " << readText(folder.path() / "report.csv");

        uint64_t lastFrame = 0;
        const std::vector<LedgerEntry> ledger = readLedger(readText(folder.path() / "report.csv"), lastFrame);
        ASSERT_FALSE(ledger.empty());
        EXPECT_EQ(ledger.front().savings, onDisk) << "round " << round << ": the launch starts from what is stored";
        const SoapSavings left = readSavings(folder.path() / "prefs.json");
        // The latest frame that held what the file holds, and when the game moved on from it.
        auto held = std::find_if(ledger.rbegin(), ledger.rend(), [&](const LedgerEntry& e) { return e.savings == left; });
        ASSERT_NE(held, ledger.rend()) << "round " << round << ": the file holds " << describe(left)
                                       << "which the game never held";
        if (held != ledger.rbegin()) {
            const uint64_t movedOnAt = std::prev(held)->frame;
            EXPECT_LE(lastFrame - movedOnAt, framesAllowedBehind({lastFrame - frameSeenPlaying, playTime}))
                << "round " << round << ": the file lost everything since frame " << movedOnAt << " of " << lastFrame;
        }
        for (const LedgerEntry& e : ledger) statesSeen.insert(e.savings);
        onDisk = left;
    }
    std::printf("savings states held over %d kills: %zu\n", rounds, statesSeen.size());
}

} // namespace
} // namespace cb::testing
