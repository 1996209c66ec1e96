/*
 * Keeps log lines in memory for later queries and can copy each one to stderr and to a file. The
 * methods that write, read or reconfigure the log take the same mutex, so threads can share one
 * instance.
 */
#include "platform/engine/base/Log.h"

#include <algorithm>

namespace cb {

namespace {
constexpr size_t kMaxCapturedLines = 100000;
}

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    // At 100000 lines the oldest 50000 go in one step, so the costly shift of the vector is rare.
    if (lines_.size() >= kMaxCapturedLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxCapturedLines / 2);
    lines_.emplace_back(line);
    if (echo_) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (file_) {
        std::fprintf(file_, "%.*s\n", int(line.size()), line.data());
        std::fflush(file_);
    }
}

void Log::setEchoToStderr(bool on) {
    std::lock_guard lock(mutex_);
    echo_ = on;
}

bool Log::openFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    // Cleared so that a failed open leaves no closed handle for write to use.
    file_ = nullptr;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Matches whole lines, not parts of them.
bool Log::contains(std::string_view line) const { return count(line) > 0; }

size_t Log::count(std::string_view line) const {
    std::lock_guard lock(mutex_);
    return size_t(std::count(lines_.begin(), lines_.end(), line));
}

void Log::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

Log& debugLog() {
    static Log log;
    return log;
}

} // namespace cb
