#include "platform/engine/prefs/PrefsStore.h"

#include <cmath>
#include <utility>

#include "platform/engine/base/Log.h"
#include "platform/engine/prefs/PrefsFile.h"

namespace cb {

namespace {

template <typename Map>
bool erase(Map& map, std::string_view key) {
    const auto found = map.find(key);
    if (found == map.end()) return false;
    map.erase(found);
    return true;
}

// Stores value under key in `into`, taking the key out of `other`. Returns whether anything changed.
template <typename Into, typename Other>
bool store(Into& into, Other& other, std::string_view key, typename Into::mapped_type value) {
    if (const auto existing = into.find(key); existing != into.end()) {
        if (existing->second == value) return false;
        existing->second = value;
        return true;
    }
    erase(other, key);
    into.emplace(std::string(key), value);
    return true;
}

} // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    PrefsFile file(path_);
    PrefsLoaded loaded = file.load();
    values_ = std::move(loaded.values);
    if (loaded.writable) writer_ = std::make_unique<PrefsWriter>(std::move(file));
}

PrefsStore::~PrefsStore() { flushAndWait(); }

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    const auto found = values_.ints.find(key);
    return found == values_.ints.end() ? defaultValue : found->second;
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.floats.find(key);
    return found == values_.floats.end() ? defaultValue : found->second;
}

bool PrefsStore::hasKey(std::string_view key) const {
    return values_.ints.contains(key) || values_.floats.contains(key);
}

void PrefsStore::setInt(std::string_view key, int value) {
    if (store(values_.ints, values_.floats, key, value)) dirty_ = true;
}

void PrefsStore::setFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: such a value would come back as a damaged entry.
    if (!std::isfinite(value)) {
        logLine("Prefs: ignored a non-finite float for key \"" + std::string(key) + "\"");
        return;
    }
    if (store(values_.floats, values_.ints, key, value)) dirty_ = true;
}

void PrefsStore::deleteKey(std::string_view key) {
    // A key lives in one map only, so stopping at the first hit is enough.
    if (erase(values_.ints, key) || erase(values_.floats, key)) dirty_ = true;
}

void PrefsStore::deleteAll() {
    if (values_.ints.empty() && values_.floats.empty()) return;
    values_ = {};
    dirty_ = true;
}

void PrefsStore::endFrame(double realTimeSeconds) {
    if (!dirty_) return;
    // Real time restarts with a new world; a clock that went back must not hold writes off.
    const double sinceLast = realTimeSeconds - lastHandOver_;
    if (sinceLast < kWriteInterval && sinceLast >= 0) return;
    handOver();
    lastHandOver_ = realTimeSeconds;
}

void PrefsStore::flush() {
    if (dirty_) handOver();
}

bool PrefsStore::flushAndWait() {
    flush();
    if (!writer_) return true;
    const bool onDisk = writer_->waitUntilWritten();
    // Keeps the store changed, so the next frame or flush tries the write again.
    if (!onDisk) dirty_ = true;
    return onDisk;
}

PrefsWriteStats PrefsStore::writeStats() const { return writer_ ? writer_->stats() : PrefsWriteStats{}; }

void PrefsStore::handOver() {
    dirty_ = false;
    if (writer_) writer_->submit(values_);
}

} // namespace cb
