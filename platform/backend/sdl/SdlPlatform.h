#pragma once
// What SDL tells the engine about the platform it runs on, and the services it performs
// for it. Any thread before SDL starts, or the main thread after.
#include <string>
#include <string_view>

namespace cb {

class AppServices;

// The engine's name for an SDL platform name: "Linux", "Windows", "OSX", "Android",
// "IPhonePlayer"; any other name is passed through.
std::string enginePlatformName(std::string_view sdlPlatform);

// The preference file in the per-user data folder (created if missing), or empty with one
// log line when the platform has none.
std::string defaultPrefsPath();

// The folder the program was started from, ending in a separator, or empty when unknown.
std::string programFolder();

// Opens addresses through the system's browser or store, and reports the running platform.
void installSdlAppServices(AppServices& app);

} // namespace cb
