#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the engine.
//
//   Sequence Popit2D::ResetBlends() {
//       co_await waitSeconds(0.5);
//       ...
//   }
//   startSequence(ResetBlends());
//
// A sequence runs at once, inside startSequence, up to its first wait. A wait of t seconds
// resumes in the first frame whose game time is at least start + t. A sequence ends when it
// returns, when it is stopped, or when its component's object is destroyed or deactivated;
// an ended sequence is never resumed again and its frame (locals included) is destroyed.
// Pass a sequence's arguments by value: the frame outlives the caller's stack.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace cb {

class SequenceScheduler;

struct SequenceWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Until };
    Kind kind = Kind::None;
    double wakeTime = 0;      // game or real time, by kind
    uint64_t afterFrame = 0;  // NextFrame, Until: resume in a later frame than this
    std::function<bool()> condition;
};

class Sequence {
public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        SequenceWait wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine to the scheduler; the Sequence is empty afterwards.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait::Kind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits the given seconds of scaled game time (0 or less: until the next frame).
inline detail::WaitAwaiter waitSeconds(double seconds) { return {SequenceWait::Kind::GameSeconds, seconds, {}}; }
// Waits the given seconds of real time, unaffected by the time scale.
inline detail::WaitAwaiter waitRealSeconds(double seconds) { return {SequenceWait::Kind::RealSeconds, seconds, {}}; }
// Waits one frame.
inline detail::WaitAwaiter nextFrame() { return {SequenceWait::Kind::NextFrame, 0, {}}; }
// Waits until the condition holds; checked once per frame, first in the next frame.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {SequenceWait::Kind::Until, 0, std::move(condition)};
}

} // namespace cb
