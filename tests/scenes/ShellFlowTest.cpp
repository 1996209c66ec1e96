// The app as a player meets it, headless, on the build's real scene list: the consent gate
// on a first launch, the age consent, the start-up bar, the hub, the toy collection, a toy
// and back, and a later launch that passes the consent screens at once.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/engine/ui.h"

#include "ads/GoogleAdMobController.h"
#include "scenes/MainScene.h"
#include "scenes/ToyCatalog.h"
#include "scenes/ToyKit.h"
#include "scenes/SceneList.h"
#include "shell/PrivacyPolicy.h"
#include "shell/Setting.h"
#include "shell/UISelection.h"
#include "shell/UI_SettingController.h"
#include "tests/platform/ads/AdTestWorld.h"

namespace cb {
namespace {

const std::string kInterstitialLine = "this is interstitial add";

class ShellFlowTest : public ::testing::Test {
protected:
    ads::testing::AdTestWorld t;

    // The build's own settings (the banner's place among them), as the program reads them.
    void SetUp() override {
        const auto file = std::filesystem::path(__FILE__).parent_path() / "../../assets/build_settings.json";
        ASSERT_TRUE(t.world.settings().loadFile(file.string()));
        registerScenes(t.world);
        t.world.openScene(0);
        frames(2);
    }

    // Frames with the ad network answering as it goes.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            t.simulation.pump();
            t.world.step();
        }
    }
    void seconds(double s) { frames(int(std::ceil(s * 60))); }
    bool until(const std::function<bool()>& condition, double maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }
    bool reachScene(const std::string& name, double maxSeconds = 5) {
        return until([&] { return scene() == name; }, maxSeconds);
    }
    std::string scene() const { return t.world.activeScene().name(); }

    // The active object `name` whose parent is `parent` (any parent when empty).
    GameObject* find(const std::string& name, const std::string& parent = {}) const {
        GameObject* found = nullptr;
        t.world.forEachObject(
            [&](GameObject& o) {
                const Transform* up = o.transform().parent();
                const bool parentMatches = parent.empty() || (up && up->gameObject().name() == parent);
                if (!found && o.name() == name && parentMatches) found = &o;
            },
            false);
        return found;
    }
    void tapAt(Vec2 screenPoint) {
        t.world.tap(screenPoint);
        frames(2);
    }
    void tap(const std::string& name, const std::string& parent = {}) {
        GameObject* target = find(name, parent);
        ASSERT_NE(target, nullptr) << name << " in " << scene();
        tapAt(*ui::RectTransform::screenCenterOf(*target));
    }
    // A press at a fraction of the slider's width picks the value there.
    void slideTo(const std::string& name, float fraction) {
        GameObject* slider = find(name);
        ASSERT_NE(slider, nullptr);
        const Rect area = ui::RectTransform::of(*slider).screenRect();
        tapAt({area.x + area.width * fraction, area.y + area.height / 2});
    }
    bool shown(const std::string& name, const std::string& parent = {}) const { return find(name, parent) != nullptr; }
    int pref(const char* key) { return t.world.prefs().getInt(key); }
};

TEST_F(ShellFlowTest, FirstLaunchLeadsThroughConsentAndTheMenusToAToyAndBack) {
    // The gate, under its data-use notice.
    ASSERT_EQ(scene(), "Gate");
    EXPECT_TRUE(shown("GDPR Notice"));
    EXPECT_TRUE(t.world.logged("AgeValueCheck  : 16"));
    tap("Close Button");
    EXPECT_FALSE(shown("GDPR Notice"));
    EXPECT_EQ(pref("GDPR"), 1);

    slideTo("Age Slider", 0.5f);
    const ui::Slider& age = *find("Age Slider")->getComponent<ui::Slider>();
    ASSERT_GT(age.value(), 16.0f);
    const std::string ageText = std::to_string(int(age.value()));
    EXPECT_EQ(find("Age Text")->getComponent<ui::Text>()->text, ageText);
    tap("Accept Button");
    EXPECT_TRUE(t.world.logged("AgeValueCheck  : " + ageText));
    EXPECT_EQ(pref("privacyAccepted"), 1);
    EXPECT_EQ(pref("GDPR"), 1);

    // The age consent: cancel, go back from the quit question, agree.
    ASSERT_TRUE(reachScene("AgeConsent"));
    tap("Cancel Button");
    EXPECT_FALSE(shown("Age Consent Dialog"));
    seconds(0.6);
    tap("Back Button", "Card");
    seconds(0.6);
    EXPECT_TRUE(shown("Age Consent Dialog"));
    EXPECT_FALSE(t.world.app().quitRequested());
    tap("Agree Button");
    EXPECT_EQ(pref("AgeConsent"), 1);

    // The start-up bar: the ad controller starts, the bar ends in one interstitial.
    ASSERT_TRUE(reachScene("StartupLoading"));
    ASSERT_TRUE(GoogleAdMobController::instance);
    const double barStart = t.world.time().time;
    ASSERT_TRUE(reachScene("mainScreen"));
    EXPECT_GE(t.world.time().time - barStart, 3.55);
    seconds(0.2);
    EXPECT_EQ(t.world.logCount("Interstitial ad opening."), 1u);
    EXPECT_FALSE(PrivacyPolicy::GameStarted) << "the hub consumed the launch flag";
    EXPECT_TRUE(t.world.logged("App Open ad failed to present with error: Another ad is already showing."));
    seconds(3.2);
    tapAt({270, 450}); // closes the advertisement once its countdown is over
    EXPECT_TRUE(t.world.logged("Interstitial ad closed."));

    // The hub opens the toy collection and carries the settings overlay into it.
    tap("Card", "Toy box Tile");
    ASSERT_TRUE(reachScene("Main"));
    EXPECT_TRUE(UI_SettingController::Instance);
    EXPECT_TRUE(shown("Start Screen"));
    EXPECT_FALSE(shown("Selection Screen"));
    tap("Play Button", "Start Screen");
    ASSERT_TRUE(shown("Selection Screen"));
    tap("Card", "Pop it Button");
    EXPECT_TRUE(shown("Pop it Panel"));
    tap("Play Button", "Pop it Panel");
    const double loadStart = t.world.time().time;
    ASSERT_TRUE(reachScene("Popit"));
    EXPECT_GE(t.world.time().time - loadStart, 2.0);

    // The toy, with one settings overlay; its home button returns to the selection screen.
    EXPECT_EQ(t.world.findObjectsOfType<UI_SettingController>().size(), 1u);
    tap("Home Button", "Home Canvas");
    ASSERT_TRUE(reachScene("Main"));
    frames(1);
    EXPECT_TRUE(shown("Selection Screen"));
    EXPECT_FALSE(shown("Start Screen"));
    EXPECT_EQ(pref("RateCount"), 2);
    EXPECT_EQ(t.world.logCount(kInterstitialLine), 3u); // to the selection, into the toy, home
}

// The steps either side of the age move it a year at a time, across the notice's line of 16:
// the stored choice follows what the label shows.
TEST_F(ShellFlowTest, TheAgeStepsMoveTheAgeAYearAtATime) {
    struct Case {
        const char* button;
        int taps;
        const char* shownAge;
        int gdpr;
    };
    for (const Case c : {Case{"Older Button", 1, "17", 1}, Case{"Younger Button", 2, "14", 0},
                         Case{"Older Button", 0, "16", 0}}) {
        SCOPED_TRACE(testing::Message() << c.button << " x" << c.taps);
        t.world.prefs().setInt("GDPR", 1); // the notice stays closed; the answer decides
        t.world.openScene(0);
        frames(2);
        for (int i = 0; i < c.taps; ++i) tap(c.button);
        EXPECT_EQ(find("Age Text")->getComponent<ui::Text>()->text, c.shownAge);
        tap("Accept Button");
        EXPECT_EQ(pref("GDPR"), c.gdpr);
        t.world.prefs().setInt("privacyAccepted", 0);
    }
}

TEST_F(ShellFlowTest, LaterLaunchesPassTheConsentScreensAtOnce) {
    for (const char* key : {"privacyAccepted", "AgeConsent", "GDPR"}) t.world.prefs().setInt(key, 1);
    PrivacyPolicy::GameStarted = false;
    t.world.openScene(0);
    frames(2);
    EXPECT_EQ(scene(), "StartupLoading");
    EXPECT_TRUE(PrivacyPolicy::GameStarted);
    ASSERT_TRUE(reachScene("mainScreen"));
}

// On the hub the back key asks first: back again (or "Stay") keeps the game, "Quit" quits.
TEST_F(ShellFlowTest, TheBackKeyOnTheHubAsksBeforeQuitting) {
    PrivacyPolicy::GameStarted = false; // back from a toy: no app-open advertisement over the hub
    t.world.openScene(t.world.sceneIndex("mainScreen"));
    frames(2);
    ASSERT_EQ(scene(), "mainScreen");
    auto back = [&] {
        t.world.press(Key::Escape);
        frames(2);
    };
    ASSERT_FALSE(shown("Quit Prompt"));
    back();
    EXPECT_TRUE(shown("Quit Prompt"));
    back();
    EXPECT_FALSE(shown("Quit Prompt")) << "back again closes the question";
    back();
    tap("Stay Button");
    EXPECT_FALSE(shown("Quit Prompt"));
    EXPECT_FALSE(t.world.app().quitRequested());
    back();
    tap("Quit Button");
    EXPECT_TRUE(t.world.app().quitRequested());
    EXPECT_EQ(scene(), "mainScreen");
}

TEST_F(ShellFlowTest, DecliningTheGateQuitsAndAsksAgainNextTime) {
    tap("Close Button");
    tap("Decline Button");
    EXPECT_TRUE(t.world.app().quitRequested());
    EXPECT_FALSE(t.world.prefs().hasKey("privacyAccepted"));
    t.world.openScene(0);
    frames(2);
    EXPECT_EQ(scene(), "Gate");
}

TEST(MainSceneTest, OffersOnlyTheToysInTheBuild) {
    TestWorld world;
    world.addScene("Main", buildMainScene);
    world.openScene(0);
    world.step();
    UISelection* selection = world.findObjectOfType<UISelection>();
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->Buttons.empty());
    selection->GoToSelection();
    const GameObject* hint = world.find("Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getComponent<ui::Text>()->text, "New toys are on their way");
}

int objectsNamed(World& world, const std::string& name) {
    int count = 0;
    world.forEachObject([&](GameObject& o) { count += o.name() == name; });
    return count;
}

// The settings panel's music slider sets the music the player hears even when the collection
// is opened without the hub before it (which brings the settings overlay along); opened again,
// it finds the overlay kept and makes no second one.
TEST(MainSceneTest, TheMusicSliderSetsTheMusicWhenTheCollectionIsOpenedFirst) {
    TestWorld world;
    world.addScene("Main", buildMainScene);
    world.openScene(0);
    world.step();
    ASSERT_TRUE(UI_SettingController::Instance && UI_SettingController::Instance->musicOb);
    AudioSource& music = *UI_SettingController::Instance->musicOb->getComponent<AudioSource>();
    ui::Slider& slider = *world.find("Music Volume")->getComponent<ui::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), music.volume()) << "the slider shows the music's volume";
    slider.setValue(0.25f);
    EXPECT_FLOAT_EQ(music.volume(), 0.25f);
    EXPECT_EQ(world.logCount("MusicVolumePlayer on \"Music Volume\" needs a slider and an audio source"), 0u);

    world.loadScene("Main");
    world.step(2);
    EXPECT_EQ(objectsNamed(world, "Setting Canvas"), 1);
    EXPECT_FLOAT_EQ(world.find("Music Volume")->getComponent<ui::Slider>()->value(), 0.25f);
}

// The back key closes an open settings dialog or slide-in panel first, as it closes any
// dialog: in "Main" the rating prompt stays away, and in a toy the player stays in the toy.
TEST(MainSceneTest, TheBackKeyClosesAnOpenSettingsPanelFirst) {
    TestWorld world;
    world.addScene("Main", buildMainScene);
    world.addScene("Toy", [](World& w) { addToyKit(w, {}); });
    world.openScene(0);
    world.step();
    const auto back = [&] {
        world.press(Key::Escape);
        world.step();
    };
    Setting& panel = *world.findObjectOfType<Setting>();
    panel.ToggleAnimator();
    back();
    EXPECT_FALSE(panel.settingIsOpen);

    GameObject& dialog = world.find("Setting Canvas")->transform().find("Setting Dialog")->gameObject();
    for (const char* scene : {"Main", "Toy"}) {
        SCOPED_TRACE(scene);
        if (world.activeScene().name() != scene) {
            world.loadScene(scene);
            world.step(2);
        }
        UI_SettingController::Instance->LoadSettingButton(dialog);
        ASSERT_TRUE(dialog.activeSelf());
        back();
        EXPECT_FALSE(dialog.activeSelf());
        world.step(150); // longer than the progress overlay
        EXPECT_EQ(world.activeScene().name(), scene);
        EXPECT_FALSE(world.find("Rating Prompt"));
    }
    back();
    EXPECT_TRUE(world.stepUntil([&] { return world.activeScene().name() == "Main"; }, 300)) << "then home";
}

// The toy box's window takes the room between the preview and the back button, whatever the
// screen: more rows on a tall phone, never over the back button on a 3:4 tablet.
TEST(MainSceneTest, TheToyBoxLeavesTheBackButtonFreeOnPhonesAndTablets) {
    for (const IVec2 size : {IVec2(540, 960), IVec2(720, 1600), IVec2(1536, 2048)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        TestWorld world;
        world.setScreenSize(size);
        world.addScene("Main", buildMainScene);
        world.openScene(0);
        world.step();
        world.findObjectOfType<UISelection>()->GoToSelection();
        world.step();
        const Rect box = ui::RectTransform::of(*world.find("Toy Box")).screenRect();
        const Rect back = ui::RectTransform::of(*world.find("Back Button")).screenRect();
        const Rect preview = ui::RectTransform::of(*world.find("Preview")).screenRect();
        EXPECT_GT(box.y, back.y + back.height) << "the toy box covers the back button";
        EXPECT_LT(box.y + box.height, preview.y) << "the toy box runs into the preview";
        EXPECT_GT(box.height, 0.15f * float(size.y)) << "hardly a row of toys shows";
    }
}

// The hub's tiles, its breathing note and its store links never lie over one another: on a
// 3:4 tablet, where there is no room for the note, it steps aside.
TEST(MainScreenSceneTest, TilesNoteAndStoreLinksKeepApartOnPhonesAndTablets) {
    for (const IVec2 size : {IVec2(540, 960), IVec2(720, 1600), IVec2(1536, 2048)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        TestWorld world;
        world.setScreenSize(size);
        registerScenes(world);
        world.openScene(world.sceneIndex("mainScreen"));
        world.step(2);
        std::vector<Rect> parts;
        for (const MenuEntry& tile : inBuild(world, hubTiles()))
            parts.push_back(ui::RectTransform::of(*world.find(tile.title + " Tile")).screenRect());
        ASSERT_FALSE(parts.empty());
        for (const char* link : {"More Games Button", "Rate Us Button"})
            parts.push_back(ui::RectTransform::of(*world.find(link)).screenRect());
        GameObject* note = world.find("Breathing Note");
        if (size.x < size.y * 9 / 14) {
            ASSERT_NE(note, nullptr) << "a phone has room for the note";
        }
        if (note) parts.push_back(ui::RectTransform::of(*note).screenRect());
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Rect o = ui::overlap(parts[i], parts[j]);
                EXPECT_FALSE(o.width > 0 && o.height > 0) << "parts " << j << " and " << i << " overlap";
            }
    }
}

// What the player sees: the scene of every frame that is drawn (a frame whose scene is on
// its way out is not), and whether the progress overlay covered it.
class ShownFrames : public EngineSystem {
public:
    using EngineSystem::EngineSystem;
    int order() const override { return 2000; } // after drawing
    void render() override {
        if (world().sceneChangePending()) return;
        const GameObject* overlay = world().find("Loading Overlay");
        shown.push_back({world().activeScene().name(), overlay && overlay->activeInHierarchy()});
    }
    struct Frame {
        std::string scene;
        bool covered = false;
    };
    std::vector<Frame> shown;
};

TEST_F(ShellFlowTest, ALaterLaunchDrawsNoConsentScreenAtAll) {
    for (const char* key : {"privacyAccepted", "AgeConsent", "GDPR"}) t.world.prefs().setInt(key, 1);
    ShownFrames& frames_ = t.world.system<ShownFrames>();
    t.world.openScene(0);
    frames_.shown.clear();
    frames(3);
    ASSERT_FALSE(frames_.shown.empty());
    EXPECT_EQ(frames_.shown.front().scene, "StartupLoading");
    for (const ShownFrames::Frame& f : frames_.shown) {
        EXPECT_NE(f.scene, "Gate");
        EXPECT_NE(f.scene, "AgeConsent");
    }
    EXPECT_TRUE(PrivacyPolicy::GameStarted) << "the gate still started";
}

// The overlay before a toy holds the new scene back (a scene switch) and the way home holds
// a background load: in neither is the old screen drawn undimmed once the overlay showed.
TEST_F(ShellFlowTest, OnceTheProgressOverlayShowsTheOldScreenIsNeverDrawnUncovered) {
    const auto expectCoveredToTheEnd = [](const std::vector<ShownFrames::Frame>& shown, const std::string& old) {
        bool covered = false;
        for (const ShownFrames::Frame& f : shown) {
            if (f.scene != old) break;
            if (covered) {
                EXPECT_TRUE(f.covered) << old << " drawn undimmed after its overlay";
            }
            covered = covered || f.covered;
        }
        EXPECT_TRUE(covered) << old;
    };
    t.world.openScene(t.world.sceneIndex("Main"));
    frames(2);
    ShownFrames& shown = t.world.system<ShownFrames>();
    tap("Play Button", "Start Screen");
    tap("Card", "Pop it Button");
    shown.shown.clear();
    tap("Play Button", "Pop it Panel");
    ASSERT_TRUE(reachScene("Popit"));
    expectCoveredToTheEnd(shown.shown, "Main");

    shown.shown.clear();
    tap("Home Button", "Home Canvas");
    ASSERT_TRUE(reachScene("Main"));
    expectCoveredToTheEnd(shown.shown, "Popit");
}

} // namespace
} // namespace cb
