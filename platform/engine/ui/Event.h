#pragma once
// A list of listeners bound in scene data (a button's click, a toggle's or a slider's
// value change). Listeners run in the order they were added. A listener added or removed
// while the event is being invoked takes effect from the next invoke, so a handler may
// unbind itself or bind others safely.
//
// Main thread only, like everything that touches scene objects.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace cb::ui {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener. An empty function is ignored (id 0).
    uint64_t addListener(Listener listener) {
        if (!listener) return 0;
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.listener(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    uint64_t lastId_ = 0;
};

} // namespace cb::ui
