#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/prefs/PrefsCodec.h"
#include "platform/engine/prefs/PrefsFile.h"
#include "platform/engine/prefs/PrefsStore.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A private folder for one benchmark's prefs file.
class BenchFolder {
public:
    BenchFolder() : path_(std::filesystem::temp_directory_path() / ("calmbox-prefs-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string file() const { return (path_ / "prefs.json").string(); }

private:
    std::filesystem::path path_;
};

// Roughly the keys a player's store holds after a while of play.
void fillLikeAGame(cb::PrefsStore& store) {
    for (const char* key : {"privacyAccepted", "AgeConsent", "GDPR", "RateCount", "Rated", "Sound", "Vibration",
                            "SOUNDS", "COINS", "LEVEL"}) {
        store.setInt(key, 1);
    }
    for (int knife = 0; knife < 12; ++knife) store.setInt("KNIFEUNLOCKED" + std::to_string(knife), 1);
    store.setFloat("LASTFILL", 0.5f);
    store.flushAndWait();
}

double seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// What a change costs the frame at 60 changes a second: every frame sets a value and ends the
// frame; every 15th frame (a quarter second of game frames) also hands a snapshot to the writer.
void BM_SetIntAndEndFrame(benchmark::State& state) {
    BenchFolder folder;
    cb::PrefsStore store(folder.file());
    fillLikeAGame(store);
    long frame = 0;
    for (auto _ : state) {
        store.setInt("COINS", int(frame));
        store.endFrame(double(frame) * kFrameSeconds);
        ++frame;
    }
    state.counters["handovers"] = double(store.writeStats().handedOver);
}
BENCHMARK(BM_SetIntAndEndFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// The dearest frame: one that hands a snapshot over (copy of the values, wake of the writer).
void BM_HandOverFrame(benchmark::State& state) {
    BenchFolder folder;
    cb::PrefsStore store(folder.file());
    fillLikeAGame(store);
    long frame = 0;
    for (auto _ : state) {
        store.setInt("COINS", int(frame));
        store.endFrame(double(frame) * cb::PrefsStore::kWriteInterval);
        ++frame;
    }
}
BENCHMARK(BM_HandOverFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// The writer thread's side: one atomic replacement of the file (write, fsync, rename, folder fsync).
void BM_AtomicSave(benchmark::State& state) {
    BenchFolder folder;
    cb::PrefsStore filled;
    fillLikeAGame(filled);
    const cb::PrefsFile file(folder.file());
    std::string failure;
    for (auto _ : state) {
        if (!file.save(filled.values(), failure)) state.SkipWithError(failure.c_str());
    }
}
BENCHMARK(BM_AtomicSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Watches the file from outside, as a reader would see it, and notes when each value appears.
class DiskWatcher {
public:
    explicit DiskWatcher(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~DiskWatcher() { stop(); }
    // When "COINS" first read at least `value` on disk, or nothing if it never did.
    std::optional<Clock::time_point> firstSeen(int value) const {
        for (const auto& [when, seen] : samples_) {
            if (seen >= value) return when;
        }
        return std::nullopt;
    }
    // Samples may be read once the watcher has stopped.
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        int last = -1;
        while (!stop_) {
            std::ifstream in(path_, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            const cb::PrefsDecoded decoded = cb::PrefsCodec::decode(text.str());
            const auto coins = decoded.values.ints.find("COINS");
            if (coins != decoded.values.ints.end() && coins->second != last) {
                last = coins->second;
                samples_.emplace_back(Clock::now(), last);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::vector<std::pair<Clock::time_point, int>> samples_;
    std::thread thread_;
};

// A scripted loop in real time: 60 frames a second, a change every frame, for three seconds.
// Reports how long each change took until a reader of the file could see it.
void BM_ChangeReachesDisk(benchmark::State& state) {
    constexpr int kChangingFrames = 180;
    constexpr int kSettlingFrames = 40;  // frames without changes, so the last change can land
    for (auto _ : state) {
        BenchFolder folder;
        cb::PrefsStore store(folder.file());
        fillLikeAGame(store);
        DiskWatcher watcher(folder.file());
        std::vector<Clock::time_point> setAt;
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < kChangingFrames + kSettlingFrames; ++frame) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(frame * kFrameSeconds)));
            if (frame < kChangingFrames) {
                store.setInt("COINS", 1000 + frame);
                setAt.push_back(Clock::now());
            }
            store.endFrame(seconds(Clock::now() - start));
        }
        watcher.stop();

        std::vector<double> latencies;
        int missed = 0;
        for (int frame = 0; frame < kChangingFrames; ++frame) {
            const auto seen = watcher.firstSeen(1000 + frame);
            if (seen) {
                latencies.push_back(seconds(*seen - setAt[size_t(frame)]) * 1000.0);
            } else {
                ++missed;
            }
        }
        state.counters["median_ms"] = median(latencies);
        state.counters["max_ms"] = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
        state.counters["missed"] = missed;
    }
}
BENCHMARK(BM_ChangeReachesDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
