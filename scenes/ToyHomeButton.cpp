#include "scenes/ToyHomeButton.h"

#include "scenes/ShellUi.h"
#include "scenes/ToyCatalog.h"
#include "shell/UISelection.h"

namespace cb {

namespace {

// A game opened straight from the hub goes home to the hub; every toy goes to the toy box.
std::string homeOf(const std::string& scene) {
    for (const MenuEntry& tile : hubTiles())
        if (tile.scene == scene && scene != "Main") return "mainScreen";
    return "Main";
}

} // namespace

UISelection& addToyHomeButton(World& world) {
    using namespace shellui;
    // Above the toy, below the progress overlay and the settings overlay's dialog.
    GameObject& canvas = ui::UiFactory::canvas(world, "Home Canvas", 40).gameObject();
    UISelection& selection = canvas.addComponent<UISelection>();
    selection.loadingScreen = &progressOverlay(world);
    selection.homeScene = homeOf(world.activeScene().name());
    ui::Button& home = primaryButton(canvas, "Home Button", "Home");
    place(home.gameObject(), Vec2(0, 1), Vec2(230, 110), Vec2(40, -50));
    onClick(home, [ref = Ref<UISelection>(selection)] {
        if (ref) ref->Home();
    });
    return selection;
}

} // namespace cb
