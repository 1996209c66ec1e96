#pragma once
// Runs the timed sequences of all components (one scheduler per world) and the delayed
// calls. Both are resumed in step 5 of the frame. Internal to the engine: gameplay code
// uses Component::startSequence and Component::invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Sequence.h"

namespace cb {

class Component;
struct GameTime;

class SequenceScheduler {
public:
    explicit SequenceScheduler(const GameTime& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Starts `sequence` for `owner` and runs it up to its first wait. Returns its id
    // (0 when it finished without waiting). Refused, with a log line, while the owner's
    // object is inactive or the owner is being destroyed (its onDisable and onDestroy
    // included): such a sequence would outlive the component.
    uint64_t start(Component& owner, Sequence sequence, std::string name);
    void stop(uint64_t id);
    void stopNamed(const Component& owner, const std::string& name);
    void stopAll(const Component& owner);
    bool isRunning(uint64_t id) const;
    size_t runningCount() const;

    // Delayed calls: run `call` once after `seconds` of game time.
    void invoke(Component& owner, std::string name, double seconds, std::function<void()> call);
    void cancelInvoke(const Component& owner, const std::string& name);
    void cancelAllInvokes(const Component& owner);
    bool isInvoking(const Component& owner, const std::string& name) const;
    // Delayed calls still to run.
    size_t pendingCallCount() const;

    // Frame step 5: resumes every sequence whose wait is over, then runs due delayed calls.
    // A sequence whose owner is gone is ended, never resumed.
    void update();

    double gameTime() const;
    double realTime() const;
    uint64_t frame() const;

private:
    struct Entry {
        Sequence::Handle handle;
        Component* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::string name;
        uint64_t id;
        bool stopped = false;
        bool running = false;
    };
    struct DelayedCall {
        Component* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::string name;
        double dueTime;
        std::function<void()> call;
        bool cancelled = false;
    };

    bool isDue(const SequenceWait& wait) const;
    // Resumes one entry; returns false when the sequence has ended.
    bool resume(Entry& entry);
    void finish(Entry& entry);
    void stopWhere(const std::function<bool(const Entry&)>& match);
    void compact();

    const GameTime& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<DelayedCall> calls_;
    uint64_t nextId_ = 1;
    int updating_ = 0;
};

} // namespace cb
