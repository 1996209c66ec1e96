#pragma once
// Application services: quit, open an address, the application identifier and the running
// platform. Tests read back what was asked; the window backend installs a real opener.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cb {

class AppServices {
public:
    // Asks the program to end after the current frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens an address in the system browser or store. Only http(s) and store (market:,
    // itms-apps:) addresses are passed on; anything else is logged and refused.
    void openUrl(const std::string& url);
    // The latest addresses passed on, oldest first: the last kKeptUrls of them, so a long
    // session does not grow the list. openedCount() counts every one since the start.
    static constexpr size_t kKeptUrls = 16;
    const std::vector<std::string>& openedUrls() const { return opened_; }
    uint64_t openedCount() const { return openedCount_; }
    void setUrlOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

    const std::string& applicationIdentifier() const { return appId_; }
    void setApplicationIdentifier(std::string id) { appId_ = std::move(id); }

    // "Linux", "Windows", "OSX", "Android", "IPhonePlayer" or what the backend reports.
    const std::string& platform() const { return platform_; }
    void setPlatform(std::string p) { platform_ = std::move(p); }
    bool isMobile() const { return platform_ == "Android" || platform_ == "IPhonePlayer"; }

private:
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
    uint64_t openedCount_ = 0;
    std::function<void(const std::string&)> opener_;
    std::string appId_ = "com.calmbox.toys";
    std::string platform_ = "Linux";
};

} // namespace cb
