/*
 * Runs components' timed sequences and delayed calls against the GameTime clocks. start takes over
 * a coroutine and runs it to its first wait; each update then resumes the sequences that are due,
 * and after them makes the delayed calls that are due. Stopped and cancelled entries stay in their
 * lists while update walks them, and compact removes them afterwards. Each owner's counters follow
 * its live entries, which lets the per-owner methods return early.
 */
#include "platform/engine/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/GameTime.h"

namespace cb {

namespace {
// Game time is a sum of frame times; allow for its rounding when comparing with a wake time.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

SequenceScheduler::~SequenceScheduler() {
    // Frees the coroutine frames without going through finish, so no owner is touched here.
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

double SequenceScheduler::gameTime() const { return time_.time; }
double SequenceScheduler::realTime() const { return time_.unscaledTime; }
uint64_t SequenceScheduler::frame() const { return time_.frameCount; }

// Returns 0 if the sequence was refused, was empty or ended without waiting. When refused, the
// parameter still owns the coroutine and frees it on return.
uint64_t SequenceScheduler::start(Component& owner, Sequence sequence, std::string name) {
    if (owner.destroying_ || !owner.alive()) {
        logLine("Timed sequence not started: a component of \"" + owner.gameObject().name() + "\" is being destroyed");
        return 0;
    }
    if (!owner.gameObject().activeInHierarchy()) {
        logLine("Timed sequence not started: object \"" + owner.gameObject().name() + "\" is inactive");
        return 0;
    }
    Sequence::Handle handle = sequence.release();
    if (!handle) return 0;
    // Must be set before the first resume, because the first wait reads the clocks and the frame
    // number through it.
    handle.promise().scheduler = this;
    const uint64_t id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{handle, &owner, owner.lifeToken(), std::move(name), id}));
    ++owner.runningSequences_;
    // Entries are held by pointer, so this one stays put even if the sequence starts others and
    // entries_ grows.
    Entry* entry = entries_.back().get();
    return resume(*entry) ? id : 0;
}

bool SequenceScheduler::resume(Entry& entry) {
    // While this is set, stopWhere only marks the entry; destroying a coroutine frame that is
    // still executing would be undefined behaviour.
    entry.running = true;
    entry.handle.promise().wait = {};
    entry.handle.resume();
    entry.running = false;
    if (entry.stopped || entry.handle.done()) {
        finish(entry);
        return false;
    }
    return true;
}

void SequenceScheduler::finish(Entry& entry) {
    // An empty handle means already finished, so a second call cannot destroy the frame or lower
    // the counter twice.
    if (!entry.handle) return;
    entry.handle.destroy();
    entry.handle = {};
    entry.stopped = true;
    // The token outlives the owner, so it is checked before the raw owner pointer is followed.
    if (entry.ownerToken->alive) --entry.owner->runningSequences_;
}

void SequenceScheduler::stopWhere(const std::function<bool(const Entry&)>& match) {
    for (auto& e : entries_) {
        if (!e->handle || e->stopped || !match(*e)) continue;
        e->stopped = true;
        // A sequence that stops itself finishes when it next suspends.
        if (!e->running) finish(*e);
    }
    compact();
}

void SequenceScheduler::stop(uint64_t id) {
    stopWhere([id](const Entry& e) { return e.id == id; });
}

void SequenceScheduler::stopNamed(const Component& owner, const std::string& name) {
    if (owner.runningSequences_ == 0) return;
    stopWhere([&](const Entry& e) { return e.owner == &owner && e.name == name; });
}

void SequenceScheduler::stopAll(const Component& owner) {
    if (owner.runningSequences_ == 0) return;
    stopWhere([&](const Entry& e) { return e.owner == &owner; });
}

// False as soon as a sequence is stopped, even while it still executes up to its next wait.
bool SequenceScheduler::isRunning(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && e->handle && !e->stopped; });
}

size_t SequenceScheduler::runningCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->handle && !e->stopped; }));
}

size_t SequenceScheduler::pendingCallCount() const {
    return size_t(std::count_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return !c.cancelled; }));
}

void SequenceScheduler::invoke(Component& owner, std::string name, double seconds, std::function<void()> call) {
    // A negative delay counts as 0. At game time 2.0, a delay of 0.5 is due at 2.5; the call
    // itself is made from update, never here.
    calls_.push_back({&owner, owner.lifeToken(), std::move(name), time_.time + std::max(0.0, seconds), std::move(call)});
    ++owner.pendingInvokes_;
}

void SequenceScheduler::cancelInvoke(const Component& owner, const std::string& name) {
    if (owner.pendingInvokes_ == 0) return;
    for (auto& c : calls_)
        if (!c.cancelled && c.owner == &owner && c.name == name) {
            // Only marked, since this may run inside a call that update is making; the counter
            // drops at once, so isInvoking is right immediately.
            c.cancelled = true;
            --c.owner->pendingInvokes_;
        }
}

void SequenceScheduler::cancelAllInvokes(const Component& owner) {
    if (owner.pendingInvokes_ == 0) return;
    for (auto& c : calls_)
        if (!c.cancelled && c.owner == &owner) {
            c.cancelled = true;
            --c.owner->pendingInvokes_;
        }
}

bool SequenceScheduler::isInvoking(const Component& owner, const std::string& name) const {
    if (owner.pendingInvokes_ == 0) return false;
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

bool SequenceScheduler::isDue(const SequenceWait& wait) const {
    switch (wait.kind) {
    case SequenceWait::Kind::None:
        return true;
    case SequenceWait::Kind::GameSeconds:
        // Ten frames of 0.1 add up to just under 1.0 in floating point; without the margin a
        // one-second wait would last a frame longer.
        return time_.time + kTimeEpsilon >= wait.wakeTime;
    case SequenceWait::Kind::RealSeconds:
        return time_.unscaledTime + kTimeEpsilon >= wait.wakeTime;
    case SequenceWait::Kind::NextFrame:
        return time_.frameCount > wait.afterFrame;
    case SequenceWait::Kind::Until:
        // The frame test comes first, so the condition is not evaluated in the frame that began
        // the wait. An empty condition counts as met.
        return time_.frameCount > wait.afterFrame && (!wait.condition || wait.condition());
    }
    return true;
}

void SequenceScheduler::update() {
    ++updating_;
    // Sequences started during the loop have already run to their first wait, so they are left for
    // the next update. Indexing stays valid when entries_ grows, where iterators would not.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->handle || e->stopped || e->running) continue;
        // An owner gone since the last frame ends its sequences unresumed; the check comes
        // before the wait's condition, which may read the owner too.
        if (!e->ownerToken->alive) {
            finish(*e);
            continue;
        }
        if (isDue(e->handle.promise().wait)) resume(*e);
    }
    // Counted after the sequences ran: a zero-delay call made by one of them runs in this same
    // update, while one made by another delayed call waits for the next.
    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || time_.time + kTimeEpsilon < calls_[i].dueTime) continue;
        // Marked before the call is made, so it runs once and no longer counts as pending while it
        // runs.
        calls_[i].cancelled = true;
        if (!calls_[i].ownerToken->alive) continue;
        --calls_[i].owner->pendingInvokes_;
        const std::function<void()> call = calls_[i].call; // the call may add calls
        if (call) call();
    }
    --updating_;
    compact();
}

void SequenceScheduler::compact() {
    // Erasing would shift the elements that an update in progress reaches by index. A sequence
    // stopped while running keeps its handle, so its entry survives until finish.
    if (updating_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return !e->handle; });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

} // namespace cb
