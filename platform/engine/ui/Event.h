#pragma once
// A list of listeners bound in scene data (a button's click, a toggle's or a slider's
// value change). Listeners run in the order they were added. A listener added while the
// event is being invoked runs from the next invoke; one removed while it is being invoked
// still runs in the invokes already under way and in none that start later, so a handler
// may unbind itself or bind others safely, even from an invoke nested in another.
//
// Invoking builds no copy of the list: each listener is kept in a block of its own, which
// stays put while the list grows under a running listener, and removals are carried out
// once the outermost invoke is over. The event must outlive its invokes.
//
// Main thread only, like everything that touches scene objects.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cb::ui {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same listeners (an object copied from a template keeps its bindings).
    Event(const Event& other) : lastId_(other.lastId_) { copyListeners(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            removeAllListeners();
            lastId_ = std::max(lastId_, other.lastId_);
            copyListeners(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns an id for removeListener. An empty function is ignored (id 0).
    uint64_t addListener(Listener listener) {
        if (!listener) return 0;
        listeners_.push_back(std::make_unique<Entry>(Entry{++lastId_, std::move(listener)}));
        return lastId_;
    }
    void removeListener(uint64_t id) {
        for (const std::unique_ptr<Entry>& e : listeners_)
            if (e->id == id) markRemoved(*e);
        eraseRemoved();
    }
    void removeAllListeners() {
        for (const std::unique_ptr<Entry>& e : listeners_) markRemoved(*e);
        eraseRemoved();
    }

    void invoke(Args... args) {
        const uint64_t serial = ++lastInvoke_;
        const size_t count = listeners_.size(); // listeners added from here on wait for the next invoke
        const DepthGuard guard(*this);
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *listeners_[i];
            if (e.removedAfter == 0 || serial <= e.removedAfter) e.listener(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
        uint64_t removedAfter = 0; // the last invoke begun before it was removed; 0 while bound
    };
    struct DepthGuard {
        Event& event;
        explicit DepthGuard(Event& e) : event(e) { ++event.depth_; }
        ~DepthGuard() {
            if (--event.depth_ == 0) event.eraseRemoved();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    };

    void markRemoved(Entry& e) {
        if (e.removedAfter == 0) e.removedAfter = std::max<uint64_t>(lastInvoke_, 1);
    }
    // Removed entries are freed once no invoke is under way (a running listener may be one).
    void eraseRemoved() {
        if (depth_ == 0) std::erase_if(listeners_, [](const std::unique_ptr<Entry>& e) { return e->removedAfter != 0; });
    }
    void copyListeners(const Event& other) {
        for (const std::unique_ptr<Entry>& e : other.listeners_)
            if (e->removedAfter == 0) listeners_.push_back(std::make_unique<Entry>(Entry{e->id, e->listener}));
    }

    std::vector<std::unique_ptr<Entry>> listeners_;
    uint64_t lastId_ = 0;
    uint64_t lastInvoke_ = 0;
    int depth_ = 0;
};

} // namespace cb::ui
