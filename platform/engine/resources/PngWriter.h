#pragma once
// Writes PNG files on a worker thread of its own, so that the frame loop hands a picture
// over and goes on. At most a few pictures wait at a time (a write waits for room beyond
// that), the worker starts with the first write, and everything handed over is written
// before the writer goes. A failed write is logged ("screenshot <path>: <reason>") and
// counted for finish().
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/engine/resources/Image.h"

namespace cb {

class PngWriter {
public:
    static constexpr size_t kMaxWaiting = 3;

    PngWriter() = default;
    ~PngWriter() = default; // the worker writes what is waiting, then stops
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Queues `image` to be written to `path` and returns.
    void write(Image image, std::string path);
    // Waits until everything handed over is on disk; true when no write failed since the
    // last finish().
    bool finish();

private:
    struct Job {
        Image image;
        std::string path;
    };

    void run(std::stop_token stop);
    void writeOne(const Job& job);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> waiting_;
    bool writing_ = false;
    int failures_ = 0;
    std::jthread worker_; // last: stopped and joined before the rest goes
};

} // namespace cb
