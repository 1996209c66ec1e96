// A pressed control is a darker shade of its own colour, never a shift towards grey or blue;
// a white one, which has no darker shade but grey, takes a pale wash of its accent.
#include "platform/engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Button.h"
#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

// Hue in degrees (0 to 360) and value (the brightest channel) of a colour.
float hueOf(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), span = hi - lo;
    if (span <= 0) return 0;
    float h = hi == c.r ? std::fmod((c.g - c.b) / span, 6.0f) : hi == c.g ? (c.b - c.r) / span + 2 : (c.r - c.g) / span + 4;
    return std::fmod(h * 60 + 360, 360.0f);
}
float valueOf(Color c) { return std::max({c.r, c.g, c.b}); }
float chromaOf(Color c) { return valueOf(c) - std::min({c.r, c.g, c.b}); }
Color times(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

TEST(UiFactoryPressedTint, AColouredFillDarkensInItsOwnHue) {
    for (const unsigned hex : {0x7b8cf5u, 0xeb9a3fu, 0x6cc4a1u, 0xf2968fu, 0xe3e6f3u}) {
        SCOPED_TRACE(hex);
        const Color fill = Color::fromHex(hex);
        const Color pressed = times(fill, UiFactory::pressedTint(fill, Color::fromHex(0x7b8cf5)));
        EXPECT_NEAR(hueOf(pressed), hueOf(fill), 0.5f);
        EXPECT_LT(valueOf(pressed), valueOf(fill) * 0.9f) << "too faint to see under a finger";
        EXPECT_GT(valueOf(pressed), valueOf(fill) * 0.6f) << "so dark it reads as a different colour";
    }
}

TEST(UiFactoryPressedTint, AWhiteFillTakesAPaleWashOfItsAccentNotGrey) {
    for (const unsigned hex : {0x7b8cf5u, 0xeb9a3fu, 0xff5d8fu}) {
        SCOPED_TRACE(hex);
        const Color accent = Color::fromHex(hex);
        const Color pressed = UiFactory::pressedTint(Color(1, 1, 1), accent);
        EXPECT_NEAR(hueOf(pressed), hueOf(accent), 1.0f);
        EXPECT_GT(chromaOf(pressed), 0.1f) << "grey";
        EXPECT_GT(std::min({pressed.r, pressed.g, pressed.b}), std::min({accent.r, accent.g, accent.b}))
            << "paler than the accent itself";
    }
}

TEST(UiFactoryPressedTint, FactoryButtonsUseTheirOwnShade) {
    testing::UiTestScene scene;
    UiStyle amber;
    amber.accent = Color::fromHex(0xeb9a3f);
    Button& button = UiFactory::button("Rate", scene.canvasObject, "Rate", amber);
    EXPECT_EQ(button.colors.pressedColor, UiFactory::pressedTint(amber.accent, amber.accent));
}

} // namespace
} // namespace cb::ui
