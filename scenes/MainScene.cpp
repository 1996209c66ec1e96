/*
 * Lays out the toy collection's menu on one canvas and connects it to a UISelection component. The
 * start screen, selection screen, settings corner and rating prompt are separate groups, and their
 * buttons call back into UISelection through a Ref. That component is therefore added before the
 * screens, while its pointers to them are filled in afterwards, once they exist. The toy list
 * comes from the catalogue, narrowed to what is in the build, and goes to the toy box together
 * with the menu's tap sounds.
 */
#include "scenes/MainScene.h"

#include <memory>

#include "scenes/ShellUi.h"
#include "scenes/ToyBox.h"
#include "scenes/ToyCatalog.h"
#include "shell/ShellIcons.h"
#include "shell/ShellTemplates.h"
#include "shell/UISelection.h"
#include "sound/SoundLibraries.h"
#include "sound/SoundManager.h"

namespace cb {

namespace {

using namespace shellui;

// An empty element stretched over its parent: it groups a whole screen under one object, and
// children anchored to its edges are anchored to the canvas edges.
GameObject& fullScreen(GameObject& canvas, const std::string& name) {
    ui::RectTransform& rect = ui::UiFactory::element(name, canvas);
    rect.stretch();
    return rect.gameObject();
}

// ---------------------------------------------------------------- start screen

void addStartScreen(GameObject& root, const Ref<UISelection>& selection) {
    // The arguments after the object are anchor, size and offset. Anchor (0.5, 1) is the top
    // centre, so a negative y moves down; with (0.5, 0) a positive y moves up from the bottom.
    place(title(root, "Title", "Toy box", 150).gameObject(), Vec2(0.5f, 1), Vec2(900, 180), Vec2(0, -300));
    place(body(root, "Tagline", "Little toys for slow, quiet minutes", 50).gameObject(), Vec2(0.5f, 1), Vec2(900, 70),
          Vec2(0, -480));
    GameObject& art = ui::UiFactory::element("Bubbles", root).gameObject();
    // The bubbles' offsets count from the middle of this 600 square, so the group can be moved as
    // one. They are spaced so that none touch: the closest two have centres about 218 apart and
    // radii of 130 and 75.
    place(art, Vec2(0.5f), Vec2(600), Vec2(0, 60));
    bubble(art, "Bubble", palette::accent, 260, Vec2(-110, 60));
    bubble(art, "Bubble", palette::coral, 200, Vec2(140, 110));
    bubble(art, "Bubble", palette::mint, 220, Vec2(60, -140));
    bubble(art, "Bubble", palette::sun, 150, Vec2(-170, -150));

    ui::Button& play = primaryButton(root, "Play Button", "Play");
    place(play.gameObject(), Vec2(0.5f, 0), Vec2(640, 160), Vec2(0, 420));
    // The handler holds its own copy of the Ref, since a tap comes long after this function has
    // returned; if the Ref no longer leads to a controller, the tap does nothing.
    onClick(play, [selection] {
        if (selection) selection->GoToSelection();
    });
    ui::Button& quit = quietButton(root, "Quit Button", "Quit");
    // Quit spans 250 to 380 above the bottom edge and Play begins at 420, which leaves a gap of
    // 40.
    place(quit.gameObject(), Vec2(0.5f, 0), Vec2(640, 130), Vec2(0, 250));
    onClick(quit, [selection] {
        if (selection) selection->Exit();
    });
}

// ---------------------------------------------------------------- selection screen

void addSelectionScreen(GameObject& root, UISelection& selection, const std::vector<MenuEntry>& toys,
                        SoundManager& taps) {
    // The handler below must outlive this call, so it captures a Ref that can be tested instead of
    // the plain reference.
    const Ref<UISelection> ref(selection);
    // The top corners belong to the settings buttons and the carried overlay's gear.
    place(title(root, "Heading", "Pick a toy", 84).gameObject(), Vec2(0.5f, 1), Vec2(560, 110), Vec2(0, -200));
    ui::Button& back = quietButton(root, "Back Button", "Back");
    place(back.gameObject(), Vec2(0.5f, 0), Vec2(420, 120), Vec2(0, 200)); // above the bottom banner
    onClick(back, [ref] {
        if (ref) ref->BackMain();
    });

    // The card starts 350 below the top, 40 under the heading's lower edge at 200 + 110 = 310.
    GameObject& preview = *card(root, "Preview", Vec2(940, 580), Vec2(0.5f, 1), Vec2(0, -350)).card;
    // The toy box fills the card with the first toy until one is chosen; an empty box says why.
    if (toys.empty())
        place(body(preview, "Hint", "New toys are on their way", 46).gameObject(), Vec2(0.5f), Vec2(800, 120));
    // Called for an empty list too, so the toy box has to cope with having no toys.
    addToyBox(root, preview, selection, toys, taps);
}

// ---------------------------------------------------------------- rating prompt

GameObject& addRatingPrompt(GameObject& canvas, const Ref<UISelection>& selection) {
    const Panel prompt = questionCard(canvas, "Rating Prompt", Vec2(920, 800), "Enjoying Calmbox?",
                                      "A quick rating helps other people find a calm minute too.");
    GameObject& face = *prompt.card;
    GameObject& stars = ui::UiFactory::element("Stars", face).gameObject();
    place(stars, Vec2(0.5f, 1), Vec2(700, 130), Vec2(0, -320));
    // Counting from i - 2 centres the row: offsets run from -270 to 270 in steps of 135, which
    // leaves 17 between stars 118 wide.
    for (int i = 0; i < 5; ++i) {
        ui::Image& star = ui::UiFactory::element("Star", stars).gameObject().addComponent<ui::Image>();
        star.sprite = ShellIcons::star();
        star.color = palette::sun;
        place(star.gameObject(), Vec2(0.5f), Vec2(118), Vec2(float(i - 2) * 135, 0));
    }

    ui::Button& rate = primaryButton(face, "Rate Button", "Rate now", palette::amber);
    place(rate.gameObject(), Vec2(0.5f, 0), Vec2(760, 140), Vec2(0, 200));
    onClick(rate, [selection] {
        if (selection) selection->RateNow();
    });
    ui::Button& later = quietButton(face, "Later Button", "Not now");
    // Its top at 56 + 120 = 176 stays 24 below the rate button, which starts at 200.
    place(later.gameObject(), Vec2(0.5f, 0), Vec2(760, 120), Vec2(0, 56));
    onClick(later, [selection] {
        if (selection) selection->CloseRatingbar();
    });
    // The root is returned, not the card, so that the caller's handle covers the whole prompt.
    return *prompt.root;
}

// The slide-in settings panel and the sounds button, hidden while a toy loads.
GameObject& addSettingsCorner(GameObject& canvas, GameObject& soundsGroup) {
    // Panel and button share this one parent, so hiding it takes both away together.
    GameObject& corner = fullScreen(canvas, "Settings Corner");
    // The panel's music slider sets the overlay's music: opened without passing the hub (which
    // brings the overlay along), the collection brings its own.
    ensureSettingsOverlay(canvas.world());
    addSettingPanel(corner);
    addSoundsButton(corner, soundsGroup);
    return corner;
}

} // namespace

void buildMainScene(World& world) {
    // The menu's own sounds: the group its sounds button mutes.
    GameObject& sounds = world.createObject("Menu Sounds");
    // Parented to the group, so whatever the sounds button does to the group reaches this manager
    // too.
    SoundManager& taps = addSoundManager(world, {"pop"}, &sounds.transform());
    GameObject& canvas = screen(world, "Main Canvas");
    UISelection& selection = canvas.addComponent<UISelection>();
    GameObject& start = fullScreen(canvas, "Start Screen");
    GameObject& choose = fullScreen(canvas, "Selection Screen");
    addStartScreen(start, selection);
    // The filtered list is a temporary that ends with this statement, so anything the screen keeps
    // from it has to be copied.
    addSelectionScreen(choose, selection, inBuild(world, toyCatalog()), taps);
    // The controller gets plain addresses of scene objects, so these objects must stay alive as
    // long as it uses them.
    selection.StartScreen = &start;
    selection.SelectionScreen = &choose;
    selection.ObjectToHide = &addSettingsCorner(canvas, sounds);
    selection.RatingBar = &addRatingPrompt(canvas, selection);
    selection.loadingScreen = &progressOverlay(world);
    addressNotice(world); // the store and web links
}

} // namespace cb
