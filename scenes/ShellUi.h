#pragma once
// The look shared by the shell's screens (gate, dialogs, hub, toy box): a soft gradient
// behind everything, white rounded cards on a blurred shadow, bold titles, pill buttons,
// dialogs that rise from below on the animation bool "IsIn", and the progress overlay.
// Sizes are canvas units of a 1080 x 1920 portrait layout. For scene builders, inside their
// build scope.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui.h"

class AddressNotice;
class LoadingScreen;

namespace cb::shellui {

namespace palette {
inline const Color ink = Color::fromHex(0x3a3f58);
inline const Color muted = Color::fromHex(0x7d8299);
inline const Color accent = Color::fromHex(0x7b8cf5);
inline const Color mint = Color::fromHex(0x6cc4a1);
inline const Color coral = Color::fromHex(0xf2968f);
inline const Color sun = Color::fromHex(0xf6c177);
inline const Color amber = Color::fromHex(0xeb9a3f); // sun, deep enough for white labels
inline const Color track = Color::fromHex(0xe3e6f3);
inline const Color surface = Color::fromHex(0xffffff);
inline const Color skyTop = Color::fromHex(0xd9e4fb);
inline const Color blushBottom = Color::fromHex(0xf8e6ee);
} // namespace palette

// Anchors and pivot at `anchor` of the parent, offset by `position`.
ui::RectTransform& place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0));

// A root canvas with a full-screen gradient behind its content.
GameObject& screen(World& world, const std::string& name, Color bottom = palette::blushBottom,
                   Color top = palette::skyTop, int sortingOrder = 0);
// Something shown and hidden as a whole (`root`) around a white rounded card (`card`), where
// its content goes.
struct Panel {
    GameObject* root = nullptr;
    GameObject* card = nullptr;
};

// A white rounded card on a soft shadow; the root holds both.
Panel card(GameObject& parent, const std::string& name, Vec2 size, Vec2 anchor, Vec2 position,
           Color color = palette::surface);
// Makes `card`'s face a button, pressed as the menus' cards are: the white face takes a pale
// wash of `hue` (the card's toy's colour) and the card sinks in and springs back.
ui::Button& cardButton(const Panel& card, Color hue);
// A glossy bubble of `color`, `size` across, centred at `at` from its parent's centre.
ui::Image& bubble(GameObject& parent, const std::string& name, Color color, float size, Vec2 at = Vec2(0));
// A round disc shading from `centre` to `edge`, for badges and toy previews.
ui::Image& disc(GameObject& parent, const std::string& name, float diameter, Color centre, Color edge);

ui::Text& title(GameObject& parent, const std::string& name, const std::string& content, float size = 112);
ui::Text& body(GameObject& parent, const std::string& name, const std::string& content, float size = 44,
               Color color = palette::muted);

ui::Button& primaryButton(GameObject& parent, const std::string& name, const std::string& label,
                          Color color = palette::accent);
ui::Button& quietButton(GameObject& parent, const std::string& name, const std::string& label);
void onClick(ui::Button& button, std::function<void()> action);
// Places `button` at the bottom centre of its parent, `position` above it, and binds `action`.
void placeButton(ui::Button& button, Vec2 size, Vec2 position, std::function<void()> action);
// A click action calling `method` on `target` while it lives.
template <class T> std::function<void()> callOn(const Ref<T>& target, void (T::*method)()) {
    return [target, method] {
        if (T* t = target.get()) (t->*method)();
    };
}

// A clear image over the whole of `parent` that takes every touch landing on it, so that
// nothing under it (buttons, the toy) sees them; named "TouchBlocker".
ui::Image& touchBlocker(GameObject& parent);

// A full-screen dialog: a dimmed backdrop and a card ("Sheet") that rises from below while
// the Animator's bool "IsIn" is true and sinks when it clears; while away it lets presses
// through. `root` carries the Animator.
Panel risingDialog(GameObject& canvas, const std::string& name, Vec2 cardSize);

// A modal prompt that is simply shown or hidden: a dimmed backdrop over the screen (the
// root) and a centred card.
Panel modalCard(GameObject& canvas, const std::string& name, Vec2 cardSize);
// A modal card that asks something: its "Heading" at the top, the question "Ask" below it;
// hidden until shown.
Panel questionCard(GameObject& canvas, const std::string& name, Vec2 cardSize, const std::string& heading,
                   const std::string& ask);

// A row "Dots" under `parent` of breathing dots (BreathingDots) of `colors`, `size` across and
// `pitch` apart, centred on the row; place the returned row.
GameObject& breathingDots(GameObject& parent, const std::vector<Color>& colors, float size, float pitch);

// A gleam gliding along the filled part of `fill` (a filled image stretched over its track),
// in a masked window beside it in the track.
void addBarSheen(ui::Image& fill);

// A white rounded bar of 600 x 36, for filled progress bars of that shape (tint it).
SpritePtr barSprite();

// The note that a button has left the game ("Opening the store"): a pill above the banner on
// its own canvas over every modal, which never takes a touch. For screens whose buttons open
// addresses.
AddressNotice& addressNotice(World& world);

// The progress overlay of scene loads: a LoadingScreen on its own canvas above everything,
// with a dimmed backdrop, a card reading "Loading" and the filling bar.
LoadingScreen& progressOverlay(World& world);

} // namespace cb::shellui
