// A button that leaves the game says so: the hub's store links bring up the note of where the
// player is going, in the frame of the tap; it fades away by itself, and an address the app
// refuses to open brings up nothing.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "scenes/MainScreenScene.h"
#include "shell/AddressNotice.h"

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
        {"Android", "Rate Us Button", "Opening the store"}, // the store's deep link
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

} // namespace
} // namespace cb
