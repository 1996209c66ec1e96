#pragma once
// An event of an advertisement object. The game adds handlers on the main thread; the
// network invokes them on its SDK thread, so handlers must be safe to run there (write a
// log line, hand work to MobileAds::runOnMainThread). Handlers run in the order added; one
// added during an invoke runs from the next invoke on.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace cb::ads {

template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    // Any thread. An empty handler is ignored.
    void add(Handler handler) {
        if (!handler) return;
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }

    // Any thread; the handlers run on the calling thread.
    void invoke(const Args&... args) const {
        std::vector<Handler> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const Handler& handler : snapshot) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

} // namespace cb::ads
