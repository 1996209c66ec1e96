/*
 * Implements the coroutine side of timed sequences. A Sequence owns its coroutine frame until
 * release() hands it over, and each wait records in the promise what the scheduler later tests
 * before resuming.
 */
#include "platform/engine/core/Sequence.h"

#include <exception>
#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/SequenceScheduler.h"

namespace cb {

// Logs the exception and lets it go no further, so the coroutine reaches its final suspend and
// counts as done.
void Sequence::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        logLine(std::string("Timed sequence ended by an error: ") + e.what());
    } catch (...) {
        logLine("Timed sequence ended by an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceScheduler* s = h.promise().scheduler;
    SequenceWait& wait = h.promise().wait;
    wait = {};
    wait.kind = kind;
    wait.afterFrame = s ? s->frame() : 0;
    switch (kind) {
    case SequenceWait::Kind::GameSeconds:
        // NextFrame tests afterFrame and ignores wakeTime, so a wait of 0 begun in frame 7 resumes
        // in frame 8 at the earliest, not within frame 7.
        if (seconds <= 0) wait.kind = SequenceWait::Kind::NextFrame;
        wait.wakeTime = (s ? s->gameTime() : 0) + seconds;
        break;
    case SequenceWait::Kind::RealSeconds:
        if (seconds <= 0) wait.kind = SequenceWait::Kind::NextFrame;
        wait.wakeTime = (s ? s->realTime() : 0) + seconds;
        break;
    case SequenceWait::Kind::Until:
        wait.condition = std::move(condition);
        break;
    default:
        break;
    }
}
} // namespace detail

} // namespace cb
