#include "app/SoakReport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>

#include "app/SoakPlayer.h"
#include "platform/engine/core/Object.h"
#include "platform/tween/TweenSystem.h"

namespace cb {

namespace {

size_t residentKiB() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * size_t(::sysconf(_SC_PAGESIZE)) / 1024;
}

// What a scene held on entering, per visit: one of the counts a leak would make grow. The kept
// objects (advertisements' views, the settings overlay) come and go with the advertisements a
// launch is served, whatever the scene: they are judged over the whole run instead.
using Measure = size_t (*)(const SoakCounts&);
struct NamedMeasure {
    const char* name;
    Measure measure;
};
constexpr NamedMeasure kMeasures[] = {
    {"objects", [](const SoakCounts& c) { return c.world.objects - c.world.keptObjects; }},
    {"components", [](const SoakCounts& c) { return c.world.components - c.world.keptComponents; }},
    {"sequences", [](const SoakCounts& c) { return c.world.sequences; }},
    {"delayed calls", [](const SoakCounts& c) { return c.world.delayedCalls; }},
    {"timed destroys", [](const SoakCounts& c) { return c.world.timedDestroys; }},
    {"tweens", [](const SoakCounts& c) { return c.heldTweens; }},
};

} // namespace

SoakReport::SoakReport(std::ostream& out, uint64_t sampleFrames) : out_(out), sampleFrames_(std::max<uint64_t>(1, sampleFrames)) {
    out_ << "kind,frame,launch,scene,rssKiB,objects,keptObjects,components,keptComponents,sequences,delayedCalls,timedDestroys,"
            "tweens,heldTweens,orphans\n";
}

void SoakReport::launched(uint64_t launch) {
    launch_ = launch;
    lastScene_ = nullptr;
}

SoakCounts SoakReport::measure(const World& world) {
    SoakCounts counts;
    counts.rssKiB = residentKiB();
    counts.world = world.counts();
    if (const TweenSystem* tweens = world.findSystem<TweenSystem>()) {
        counts.tweens = tweens->activeCount();
        counts.heldTweens = tweens->heldCount();
    }
    // Every scene object carries its transform; components come on top.
    const size_t held = 2 * counts.world.objects + counts.world.components;
    counts.orphans = long(Object::liveCount()) - long(held);
    return counts;
}

void SoakReport::afterFrame(uint64_t frame, const World& world) {
    const Scene* scene = &world.activeScene();
    const bool entered = scene != lastScene_;
    const bool sample = frame % sampleFrames_ == 0;
    if (!entered && !sample) return;
    lastScene_ = scene;
    const SoakCounts counts = measure(world);
    worstOrphans_ = std::max(worstOrphans_, std::abs(counts.orphans));
    if (entered) {
        entries_[scene->name()].visits.push_back(counts);
        write("enter", frame, scene->name(), counts);
    }
    if (sample) {
        write("sample", frame, scene->name(), counts);
        samples_.push_back({counts.rssKiB, counts.world.keptObjects, counts.world.keptComponents});
    }
}

void SoakReport::write(const char* kind, uint64_t frame, const std::string& scene, const SoakCounts& c) {
    out_ << kind << ',' << frame << ',' << launch_ << ',' << scene << ',' << c.rssKiB << ',' << c.world.objects << ','
         << c.world.keptObjects << ',' << c.world.components << ',' << c.world.keptComponents << ',' << c.world.sequences << ',' << c.world.delayedCalls
         << ',' << c.world.timedDestroys << ',' << c.tweens << ',' << c.heldTweens << ',' << c.orphans << std::endl; // kept by a killed run
}

// A leak grows with every visit: then the fewest held on entering in the later half of the
// visits is more than the most held in the earlier half. Random layouts vary both halves alike.
bool SoakReport::judgeScenes() {
    bool passed = true;
    for (const auto& [scene, entries] : entries_) {
        const std::vector<SoakCounts>& visits = entries.visits;
        if (visits.size() < 4) continue;
        const auto middle = visits.begin() + long(visits.size() / 2);
        for (const NamedMeasure& m : kMeasures) {
            size_t earlyMost = 0, lateFewest = SIZE_MAX;
            for (auto v = visits.begin(); v != middle; ++v) earlyMost = std::max(earlyMost, m.measure(*v));
            for (auto v = middle; v != visits.end(); ++v) lateFewest = std::min(lateFewest, m.measure(*v));
            if (lateFewest <= earlyMost) continue;
            out_ << "# GROWTH " << scene << ": " << m.name << " on entering rose from at most " << earlyMost
                 << " to at least " << lateFewest << " over " << visits.size() << " visits\n";
            passed = false;
        }
    }
    return passed;
}

// Resident memory depends on the scene on screen, and the kept objects on the advertisements
// up, so their peaks are compared: the highest of the later half of the run against the
// highest of the earlier half after a warm-up tenth, with room for the allocator's slack. Too
// short a run (fewer than kJudgedSamples samples) has not met every scene and every
// advertisement often enough in both halves to be judged.
bool SoakReport::judgeRun() {
    constexpr size_t kJudgedSamples = 100;
    constexpr double kSlack = 1.10;
    constexpr size_t kSlackKiB = size_t{8} * 1024;
    out_ << "# resident KiB at each tenth of the run:";
    for (int tenth = 1; tenth <= 10; ++tenth)
        if (!samples_.empty()) out_ << ' ' << samples_[(samples_.size() * size_t(tenth)) / 10 - (tenth == 10)].rssKiB;
    out_ << "\n";
    if (samples_.size() < kJudgedSamples) {
        out_ << "# resident memory and kept objects not judged: fewer than " << kJudgedSamples << " samples\n";
        return true;
    }
    const auto tenth = long(samples_.size() / 10), half = long(samples_.size() / 2);
    const auto peaks = [&](size_t Sample::*field) {
        const auto highest = [&](auto from, auto to) {
            size_t most = 0;
            for (auto s = from; s != to; ++s) most = std::max(most, (*s).*field);
            return most;
        };
        return std::pair(highest(samples_.begin() + tenth, samples_.begin() + half),
                         highest(samples_.begin() + half, samples_.end()));
    };
    bool passed = true;
    const auto [earlyKiB, lateKiB] = peaks(&Sample::rssKiB);
    out_ << "# resident KiB peak: earlier half " << earlyKiB << ", later half " << lateKiB << "\n";
    if (double(lateKiB) > double(earlyKiB) * kSlack + double(kSlackKiB)) {
        out_ << "# GROWTH resident memory\n";
        passed = false;
    }
    for (const auto& [name, field] : {std::pair("kept objects", &Sample::keptObjects),
                                      std::pair("kept components", &Sample::keptComponents)}) {
        const auto [early, late] = peaks(field);
        if (late <= early) continue;
        out_ << "# GROWTH " << name << ": peak rose from " << early << " to " << late << "\n";
        passed = false;
    }
    return passed;
}

bool SoakReport::finish(uint64_t frames, double seconds, const SoakTally& tally) {
    size_t visits = 0;
    for (const auto& [scene, entries] : entries_) visits += entries.visits.size();
    out_ << "# frames " << frames << " in " << seconds << " s (" << (seconds > 0 ? double(frames) / seconds : 0)
         << " frames/s), launches " << launch_ << ", scenes entered " << visits << " (" << entries_.size()
         << " different)\n";
    out_ << "# input: taps " << tally.taps << ", drags " << tally.drags << ", multi-touches " << tally.multiTouches
         << ", hovers " << tally.hovers << ", keys " << tally.keys << ", control taps " << tally.controlTaps
         << ", scrolls " << tally.scrolls << ", direct loads " << tally.directLoads << ", focus losses " << tally.pauses << "\n";
    const std::set<std::string> reached(tally.reachedByMenus.begin(), tally.reachedByMenus.end());
    out_ << "# reached through the menus " << tally.reachedByMenus.size() << " times, " << reached.size() << " of "
         << tally.targets.size() << " targets:";
    for (const std::string& scene : reached) out_ << ' ' << scene;
    out_ << "\n# not reached through the menus:";
    for (const std::string& scene : tally.targets)
        if (!reached.contains(scene)) out_ << ' ' << scene;
    out_ << "\n";
    out_ << "# worst orphans " << worstOrphans_ << "\n";
    const bool scenesPassed = judgeScenes();
    bool passed = judgeRun() && scenesPassed;
    if (worstOrphans_ != 0) {
        out_ << "# ORPHANS: objects alive that no scene holds\n";
        passed = false;
    }
    out_ << (passed ? "# PASS\n" : "# FAIL\n");
    out_.flush();
    return passed;
}

} // namespace cb
