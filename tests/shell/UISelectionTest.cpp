/*
 * Checks the menu component in both of its roles: in \"Main\" it switches screens, counts
 * activations for the rating prompt, handles the back key and loads toys behind a progress
 * overlay; in a toy scene it is a home button. buildMain and buildToy assemble the two variants,
 * and the fixture registers them as scenes and steps the world. State crosses scene changes in two
 * ways: preferences hold \"RateCount\" and \"Rated\", and the static showMain decides which screen
 * \"Main\" opens on. Tests write preferences before opening the scene, since the component counts
 * its activation as it starts.
 */
#include "shell/UISelection.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"

using namespace cb;

namespace {

// Logged by screen switches, by the back-key flow and by a named load, so tests can tell from it
// that those paths ran.
const std::string kInterstitialLine = "this is interstitial add";

// Handles to the parts of the latest \"Main\". buildMain overwrites them at each activation, so
// read them through this struct again after a reload or a return.
struct MainMenu {
    Ref<UISelection> selection;
    Ref<GameObject> startScreen, selectionScreen, ratingBar, hidden, overlay;
    Ref<LoadingScreen> loading;
};

GameObject& child(World& world, const char* name, GameObject& parent, bool active = true) {
    GameObject& object = world.createObject(name, &parent.transform());
    object.setActive(active);
    return object;
}

// "Main" as the menus build it: two screens, two toy entries, a hidden rating prompt and
// the progress overlay. Rebuilt at every activation of the scene.
void buildMain(World& world, MainMenu& menu) {
    GameObject& root = world.createObject("UI Selection");
    GameObject& start = child(world, "Start Screen", root);
    GameObject& selectionScreen = child(world, "Selection Screen", root);
    GameObject& ratingBar = child(world, "Rating Bar", root, false);
    GameObject& hidden = child(world, "Toy Preview", root);
    GameObject& loadingRoot = child(world, "Loading Screen", root);
    GameObject& overlay = child(world, "Overlay", loadingRoot);
    // The component sits on the overlay's parent, so switching the overlay off leaves the
    // component itself active.
    LoadingScreen& loading = loadingRoot.addComponent<LoadingScreen>();
    loading.LoadingObject = &overlay;

    UISelection& selection = root.addComponent<UISelection>();
    for (const char* toy : {"ToyA", "ToyB"}) {
        // An entry at rest has its panel hidden and its button visible; Select swaps the two.
        GameObject& panel = child(world, "Panel", selectionScreen, false);
        GameObject& button = child(world, "Button", selectionScreen);
        // The position in this list is the index that Select takes: 0 for ToyA, 1 for ToyB.
        selection.Buttons.push_back({&panel, &button, toy});
    }
    selection.RatingBar = &ratingBar;
    selection.loadingScreen = &loading;
    selection.ObjectToHide = &hidden;
    selection.StartScreen = &start;
    selection.SelectionScreen = &selectionScreen;
    // The order must follow the declaration of MainMenu. Five of the fields share one type, so a
    // swapped pair would still compile.
    menu = {&selection, &start, &selectionScreen, &ratingBar, &hidden, &overlay, &loading};
}

// A toy scene's home button: a UISelection without a rating bar, with its own overlay.
void buildToy(World& world) {
    GameObject& root = world.createObject("Home Button");
    GameObject& overlay = child(world, "Overlay", root);
    LoadingScreen& loading = root.addComponent<LoadingScreen>();
    loading.LoadingObject = &overlay;
    root.addComponent<UISelection>().loadingScreen = &loading;
}

class UISelectionTest : public ::testing::Test {
protected:
    TestWorld world;
    MainMenu menu;

    // "Main" at `mainIndex` of the build, toy scenes after it.
    void openMain(int mainIndex = 0) {
        // Build indices follow the order of registration, so the fillers have to come before
        // \"Main\".
        for (int i = 0; i < mainIndex; ++i) world.addScene("Gate " + std::to_string(i), nullptr);
        world.addScene("Main", [this](World& w) { buildMain(w, menu); });
        world.addScene("ToyA", buildToy);
        world.addScene("ToyB", buildToy);
        world.openScene(mainIndex);
        world.step();
    }
    // The reload runs buildMain again: a new component counts a new activation, and menu points to
    // the new objects.
    void activateMainAgain() {
        world.reloadActiveScene();
        world.step();
    }
    void pressBack() {
        world.press(Key::Escape);
        world.step();
    }
    bool stepUntilScene(const std::string& name, int maxFrames = 1000) {
        return world.stepUntil([&] { return world.activeScene().name() == name; }, maxFrames);
    }
};

TEST_F(UISelectionTest, RatingPromptComesOnEveryFourthActivation) {
    openMain();
    // openMain was the first activation, so each pass checks before it reloads. The stored count
    // runs 1, 2, 3, then the fourth activation shows the prompt and puts it back to 0; activations
    // 5 to 8 repeat this.
    for (int activation = 1; activation <= 8; ++activation) {
        SCOPED_TRACE(activation);
        const bool prompt = activation % 4 == 0;
        EXPECT_EQ(menu.ratingBar->activeSelf(), prompt);
        EXPECT_EQ(world.prefs().getInt("RateCount"), prompt ? 0 : activation % 4);
        activateMainAgain();
    }
}

TEST_F(UISelectionTest, RatedSuppressesThePromptButActivationsAreStillCounted) {
    world.prefs().setInt("Rated", 1);
    openMain();
    for (int i = 0; i < 5; ++i) activateMainAgain();
    EXPECT_FALSE(menu.ratingBar->activeSelf());
    // One opening and five reloads make 6. Without a prompt there is no reset at the fourth.
    EXPECT_EQ(world.prefs().getInt("RateCount"), 6);
}

TEST_F(UISelectionTest, CountAtTheTopOfTheRangeDoesNotOverflow) {
    // With the rating given, no prompt resets the count, so the start really has to deal with the
    // largest int, where adding one would be undefined.
    world.prefs().setInt("Rated", 1);
    world.prefs().setInt("RateCount", std::numeric_limits<int>::max());
    openMain();
    EXPECT_EQ(world.prefs().getInt("RateCount"), std::numeric_limits<int>::max());
}

TEST_F(UISelectionTest, FirstVisitOpensOnTheStartScreenAndHomeReturnsToTheSelection) {
    openMain();
    EXPECT_TRUE(menu.startScreen->activeSelf());
    EXPECT_FALSE(menu.selectionScreen->activeSelf());

    menu.selection->GoToSelection();
    menu.selection->Select(0);
    menu.selection->LoadScene();
    ASSERT_TRUE(stepUntilScene("ToyA"));

    // \"ToyA\" is active now, so this finds the toy's own home button and not the menu used above.
    world.findObjectOfType<UISelection>()->Home();
    ASSERT_TRUE(stepUntilScene("Main"));
    world.step();
    EXPECT_FALSE(menu.startScreen->activeSelf());
    EXPECT_TRUE(menu.selectionScreen->activeSelf());
    // The static flag outlives the scene, which is how the rebuilt menu knows to open on the
    // selection screen.
    EXPECT_FALSE(UISelection::showMain);
}

TEST_F(UISelectionTest, ScreensSwitchAndLogTheInterstitialLine) {
    openMain();
    menu.selection->GoToSelection();
    EXPECT_TRUE(menu.selectionScreen->activeSelf());
    EXPECT_FALSE(menu.startScreen->activeSelf());
    menu.selection->BackMain();
    EXPECT_TRUE(menu.startScreen->activeSelf());
    EXPECT_FALSE(menu.selectionScreen->activeSelf());
    EXPECT_EQ(world.logCount(kInterstitialLine), 2u);
}

TEST_F(UISelectionTest, BackKeyOpensThePromptAndASecondBackQuits) {
    openMain();
    pressBack();
    EXPECT_TRUE(menu.ratingBar->activeSelf());
    // backPress records that the back key opened the prompt; closing such a prompt quits, as a
    // later test checks.
    EXPECT_TRUE(menu.selection->backPress);
    EXPECT_FALSE(world.app().quitRequested());
    pressBack();
    EXPECT_TRUE(world.app().quitRequested());
    EXPECT_TRUE(world.logged(kInterstitialLine));
}

// The back key walks back the way the player came: from the selection screen to the start
// screen (rated or not), and only there does it open the prompt and then quit.
TEST_F(UISelectionTest, BackKeyFromTheSelectionScreenLeadsToTheStartScreenFirst) {
    for (const int rated : {0, 1}) {
        SCOPED_TRACE(rated);
        // Each pass needs a world of its own, because the preference must be in place before the
        // scene opens.
        TestWorld w;
        MainMenu m;
        w.prefs().setInt("Rated", rated);
        w.addScene("Main", [&m](World& built) { buildMain(built, m); });
        w.openScene(0);
        w.step();
        m.selection->GoToSelection();
        w.press(Key::Escape);
        w.step();
        EXPECT_TRUE(m.startScreen->activeSelf());
        EXPECT_FALSE(m.selectionScreen->activeSelf());
        EXPECT_FALSE(m.ratingBar->activeSelf());
        // On the start screen the second press opens the prompt if the player has not rated and
        // does nothing if they have; neither case quits yet.
        w.press(Key::Escape);
        w.step();
        EXPECT_EQ(m.ratingBar->activeSelf(), rated == 0) << "the prompt of the start screen";
        EXPECT_FALSE(w.app().quitRequested());
    }
}

TEST_F(UISelectionTest, ClosingAPromptQuitsOnlyWhenTheBackKeyOpenedIt) {
    openMain();
    pressBack();
    menu.selection->CloseRatingbar();
    EXPECT_FALSE(menu.ratingBar->activeSelf());
    EXPECT_TRUE(world.app().quitRequested());

    TestWorld fresh;
    MainMenu counted;
    // A stored count of 3 makes this opening the fourth activation, so the counter raises the
    // prompt and closing it merely hides it.
    fresh.prefs().setInt("RateCount", 3);
    fresh.addScene("Main", [&counted](World& w) { buildMain(w, counted); });
    fresh.openScene(0);
    fresh.step();
    ASSERT_TRUE(counted.ratingBar->activeSelf());
    counted.selection->CloseRatingbar();
    EXPECT_FALSE(counted.ratingBar->activeSelf());
    EXPECT_FALSE(fresh.app().quitRequested());
}

TEST_F(UISelectionTest, BackKeyOnAPromptFromTheCounterHidesIt) {
    world.prefs().setInt("RateCount", 3);
    openMain();
    ASSERT_TRUE(menu.ratingBar->activeSelf());
    pressBack();
    EXPECT_FALSE(menu.ratingBar->activeSelf());
    // The press was used up by hiding the prompt, so it does not count as a first step towards
    // quitting.
    EXPECT_FALSE(menu.selection->backPress);
    EXPECT_FALSE(world.app().quitRequested());
}

TEST_F(UISelectionTest, BackKeyDoesNothingWhenRated) {
    // The value 2 counts as rated just as 1 does elsewhere.
    world.prefs().setInt("Rated", 2);
    openMain();
    pressBack();
    pressBack();
    EXPECT_FALSE(menu.ratingBar->activeSelf());
    EXPECT_FALSE(world.app().quitRequested());
}

// The build puts the consent gate at index 0; the prompt and quit flow belong to "Main"
// wherever it stands, and wait while a toy is loading behind the overlay.
TEST_F(UISelectionTest, BackKeyActsInMainAtAnyBuildIndexButNotWhileLoading) {
    openMain(3);
    pressBack();
    EXPECT_TRUE(menu.ratingBar->activeSelf());
    EXPECT_TRUE(menu.selection->backPress);
    menu.selection->CloseRatingbar();
    EXPECT_TRUE(world.app().quitRequested());

    TestWorld other;
    MainMenu second;
    other.addScene("Main", [&second](World& w) { buildMain(w, second); });
    other.addScene("ToyA", buildToy);
    other.openScene(0);
    other.step();
    second.selection->Select(0);
    second.selection->LoadScene();
    // The key arrives right after the load was requested, while the overlay is up and \"Main\" is
    // still the active scene.
    other.press(Key::Escape);
    other.step();
    EXPECT_FALSE(second.ratingBar->activeSelf());
}

TEST_F(UISelectionTest, BackKeyInAToySceneGoesHomeLikeItsButton) {
    openMain();
    menu.selection->Select(1);
    menu.selection->LoadScene();
    ASSERT_TRUE(stepUntilScene("ToyB"));
    // One more frame lets the toy's component start before it has to react to the key.
    world.step();
    pressBack();
    pressBack(); // a second press while the overlay fills starts no second load
    EXPECT_EQ(world.activeScene().name(), "ToyB");
    ASSERT_TRUE(stepUntilScene("Main"));
    // Going home by key lands on the selection screen, as it does with the button.
    EXPECT_TRUE(menu.selectionScreen->activeSelf());
    EXPECT_FALSE(world.app().quitRequested());
}

TEST_F(UISelectionTest, RateNowOpensTheStorePageAndStopsThePrompt) {
    struct Case {
        const char* platform;
        const char* url;
    };
    for (const Case c : {Case{"Android", "market://details?id=com.calmbox.toys"},
                         Case{"Linux", "https://calmbox.example/store/details?id=com.calmbox.toys"}}) {
        TestWorld w;
        MainMenu m;
        w.app().setPlatform(c.platform);
        // The count of 3 brings up the prompt at opening, so that RateNow has one to hide.
        w.prefs().setInt("RateCount", 3);
        w.addScene("Main", [&m](World& built) { buildMain(built, m); });
        w.openScene(0);
        w.step();
        m.selection->RateNow();
        EXPECT_FALSE(m.ratingBar->activeSelf());
        EXPECT_EQ(w.prefs().getInt("Rated"), 1);
        ASSERT_EQ(w.openedUrls().size(), 1u);
        EXPECT_EQ(w.openedUrls()[0], c.url);
    }
}

TEST_F(UISelectionTest, SelectSwitchesThePreviousEntryBack) {
    openMain();
    const std::vector<UIButtons>& entries = menu.selection->Buttons;
    // Both helpers look at the panel and the button, so an entry with both visible or both hidden
    // satisfies neither.
    auto shows = [&](size_t i) { return entries[i].Main->activeSelf() && !entries[i].Button->activeSelf(); };
    auto rests = [&](size_t i) { return !entries[i].Main->activeSelf() && entries[i].Button->activeSelf(); };
    EXPECT_FALSE(menu.selection->Current);

    menu.selection->Select(1);
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(rests(0));
    menu.selection->Select(0);
    EXPECT_TRUE(shows(0));
    EXPECT_TRUE(rests(1));
    // Here the new entry is also the previous one. Showing it first and then switching the
    // previous one back would leave it hidden.
    menu.selection->Select(0);
    EXPECT_TRUE(shows(0));
    EXPECT_EQ(menu.selection->Current->scene, "ToyA");

    // Two entries allow the indices 0 and 1. Values on either side are ignored and leave the
    // current choice alone.
    menu.selection->Select(2);
    menu.selection->Select(-1);
    EXPECT_TRUE(shows(0));
    EXPECT_EQ(menu.selection->Current->scene, "ToyA");
}

TEST_F(UISelectionTest, NamedLoadNeverShowsTheSceneBeforeTheBarIsFull) {
    // One load is far shorter than the progress bar and one is longer. With 3 frames the bar
    // decides, and the scene must follow within a frame of it being full; with 200 the load
    // decides, and the change comes after exactly 200 frames.
    for (const int loadFrames : {3, 200}) {
        SCOPED_TRACE(loadFrames);
        TestWorld w;
        MainMenu m;
        w.setBackgroundLoadFrames(loadFrames);
        w.addScene("Main", [&m](World& built) { buildMain(built, m); });
        w.addScene("ToyA", buildToy);
        w.openScene(0);
        w.step();
        m.selection->LoadScene("ToyA");
        EXPECT_FALSE(m.hidden->activeSelf());
        EXPECT_TRUE(m.overlay->activeSelf());
        const uint64_t startFrame = w.time().frameCount;
        float lastFill = 0;
        int framesAfterFull = 0;
        // The limit of 400 frames turns a load that never ends into a failed assertion instead of
        // an endless loop.
        while (w.activeScene().name() == "Main" && w.time().frameCount < startFrame + 400) {
            if (lastFill >= 1.0f) ++framesAfterFull;
            // Read before the step, because the step that changes the scene takes the loading
            // screen away with it.
            lastFill = m.loading->fill;
            w.step();
        }
        ASSERT_EQ(w.activeScene().name(), "ToyA");
        EXPECT_GE(lastFill, 1.0f);
        const uint64_t framesTaken = w.time().frameCount - startFrame;
        if (loadFrames == 3)
            EXPECT_LE(framesAfterFull, 1);
        else
            EXPECT_EQ(framesTaken, uint64_t(loadFrames));
        // However quick the load is, the overlay stays for at least 120 frames.
        EXPECT_GE(framesTaken, 120u);
        EXPECT_TRUE(w.logged(kInterstitialLine));
    }
}

TEST_F(UISelectionTest, LoadStartsOnlyAfterTheOverlayAndNeedsASelection) {
    openMain();
    // Nothing is selected, so the overlay runs its course and goes away without a scene change.
    // 150 frames are enough for that.
    menu.selection->LoadScene();
    EXPECT_TRUE(menu.overlay->activeSelf());
    world.step(150);
    EXPECT_FALSE(menu.overlay->activeSelf());
    EXPECT_EQ(world.activeScene().name(), "Main");

    menu.selection->Select(1);
    menu.selection->LoadScene();
    // After 100 frames the bar is not full yet; the change must then come within the next 50.
    world.step(100);
    EXPECT_EQ(world.activeScene().name(), "Main");
    ASSERT_TRUE(stepUntilScene("ToyB", 50));
}

TEST_F(UISelectionTest, ASecondTapWhileLoadingStartsNoSecondLoad) {
    openMain();
    menu.selection->LoadScene("ToyA");
    world.step(10);
    menu.selection->LoadScene("ToyB");
    ASSERT_TRUE(stepUntilScene("ToyA", 200));
    // These 200 frames are longer than a whole load takes, so a queued load of ToyB would have
    // replaced ToyA by now.
    world.step(200);
    EXPECT_EQ(world.activeScene().name(), "ToyA");
}

TEST_F(UISelectionTest, HomeButtonInstanceIgnoresActivation) {
    // The toy scene is opened on its own, without \"Main\" before it, so a stored count or a
    // changed showMain could come from nothing but the home button.
    world.addScene("ToyA", buildToy);
    world.openScene(0);
    world.step(3);
    EXPECT_FALSE(world.prefs().hasKey("RateCount"));
    EXPECT_TRUE(UISelection::showMain);
}

} // namespace
