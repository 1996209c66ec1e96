#pragma once
// The game's sounds, synthesised by code: one clip per name the toys and menus ask for, so
// scenes fill their sound libraries by name and no sound files are needed. A clip is
// synthesised the first time it is asked for (when a scene that names it is built, never
// when it plays) and kept for the rest of the process, so a scene pays only for its own
// sounds and the second scene that asks for one pays nothing. A long clip (the music loop)
// can be made ahead on a worker thread instead, so the scene that wants it need not wait.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "assets/sounds/ClipRecipe.h"

namespace cb {

class SoundKit {
public:
    // Lists every clip; synthesises none.
    SoundKit();
    // Waits for the clips still being made ahead.
    ~SoundKit();
    SoundKit(const SoundKit&) = delete;
    SoundKit& operator=(const SoundKit&) = delete;

    // The process's kit, made on first use. Any thread may ask it for clips.
    static const SoundKit& shared();

    // The clip of that exact (case-sensitive) name, or null when the kit has none. The first
    // call synthesises it; a call while a worker makes it waits for that worker.
    AudioClipPtr clip(std::string_view name) const;
    // The clip if it is made already, else null: never synthesises, never waits.
    AudioClipPtr clipIfMade(std::string_view name) const;
    // Starts synthesising the clip on a worker thread, unless it is made or under way already.
    void makeAhead(std::string_view name) const;
    // Whether the kit holds a clip of that name; synthesises nothing.
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Every name the kit holds, in a fixed order; synthesises nothing.
    std::vector<std::string> names() const;

private:
    struct Entry {
        ClipRecipe recipe;
        std::once_flag once;
        AudioClipPtr clip;              // written once, inside `once`
        std::atomic<bool> made{false};  // set after `clip`, for readers that must not wait
        bool ahead = false;             // a worker was started for it (under workersMutex_)
    };
    Entry* find(std::string_view name) const;

    std::vector<std::unique_ptr<Entry>> entries_; // fixed once the kit is made
    mutable std::mutex workersMutex_;
    mutable std::vector<std::jthread> workers_; // last: joined before the entries go
};

} // namespace cb
