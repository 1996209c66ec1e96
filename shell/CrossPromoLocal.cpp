/*
 * Chooses a store address by comparing the running platform's name, and deactivates its own object
 * at creation where no address applies.
 */
#include "shell/CrossPromoLocal.h"

#include "shell/RunningPlatform.h"

bool CrossPromoLocal::opensAnything() const {
    const std::string& platform = world().app().platform();
    // Keep this list in step with the branches of OpenLink; a platform missing here hides a button
    // that would work.
    return platform == kAndroidPlatform || platform == kIPhonePlatform || platform == kWindowsEditorPlatform;
}

void CrossPromoLocal::onCreate() {
    if (!opensAnything()) gameObject().setActive(false);
}

void CrossPromoLocal::OpenLink() {
    cb::AppServices& app = world().app();
    const std::string& platform = app.platform();
    if (platform == kAndroidPlatform) {
        cb::logLine("Button Pressed in Android");
        app.openUrl(AndroidURL);
    } else if (platform == kIPhonePlatform) {
        cb::logLine("Button Pressed in Iphone");
        app.openUrl(IOSURL);
    } else if (platform == kWindowsEditorPlatform) {
        cb::logLine("Button Pressed in Editor");
        app.openUrl(AndroidURL);
    }
}
