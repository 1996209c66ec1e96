/*
 * Filters addresses by prefix, records the accepted ones and hands them to the opener if one is
 * installed; without one they are still recorded.
 */
#include "platform/engine/core/AppServices.h"

#include "platform/engine/base/Log.h"

namespace cb {

namespace {
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isOpenableAddress(const std::string& url) {
    if (url.find_first_of("\r\n\t ") != std::string::npos) return false;
    return startsWith(url, "https://") || startsWith(url, "http://") || startsWith(url, "market://") ||
           startsWith(url, "itms-apps://");
}
} // namespace

void AppServices::openUrl(const std::string& url) {
    if (!isOpenableAddress(url)) {
        logLine("Refused to open address: " + url);
        return;
    }
    // Dropping the oldest entry first keeps the list within kKeptUrls, while openedCount_ goes on
    // counting.
    if (opened_.size() == kKeptUrls) opened_.erase(opened_.begin());
    opened_.push_back(url);
    ++openedCount_;
    if (opener_) opener_(url);
}

} // namespace cb
