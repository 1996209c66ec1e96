#include "scenes/ToyBox.h"

#include <algorithm>
#include <string_view>

#include "assets/art/SpriteKit.h"
#include "platform/engine/ui.h"
#include "scenes/ShellUi.h"
#include "shell/UISelection.h"
#include "sound/SoundManager.h"

namespace cb {

namespace {

using namespace shellui;

// The toy's picture, `size` across at `at` from the parent's centre: its icon, or a plain
// bubble of `plain` for a toy without one. On the chosen tile, whose face is the toy's own
// colour, the icon sits on a white disc so it keeps its colours.
void toyArt(GameObject& parent, const MenuEntry& toy, float size, Vec2 at, Color plain, bool onOwnColour) {
    if (!toy.icon) {
        bubble(parent, "Art", plain, size, at);
        return;
    }
    if (onOwnColour) {
        ui::Image& badge = ui::UiFactory::element("Art Badge", parent).gameObject().addComponent<ui::Image>();
        badge.sprite = std::make_shared<const Sprite>(SpriteKit::circle(192, palette::surface));
        badge.raycastTarget = false;
        place(badge.gameObject(), Vec2(0.5f), Vec2(size * 1.1f), at);
    }
    ui::Image& art = ui::UiFactory::element("Art", parent).gameObject().addComponent<ui::Image>();
    art.sprite = toyIcon(toy.scene, toy.icon, toy.color);
    art.raycastTarget = false;
    place(art.gameObject(), Vec2(0.5f), Vec2(onOwnColour ? size * 0.85f : size), at);
}

// The entry's page in the preview card (opaque, so it covers the hint): art, name, blurb, play.
// Play chooses its own entry first: the first page shows before any toy is chosen.
GameObject& addEntryPanel(GameObject& preview, int index, const MenuEntry& toy, const Ref<UISelection>& selection) {
    ui::Image& page = ui::UiFactory::panel(toy.title + " Panel", preview, palette::surface);
    GameObject& panel = page.gameObject();
    ui::RectTransform::of(panel).stretch();
    toyArt(panel, toy, 180, Vec2(0, 170), toy.color, false);
    place(title(panel, "Name", toy.title, 76).gameObject(), Vec2(0.5f), Vec2(800, 96), Vec2(0, 30));
    place(body(panel, "Blurb", toy.blurb, 40).gameObject(), Vec2(0.5f), Vec2(760, 100), Vec2(0, -65));
    ui::Button& play = primaryButton(panel, "Play Button", "Play");
    place(play.gameObject(), Vec2(0.5f, 0), Vec2(520, 120), Vec2(0, 30));
    onClick(play, [selection, index] {
        if (!selection) return;
        selection->Select(index);
        selection->LoadScene();
    });
    panel.setActive(false);
    return panel;
}

// The picture and name on a tile: in the toy's colour on white, or in white on the chosen
// tile, whose face is the toy's colour.
void tileLabel(GameObject& tile, const MenuEntry& toy, float side, bool chosen) {
    toyArt(tile, toy, side * 0.5f, Vec2(0, side * 0.13f), chosen ? palette::surface : toy.color, chosen);
    const float width = tileNameWidth(side);
    ui::Text& name = title(tile, "Name", toy.title, kTileNameSize);
    name.fontSize = tileNameSize(toy.title, width);
    name.color = chosen ? palette::surface : palette::ink;
    place(name.gameObject(), Vec2(0.5f, 0), Vec2(width, 60), Vec2(0, 22));
}

// A grid cell: the chosen look underneath and the selection button over it, which the
// selection hides while its entry is current. Returns the button.
GameObject& addEntryTile(GameObject& grid, int index, const MenuEntry& toy, float side,
                         const Ref<UISelection>& selection, const Ref<SoundManager>& taps,
                         const Ref<GameObject>& firstPage) {
    GameObject& cell = ui::UiFactory::element(toy.title + " Tile", grid).gameObject();
    ui::Image& chosen = ui::UiFactory::panel(toy.title + " Chosen", cell, toy.color);
    place(chosen.gameObject(), Vec2(0.5f), Vec2(side));
    tileLabel(chosen.gameObject(), toy, side, true);

    const Panel tile = card(cell, toy.title + " Button", Vec2(side), Vec2(0.5f), Vec2(0));
    tileLabel(*tile.card, toy, side, false);
    onClick(cardButton(tile, toy.color), [selection, index, taps, firstPage] {
        if (!selection) return;
        // The first page only stood in while nothing was chosen.
        if (!selection->Current && firstPage) firstPage->setActive(false);
        selection->Select(index);
        if (taps) taps->PlayOneShot("pop", 1.0f);
    });
    return *tile.root;
}

// The window: masked, and hit all over (an invisible graphic) so gaps between tiles drag too.
ui::ScrollView& addViewport(GameObject& parent, const ToyBoxLayout& layout) {
    GameObject& viewport = ui::UiFactory::element("Toy Box", parent).gameObject();
    ui::RectTransform& window = ui::RectTransform::of(viewport);
    window.setAnchors(Vec2(0.5f, 0), Vec2(0.5f, 1));
    window.pivot = Vec2(0.5f, 1);
    window.sizeDelta = Vec2(layout.width, layout.top - layout.bottom);
    window.anchoredPosition = Vec2(0, layout.top);
    viewport.addComponent<ui::Image>().color = Color(1, 1, 1, 0);
    viewport.addComponent<ui::RectMask>();
    return viewport.addComponent<ui::ScrollView>();
}

ui::GridLayout& addGrid(ui::ScrollView& view, const ToyBoxLayout& layout) {
    ui::RectTransform& content = ui::UiFactory::element("Toy Grid", view.gameObject());
    content.anchorAt(Vec2(0.5f, 1), Vec2(layout.width, 0));
    view.content = content;
    ui::GridLayout& grid = content.gameObject().addComponent<ui::GridLayout>();
    grid.cellSize = Vec2(layout.tile);
    grid.spacing = Vec2(layout.gap);
    grid.columns = layout.columns;
    grid.padding = Vec4(0, layout.gap * 0.5f, 0, layout.gap * 0.5f); // room for the cards' shadows
    return grid;
}

} // namespace

float tileNameSize(const std::string& name, float width) {
    const FontAtlas* font = ui::Text::builtinFont(ui::FontStyle::Bold).get();
    if (!font) return kTileNameSize;
    float widest = 0;
    for (size_t begin = 0; begin < name.size();) {
        const size_t end = std::min(name.find(' ', begin), name.size());
        widest = std::max(widest, font->measure(std::string_view(name).substr(begin, end - begin), kTileNameSize).x);
        begin = end + 1;
    }
    // A little room for the rounding of glyphs laid out at the screen's own pixel size.
    const float room = width * 0.96f;
    return widest > room ? kTileNameSize * room / widest : kTileNameSize;
}

ui::ScrollView& addToyBox(GameObject& parent, GameObject& preview, UISelection& selection,
                          const std::vector<MenuEntry>& toys, SoundManager& taps, const ToyBoxLayout& layout) {
    const Ref<UISelection> ref(selection);
    ui::ScrollView& view = addViewport(parent, layout);
    ui::GridLayout& grid = addGrid(view, layout);
    std::vector<GameObject*> pages;
    for (size_t i = 0; i < toys.size(); ++i) pages.push_back(&addEntryPanel(preview, int(i), toys[i], ref));
    // Until a toy is chosen the preview shows the first one rather than an empty card.
    const Ref<GameObject> firstPage = pages.empty() ? nullptr : pages.front();
    if (firstPage) firstPage->setActive(true);
    for (size_t i = 0; i < toys.size(); ++i) {
        GameObject& button =
            addEntryTile(grid.gameObject(), int(i), toys[i], layout.tile, ref, Ref<SoundManager>(taps), firstPage);
        selection.Buttons.push_back({pages[i], &button, toys[i].scene});
    }
    return view;
}

} // namespace cb
