/*
 * Polls the app's count of opened addresses and, when it grows, restarts a timed pill whose
 * opacity follows its age. Several addresses opened between two updates give one notice, for the
 * latest.
 */
#include "shell/AddressNotice.h"

#include <algorithm>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace {
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.35f;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
} // namespace

std::string AddressNotice::noteFor(const std::string& url) {
    if (startsWith(url, "market://") || startsWith(url, "itms-apps://")) return "Opening the store";
    return "Opening your browser";
}

void AddressNotice::onStart() {
    // Starting from the current count keeps addresses opened earlier from being announced.
    seen_ = world().app().openedCount();
    if (Notice) Notice->gameObject().setActive(false);
}

void AddressNotice::onUpdate() {
    const cb::AppServices& app = world().app();
    if (app.openedCount() > seen_) {
        seen_ = app.openedCount();
        show(app.openedUrls().back());
    }
    if (!Notice || !Notice->gameObject().activeSelf()) return;
    // Unscaled time lets the pill fade even while game time is paused.
    age_ += float(world().time().unscaledDeltaTime);
    if (age_ >= shownSeconds) {
        Notice->gameObject().setActive(false);
        return;
    }
    Notice->alpha = alphaAt(age_);
}

void AddressNotice::show(const std::string& url) {
    if (Label) Label->text = noteFor(url);
    age_ = 0;
    if (!Notice) return;
    Notice->gameObject().setActive(true);
    Notice->alpha = 0;
}

float AddressNotice::alphaAt(float seconds) const {
    // The lower ramp wins: with shownSeconds = 2, alpha is 0.5 at 0.1 s, 1 at 1 s and 0.5 again at
    // 1.825 s.
    const float in = std::clamp(seconds / kFadeInSeconds, 0.0f, 1.0f);
    const float out = std::clamp((shownSeconds - seconds) / kFadeOutSeconds, 0.0f, 1.0f);
    return std::min(in, out);
}
