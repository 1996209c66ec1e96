#pragma once
// The addresses the shell opens in the system browser or the app store. Each one is a build
// setting; the defaults here apply when the build's settings file does not name it.
//   "privacyPolicyUrl"         the maker's privacy-policy page
//   "storeDeveloperPageUrl"    the maker's page in the app store
//   "storeDetailsDeepLink"     the store's deep link to an app's page, followed by its identifier
//   "storeDetailsWebUrl"       the same page on the web, for platforms without the store app
// Main thread; any time after the world's build settings are loaded.
#include <string>

namespace cb {
class World;
}

class ShellLinks {
public:
    ShellLinks() = delete;

    static std::string privacyPolicyPage(cb::World& world);
    static std::string developerPage(cb::World& world);
    // This app's details page, addressed by its application identifier: through the store's
    // deep link on Android, through the web address elsewhere.
    static std::string appDetailsPage(cb::World& world);
};
