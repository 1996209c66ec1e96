#pragma once
// Ready-made controls for scene builders and templates, in a soft rounded look: each call
// makes the objects (on the UI layer, with their RectTransforms), wires the components
// together and returns the main component. Sizes are in canvas units; callers place the
// result through RectTransform::of(...). Everything is plain data afterwards: a caller may
// restyle any part (the children have the names written below).
//
// Main thread, outside or inside a build scope.
#include <string>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

namespace cb {
class GameObject;
class World;
} // namespace cb

namespace cb::ui {

class Button;
class Canvas;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;

struct UiStyle {
    Color accent = Color::fromHex(0x7b8cf5);
    Color surface = Color::fromHex(0xffffff);
    Color track = Color::fromHex(0xe3e6f3);
    Color text = Color::fromHex(0x3a3f58);
    Color onAccent = Color::fromHex(0xffffff);
};

class UiFactory {
public:
    UiFactory() = delete;

    // A root canvas object at the top of the scene being built.
    static Canvas& canvas(World& world, const std::string& name, int sortingOrder = 0);
    // An empty element under `parent`.
    static RectTransform& element(const std::string& name, GameObject& parent);
    // A rounded panel (sliced, so any size keeps its corners).
    static Image& panel(const std::string& name, GameObject& parent, Color color);
    static Text& text(const std::string& name, GameObject& parent, const std::string& content, float fontSize,
                      Color color = UiStyle().text);
    // A rounded button with a bold label in child "Text".
    static Button& button(const std::string& name, GameObject& parent, const std::string& label,
                          const UiStyle& style = {});
    // A rounded check box ("Background", with the ticked "Checkmark" over it while on) and a
    // "Label" to its right.
    static Toggle& toggle(const std::string& name, GameObject& parent, const std::string& label,
                          const UiStyle& style = {});
    // A pill track ("Background"), a "Fill" in "Fill Area" and a round "Handle" (its knob
    // "Knob" over a soft "Shadow") in "Handle Slide Area".
    static Slider& slider(const std::string& name, GameObject& parent, float minValue, float maxValue, float value,
                          const UiStyle& style = {});

    // The pressed tint of a control whose graphic is filled with `fill`: a darker shade of that
    // same colour (every channel scaled alike, so the hue stays), or, for a white fill, which
    // has no darker shade but grey, a pale wash of `hue`, the control's own accent.
    static Color pressedTint(Color fill, Color hue);

    // The shared white rounded sprite and its slice border; and a white disc.
    static SpritePtr roundedSprite();
    static Vec4 roundedBorder();
    static SpritePtr circleSprite();
    static SpritePtr shadowSprite();
};

} // namespace cb::ui
