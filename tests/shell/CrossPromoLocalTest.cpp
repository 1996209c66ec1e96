/*
 * Runs the cross-promotion button once per platform from a table, each time in a fresh shell
 * world. Each case compares the button's visibility, the addresses opened and the complete log
 * with what the table expects.
 */
#include "shell/CrossPromoLocal.h"

#include <gtest/gtest.h>

#include "platform/engine/ui.h"

#include "shell/ShellTemplates.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

TEST(CrossPromoLocal, EachPlatformLogsItsLineAndOpensItsStoreAddress) {
    // A null line means that nothing may be logged, and an empty list means that the button is
    // hidden and opens nothing. The Windows editor has its own log line but shares the Android
    // address.
    struct Case {
        const char* platform;
        const char* line;
        std::vector<std::string> opened;
    };
    const std::string android = "market://details?id=com.example.calm";
    const std::string iphone = "itms-apps://itunes.apple.com/app/id123";
    const Case cases[] = {
        {"Android", "Button Pressed in Android", {android}},
        {"IPhonePlayer", "Button Pressed in Iphone", {iphone}},
        {"WindowsEditor", "Button Pressed in Editor", {android}},
        {"Linux", nullptr, {}},
        {"OSXEditor", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        shelltest::ShellWorld shell;
        // Addresses and platform come before the button is added, because its visibility is
        // checked straight afterwards with no step in between.
        shell.world.settings().set("crossPromoAndroidUrl", android);
        shell.world.settings().set("crossPromoIosUrl", iphone);
        shell.world.app().setPlatform(c.platform);
        CrossPromoLocal& promo = addCrossPromoButton(cb::ui::UiFactory::canvas(shell.world, "Canvas").gameObject());
        // Where it can open nothing it is not shown; even called, it opens nothing there.
        EXPECT_EQ(promo.gameObject().activeSelf(), !c.opened.empty());
        if (promo.gameObject().activeSelf())
            shell.tapOn("Cross Promo Button");
        else
            promo.OpenLink();
        EXPECT_EQ(shell.world.openedUrls(), c.opened);
        const std::vector<std::string> expectedLog =
            c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        // The whole log is compared, so a stray extra line fails the case as well.
        EXPECT_EQ(shell.world.logLines(), expectedLog);
        EXPECT_EQ(promo.Name, "More calm games");
    }
}

} // namespace
