// The toy box holds as many toys as the catalog names: forty tiles laid out by the grid,
// none over another, each brought into view by dragging and tappable once there.
#include "scenes/ToyBox.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/Button.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyCatalog.h"
#include "shell/UISelection.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundLibraries.h"

namespace cb {
namespace {

constexpr int kToys = 40;

std::vector<MenuEntry> manyToys() {
    std::vector<MenuEntry> toys;
    for (int i = 0; i < kToys; ++i)
        toys.push_back({"Toy" + std::to_string(i), "Toy " + std::to_string(i), "A toy", Color::fromHex(0x8fa0f7), {}});
    return toys;
}

struct ToyBoxScene {
    TestWorld world;
    UISelection* selection = nullptr;
    ui::ScrollView* view = nullptr;

    ToyBoxScene() {
        world.buildScope([&] {
            GameObject& canvas = shellui::screen(world, "Canvas");
            selection = &canvas.addComponent<UISelection>();
            GameObject& preview = ui::UiFactory::element("Preview", canvas).gameObject();
            GameObject& sounds = world.createObject("Menu Sounds");
            SoundManager& taps = addSoundManager(world, {"pop"}, &sounds.transform());
            view = &addToyBox(canvas, preview, *selection, manyToys(), taps);
        });
        world.step();
    }

    Rect tile(int i) const {
        return ui::RectTransform::of(*world.find("Toy " + std::to_string(i) + " Tile")).screenRect();
    }
    Rect viewport() const { return ui::RectTransform::of(view->gameObject()).screenRect(); }
    bool inView(int i) const {
        const Rect t = tile(i), v = viewport();
        return t.y >= v.y && t.y + t.height <= v.y + v.height;
    }
    std::string current() const { return selection->Current ? selection->Current->scene : ""; }
    // The toys whose page shows in the preview.
    std::vector<int> pagesShown() const {
        std::vector<int> shown;
        for (int i = 0; i < kToys; ++i)
            if (selection->Buttons[size_t(i)].Main->activeInHierarchy()) shown.push_back(i);
        return shown;
    }

    // Drags from the middle of the window by `pixels` (upwards), holds still, lets go and
    // waits for the content to settle.
    void drag(float pixels) {
        const Vec2 from = viewport().center();
        world.input().pointerDown(from);
        world.step();
        for (int s = 1; s <= 20; ++s) {
            world.input().pointerMove(from + Vec2(0, pixels * float(s) / 20));
            world.step();
        }
        world.step(10);
        world.input().pointerUp(from + Vec2(0, pixels));
        world.stepSeconds(1.5);
    }
    // Scrolls until tile i is wholly in view; false if twenty drags do not bring it.
    bool bringIntoView(int i) {
        for (int attempt = 0; attempt < 20 && !inView(i); ++attempt) {
            const Rect t = tile(i), v = viewport();
            const float below = v.y - t.y, above = (t.y + t.height) - (v.y + v.height);
            drag(below > 0 ? below + 20 : -(above + 20));
        }
        return inView(i);
    }
    void tapTile(int i) {
        const Vec2 at = tile(i).center();
        world.input().pointerDown(at);
        world.step();
        world.input().pointerUp(at);
        world.step();
    }
    std::vector<std::string> takePlayed() {
        AudioSystem& audio = world.system<AudioSystem>();
        std::vector<std::string> out;
        for (const auto& sound : audio.played()) out.push_back(sound.clip);
        audio.clearPlayed();
        return out;
    }
};

bool overlaps(const Rect& a, const Rect& b) {
    const Rect o = ui::overlap(a, b);
    return o.width > 1e-3f && o.height > 1e-3f;
}

TEST(ToyBox, FortyTilesSitInTheGridWithoutOverlapping) {
    ToyBoxScene scene;
    const Rect window = scene.viewport();
    for (int i = 0; i < kToys; ++i) {
        const Rect t = scene.tile(i);
        EXPECT_GE(t.x, window.x) << "toy " << i;
        EXPECT_LE(t.x + t.width, window.x + window.width) << "toy " << i;
        for (int j = 0; j < i; ++j) EXPECT_FALSE(overlaps(t, scene.tile(j))) << "toys " << j << " and " << i;
    }
    EXPECT_GT(scene.view->scrollRange().y, 0.0f) << "forty tiles do not fit the window";
    EXPECT_FALSE(scene.inView(kToys - 1));
}

TEST(ToyBox, EveryTileIsReachedByDraggingAndTappableThere) {
    ToyBoxScene scene;
    std::vector<int> order;
    for (int i = 0; i < kToys; ++i) order.push_back(i);
    order.insert(order.end(), {0, kToys - 1, 20}); // back to the top, to the end again, the middle
    for (int i : order) {
        SCOPED_TRACE("toy " + std::to_string(i));
        const std::string before = scene.current();
        ASSERT_TRUE(scene.bringIntoView(i));
        EXPECT_EQ(scene.current(), before) << "a drag selects nothing";
        scene.takePlayed();
        scene.tapTile(i);
        EXPECT_EQ(scene.current(), "Toy" + std::to_string(i));
        EXPECT_EQ(scene.takePlayed(), std::vector<std::string>{"pop"});
    }
}

TEST(ToyBox, ThePreviewShowsTheFirstToyUntilOneIsChosen) {
    ToyBoxScene scene;
    EXPECT_EQ(scene.current(), "") << "nothing is chosen by showing it";
    EXPECT_EQ(scene.pagesShown(), std::vector<int>{0});
    EXPECT_TRUE(scene.selection->Buttons[0].Button->activeInHierarchy()) << "its tile is not marked chosen";
    scene.tapTile(4);
    EXPECT_EQ(scene.pagesShown(), std::vector<int>{4});
    scene.tapTile(0);
    EXPECT_EQ(scene.pagesShown(), std::vector<int>{0});
    scene.tapTile(1);
    EXPECT_EQ(scene.pagesShown(), std::vector<int>{1});
}

TEST(ToyBox, PlayOnTheFirstToysPageBeforeAnyChoiceOpensThatToy) {
    ToyBoxScene scene;
    scene.world.addScene("Toy0", [](World& w) { w.createObject("Toy0 Board"); });
    GameObject& page = *scene.selection->Buttons[0].Main;
    const Vec2 play = *ui::RectTransform::screenCenterOf(page.transform().find("Play Button")->gameObject());
    scene.world.tap(play);
    scene.world.step(3);
    EXPECT_EQ(scene.world.activeScene().name(), "Toy0");
}

// A finger on a card: the face takes a wash of its toy's colour (not grey) and the card sinks
// in at once; let go, it springs back to exactly its size (the chosen card too, when it shows
// again).
TEST(ToyBox, APressedCardSinksInAndTakesOnItsToysColour) {
    ToyBoxScene scene;
    GameObject& card = *scene.world.find("Toy 0 Button");
    const ui::Button& button = *card.transform().find("Card")->gameObject().getComponent<ui::Button>();
    const Vec2 at = scene.tile(0).center();
    scene.world.input().pointerDown(at);
    scene.world.step();
    EXPECT_LT(card.transform().localScale().x, 1.0f) << "no answer in the frame of the touch";
    scene.world.stepSeconds(0.2);
    EXPECT_NEAR(card.transform().localScale().x, 0.95f, 0.01f);
    const Color tint = button.currentTint(), hue = Color::fromHex(0x8fa0f7);
    EXPECT_GT(tint.b - tint.r, 0.05f) << "a grey press";
    EXPECT_GT(tint.r, hue.r) << "paler than the toy's colour";
    // Dragged off before the release: no click, the card springs back where it is.
    scene.world.input().pointerMove(at + Vec2(0, scene.tile(0).height));
    scene.world.step();
    scene.world.input().pointerUp(at + Vec2(0, scene.tile(0).height));
    scene.world.stepSeconds(0.5);
    EXPECT_EQ(scene.current(), "");
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.0f);
    EXPECT_EQ(button.currentTint(), button.colors.normalColor);

    scene.tapTile(0);
    scene.tapTile(1);
    EXPECT_TRUE(card.activeInHierarchy());
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.0f);
}

TEST(ToyBox, TheSoundSwitchSilencesTheTileTap) {
    ToyBoxScene scene;
    UI_SettingController::IsSoundOnn = false;
    scene.tapTile(0);
    EXPECT_EQ(scene.current(), "Toy0");
    EXPECT_TRUE(scene.takePlayed().empty());
}

// Each word of a name laid out alone at the tile's width, at the pixel size a screen draws it
// at: more than one line means the word is broken inside.
bool breaksInsideAWord(const std::string& name, float size, float width, float pixelScale) {
    const FontAtlas& font = *ui::Text::builtinFont(ui::FontStyle::Bold);
    for (size_t begin = 0; begin < name.size();) {
        const size_t end = std::min(name.find(' ', begin), name.size());
        const TextLayout lines =
            font.layout(name.substr(begin, end - begin), {.size = size * pixelScale, .maxWidth = width * pixelScale});
        if (lines.lineCount > 1) return true;
        begin = end + 1;
    }
    return false;
}

TEST(ToyBox, EveryToysNameBreaksOnlyBetweenWordsOnItsTile) {
    const float width = tileNameWidth(ToyBoxLayout{}.tile);
    // 20:9 and 9:16 phones, a 3:4 tablet, the full layout.
    for (const float pixelScale : {0.4f, 0.5f, 0.711f, 1.0f})
        for (const MenuEntry& toy : toyCatalog())
            EXPECT_FALSE(breaksInsideAWord(toy.title, tileNameSize(toy.title, width), width, pixelScale))
                << toy.title << " at pixel scale " << pixelScale;
    // The catalog's longest single word does need the smaller size; short names keep the full one.
    EXPECT_TRUE(breaksInsideAWord("Shuffleboard", kTileNameSize, width, 0.5f));
    EXPECT_LT(tileNameSize("Shuffleboard", width), kTileNameSize);
    EXPECT_EQ(tileNameSize("Two-sided pop it", width), kTileNameSize);
    EXPECT_EQ(tileNameSize("", width), kTileNameSize);
}

} // namespace
} // namespace cb
