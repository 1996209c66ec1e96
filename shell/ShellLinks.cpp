/*
 * Looks up each address in the build settings, declaring its default first, and adds the
 * application identifier where the page needs one.
 */
#include "shell/ShellLinks.h"

#include "platform/engine.h"

namespace {

std::string setting(cb::World& world, const std::string& key, const std::string& fallback) {
    world.settings().declare(key, fallback);
    return world.settings().string(key);
}

} // namespace

std::string ShellLinks::privacyPolicyPage(cb::World& world) {
    return setting(world, "privacyPolicyUrl", "https://calmbox.example/privacy");
}

std::string ShellLinks::developerPage(cb::World& world) {
    return setting(world, "storeDeveloperPageUrl", "https://calmbox.example/store/developer");
}

std::string ShellLinks::appDetailsPage(cb::World& world) {
    const std::string& appId = world.app().applicationIdentifier();
    if (world.app().platform() == "Android")
        return setting(world, "storeDetailsDeepLink", "market://details?id=") + appId;
    // The identifier is appended as it is, so a configured address has to end exactly where the
    // identifier belongs, as the default does with "id=".
    return setting(world, "storeDetailsWebUrl", "https://calmbox.example/store/details?id=") + appId;
}
