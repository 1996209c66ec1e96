/*
 * Adapts SDL's platform queries to plain engine values: strings that SDL allocates are copied and
 * then released here, and a null from SDL becomes an empty string.
 */
#include "platform/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/AppServices.h"

namespace cb {

std::string enginePlatformName(std::string_view sdlPlatform) {
    if (sdlPlatform == "Mac OS X") return "OSX";
    if (sdlPlatform == "iOS") return "IPhonePlayer";
    return std::string(sdlPlatform);
}

std::string defaultPrefsPath() {
    char* folder = SDL_GetPrefPath("Calmbox", "Calmbox");
    if (!folder) {
        logLine(std::string("No per-user data folder, preferences are not saved: ") + SDL_GetError());
        return {};
    }
    // SDL ends the folder with a path separator, so the file name is appended directly. The copy
    // has to be made before the buffer is freed.
    std::string path = std::string(folder) + "prefs.json";
    SDL_free(folder);
    return path;
}

std::string programFolder() {
    char* folder = SDL_GetBasePath();
    if (!folder) return {};
    std::string path(folder);
    SDL_free(folder);
    return path;
}

void installSdlAppServices(AppServices& app) {
    app.setPlatform(enginePlatformName(SDL_GetPlatform()));
    app.setUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) logLine("Cannot open address " + url + ": " + SDL_GetError());
    });
}

} // namespace cb
