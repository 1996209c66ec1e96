/*
 * Checks how SDL's platform names become the engine's own, and that installing the app services
 * stores the running platform under that name.
 */
#include "platform/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/core/AppServices.h"

namespace cb {
namespace {

TEST(SdlPlatform, PlatformNamesAreTheEnginesOwn) {
    // Names without an engine spelling of their own, such as FreeBSD, pass through unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"Linux", "Linux"},     {"Windows", "Windows"},  {"Mac OS X", "OSX"},
        {"Android", "Android"}, {"iOS", "IPhonePlayer"}, {"FreeBSD", "FreeBSD"},
    };
    for (const auto& [sdl, engine] : names) EXPECT_EQ(enginePlatformName(sdl), engine) << sdl;
}

TEST(SdlPlatform, InstallsTheRunningPlatform) {
    AppServices app;
    // A made-up value, so an install that sets nothing would be noticed.
    app.setPlatform("unset");
    installSdlAppServices(app);
    EXPECT_EQ(app.platform(), enginePlatformName(SDL_GetPlatform()));
}

} // namespace
} // namespace cb
