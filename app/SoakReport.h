#pragma once
// The soak run's report, a CSV file: a "sample" line every N frames and an "enter" line after
// the first frame of every scene entered, each with the resident memory and what the world
// holds (objects, components, timed sequences, delayed calls, tweens) and the orphans: objects
// alive in memory that no scene holds. The closing '#' lines judge the run: no orphan ever, no
// scene that holds more of its own on entering late in the run than on entering early, and
// neither resident memory nor the kept objects at a higher peak late in the run than early.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/core/World.h"

namespace cb {

struct SoakTally;

struct SoakCounts {
    size_t rssKiB = 0;
    WorldCounts world;
    size_t tweens = 0;     // running
    size_t heldTweens = 0; // held by the tween system, finished ones kept for a restart included
    long orphans = 0;      // engine objects in memory beyond those of the loaded scenes
};

class SoakReport {
public:
    SoakReport(std::ostream& out, uint64_t sampleFrames);

    void launched(uint64_t launch);
    void afterFrame(uint64_t frame, const World& world);
    // Writes the closing lines; true when the run passed.
    bool finish(uint64_t frames, double seconds, const SoakTally& tally);

private:
    struct Entries {
        std::vector<SoakCounts> visits;
    };

    static SoakCounts measure(const World& world);
    void write(const char* kind, uint64_t frame, const std::string& scene, const SoakCounts& counts);
    bool judgeScenes();
    bool judgeRun();

    std::ostream& out_;
    uint64_t sampleFrames_;
    uint64_t launch_ = 0;
    const Scene* lastScene_ = nullptr;
    std::map<std::string, Entries> entries_;
    struct Sample {
        size_t rssKiB, keptObjects, keptComponents;
    };
    std::vector<Sample> samples_;
    long worstOrphans_ = 0;
};

} // namespace cb
