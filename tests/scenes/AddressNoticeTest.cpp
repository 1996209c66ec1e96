// A button that leaves the game says so: the hub's store links bring up the note of where the
// player is going, in the frame of the tap; it fades away by itself, and an address the app
// refuses to open brings up nothing.
#include "shell/AddressNotice.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"

#include "scenes/MainScreenScene.h"

namespace cb {
namespace {

struct Hub {
    TestWorld world;
    GameObject* notice = nullptr;

    explicit Hub(const std::string& platform) {
        world.app().setPlatform(platform);
        world.addScene("mainScreen", buildMainScreenScene);
        world.openScene(0);
        world.step(2);
        notice = &world.findObjectOfType<AddressNotice>()->Notice->gameObject();
    }
    void press(const std::string& button) {
        const Vec2 at = *ui::RectTransform::screenCenterOf(*world.find(button));
        world.input().pointerDown(at);
        world.step();
        world.input().pointerUp(at);
        world.step();
    }
    std::string shown() const {
        if (!notice->activeInHierarchy() || notice->getComponent<ui::CanvasGroup>()->alpha <= 0) return "";
        return notice->transform().find("Words")->gameObject().getComponent<ui::Text>()->text;
    }
};

TEST(AddressNotice, TheHubsStoreLinksSayWhereTheyGoAndTheNoteFadesAway) {
    struct Case {
        const char* platform;
        const char* button;
        const char* note;
    };
    const Case cases[] = {
        {"Android", "Rate Us Button", "Opening the store"},  // the store's deep link
        {"Linux", "Rate Us Button", "Opening your browser"}, // the same page on the web
        {"Android", "More Games Button", "Opening your browser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.button);
        Hub hub(c.platform);
        EXPECT_EQ(hub.shown(), "");
        hub.press(c.button);
        ASSERT_EQ(hub.world.app().openedUrls().size(), 1u);
        EXPECT_EQ(hub.shown(), c.note);
        hub.world.stepSeconds(1.0);
        EXPECT_EQ(hub.shown(), c.note) << "gone before it could be read";
        hub.world.stepSeconds(1.5);
        EXPECT_EQ(hub.shown(), "");
    }
}

TEST(AddressNotice, AnAddressTheAppRefusesShowsNothingAndTheNoteTakesNoTouch) {
    Hub hub("Android");
    hub.world.app().openUrl("javascript:alert(1)");
    hub.world.step(2);
    EXPECT_EQ(hub.shown(), "");

    hub.press("Rate Us Button");
    ASSERT_EQ(hub.shown(), "Opening the store");
    const Vec2 onNote = *ui::RectTransform::screenCenterOf(*hub.notice);
    for (const ui::RaycastResult& hit : hub.world.system<ui::EventSystem>().raycastAll(onNote))
        EXPECT_NE(&hit.gameObject->transform().root(), &hub.world.find("Address Notice")->transform())
            << hit.gameObject->name();
}

// The app keeps only the latest addresses; the note still comes up for every new one.
TEST(AddressNotice, ANewAddressShowsAfterMoreThanTheAppKeeps) {
    Hub hub("Android");
    const int opened = int(AppServices::kKeptUrls) + 9;
    for (int i = 0; i < opened; ++i) hub.world.app().openUrl("https://maker.example/" + std::to_string(i));
    hub.world.stepSeconds(3.0); // the note for the last of them has gone
    ASSERT_EQ(hub.shown(), "");
    const std::vector<std::string>& kept = hub.world.app().openedUrls();
    ASSERT_EQ(kept.size(), AppServices::kKeptUrls);
    EXPECT_EQ(kept.front(), "https://maker.example/9");
    EXPECT_EQ(kept.back(), "https://maker.example/" + std::to_string(opened - 1));
    EXPECT_EQ(hub.world.app().openedCount(), uint64_t(opened));

    hub.press("Rate Us Button");
    EXPECT_EQ(hub.shown(), "Opening the store");
    EXPECT_EQ(hub.world.app().openedCount(), uint64_t(opened) + 1);
}

} // namespace
} // namespace cb
