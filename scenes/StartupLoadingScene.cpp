/*
 * Assembles the start-up canvas from logo, title, tagline and progress bar, then creates the ad
 * controller's object and last sets what happens once loading ends. The canvas comes first because
 * the other interface elements hang under it. The Loading component sits on the canvas itself and
 * reaches the bar only through FilImg, while the way on to the next scene runs through its static
 * callback.
 */
#include "scenes/StartupLoadingScene.h"

#include "ads/GoogleAdMobController.h"
#include "scenes/ShellUi.h"
#include "shell/Loading.h"

namespace cb {

namespace {

using namespace shellui;

void addLogo(GameObject& canvas) {
    GameObject& logo = ui::UiFactory::element("Logo", canvas).gameObject();
    place(logo, Vec2(0.5f, 0.5f), Vec2(420), Vec2(0, 260));
    ui::RectTransform::of(disc(logo, "Glow", 420, Color::fromHex(0xffffff), palette::skyTop).gameObject()).stretch();
    const struct {
        Vec2 at;
        float size;
        Color color;
    } bubbles[] = {{{-80, 60}, 150, palette::accent}, {{90, 70}, 120, palette::coral}, {{0, -90}, 140, palette::mint}};
    // The size in the table is scaled by 1.2 when drawn: the first bubble, listed at 150, comes
    // out 180 canvas units across.
    for (const auto& b : bubbles) bubble(logo, "Bubble", b.color, b.size * 1.2f, b.at);
}

Loading& addBar(GameObject& canvas) {
    ui::Image& track = ui::UiFactory::panel("Bar Track", canvas, Color(1, 1, 1, 0.8f));
    place(track.gameObject(), Vec2(0.5f, 0), Vec2(640, 40), Vec2(0, 420));
    ui::Image& fill = ui::UiFactory::element("Bar Fill", track.gameObject()).gameObject().addComponent<ui::Image>();
    ui::RectTransform::of(fill.gameObject()).stretch();
    fill.sprite = barSprite();
    fill.color = palette::accent;
    fill.type = ui::Image::Type::Filled;
    // Starting at 0 keeps the bar empty until loading moves it on.
    fill.setFillAmount(0);
    addBarSheen(fill);
    place(body(canvas, "Loading Text", "Getting your toys ready", 44).gameObject(), Vec2(0.5f, 0), Vec2(800, 70),
          Vec2(0, 500));

    Loading& loading = canvas.addComponent<Loading>();
    loading.FilImg = &fill.gameObject();
    return loading;
}

// Made after consent, so the first requests already carry the player's answer.
void addAdController(World& world) {
    world.createObject("GoogleAdMobController").addComponent<GoogleAdMobController>(world.settings());
}

} // namespace

void buildStartupLoadingScene(World& world) {
    GameObject& canvas = screen(world, "Loading Canvas");
    addLogo(canvas);
    place(title(canvas, "Title", "Calmbox", 140).gameObject(), Vec2(0.5f), Vec2(900, 170), Vec2(0, -80));
    place(body(canvas, "Tagline", "Pop, press, spin and breathe", 50).gameObject(), Vec2(0.5f), Vec2(900, 70),
          Vec2(0, -190));
    Loading& loading = addBar(canvas);
    addAdController(world);
    // The callback is static and can outlive this canvas, so it holds a Ref and does nothing once
    // the object is gone. Building the scene again replaces it.
    Loading::loadingEndCallBack = [bar = Ref<GameObject>(loading.gameObject())](const std::string&) {
        if (bar) bar->world().loadScene("mainScreen");
    };
}

} // namespace cb
