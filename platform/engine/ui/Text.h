#pragma once
// A user-interface text: UTF-8 drawn with a font atlas inside the element's rectangle.
// fontSize is the height of a line from the lowest descender to the highest ascender, in
// canvas units; the text is laid out at its size in screen pixels, so it stays crisp on
// any screen. With `wrap` lines break between words at the rectangle's width; without it
// they break only at '\n'. Text outside the rectangle is not cut off.
// The built-in fonts (a sans-serif, regular and bold) are compiled into the program.
// Main thread only.
#include <memory>
#include <string>

#include "platform/engine/ui/Graphic.h"

#include "platform/engine/fonts/FontAtlas.h"

namespace cb::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    Text();

    std::string text;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::shared_ptr<const FontAtlas> font; // null: the built-in font of fontStyle

    // The built-in atlas of a style, built once on first use and shared (immutable). Safe
    // to call from any thread: a program may build them ahead on one of its own.
    static const std::shared_ptr<const FontAtlas>& builtinFont(FontStyle style);
    // The font this text draws with; nullptr only if a built-in font failed to build.
    const FontAtlas* activeFont() const;

    void draw(UiDrawList& out, const GraphicDrawContext& context) override;

private:
    const TextLayout& layoutFor(const FontAtlas& atlas, float pixelSize, float maxWidth);

    // What the cached layout was made from: the text and these.
    struct LayoutSettings {
        const FontAtlas* font = nullptr;
        float size = 0, maxWidth = 0, lineSpacing = 0;
        TextAlign align = TextAlign::Left;
        friend bool operator==(const LayoutSettings&, const LayoutSettings&) = default;
    };
    std::string cachedText_;
    LayoutSettings cachedSettings_;
    TextLayout cachedLayout_;
};

} // namespace cb::ui
