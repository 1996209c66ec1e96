#pragma once
// The game's shared colours and material looks (docs/art-direction.md): the candy hues of
// toys, the natural materials, and the sheen each material gets on a lit mesh. Toys take
// their colours from here so that every scene sits in one palette.
#include <array>

#include "platform/engine/base/Math.h"

namespace cb {

// How a lit mesh surface answers the key light: the three surface values of a material
// ("_Glossiness", "_Specular", "_Rim").
struct MaterialLook {
    float glossiness = 0.3f;
    float specular = 0.2f;
    float rim = 0.25f;
};

namespace ArtPalette {

// Candy toy hues, warm to cool: pink, orange, yellow, mint, sky, lilac.
inline const std::array<Color, 6>& candy() {
    static const std::array<Color, 6> colours = {
        Color::fromHex(0xff5d8f), Color::fromHex(0xff9f43), Color::fromHex(0xffd93d),
        Color::fromHex(0x4cd991), Color::fromHex(0x4fb3ff), Color::fromHex(0xa77bff),
    };
    return colours;
}

inline const Color woodLight = Color::fromHex(0xc98f5a);
inline const Color woodDark = Color::fromHex(0x8a5a34);
inline const Color metal = Color::fromHex(0xb8bfc9);
inline const Color chalk = Color::fromHex(0xf4f1ea);
inline const Color slate = Color::fromHex(0x3d4a4f);
inline const Color paper = Color::fromHex(0xfbf6ec);
inline const Color soapPink = Color::fromHex(0xf7d6e0);
inline const Color soapMint = Color::fromHex(0xcfeee4);

inline constexpr MaterialLook silicone{0.30f, 0.20f, 0.25f};
inline constexpr MaterialLook wood{0.15f, 0.05f, 0.10f};
inline constexpr MaterialLook brushedMetal{0.75f, 0.60f, 0.30f};
inline constexpr MaterialLook softTouchPlastic{0.18f, 0.10f, 0.22f};
inline constexpr MaterialLook chalkLook{0.0f, 0.0f, 0.05f};
inline constexpr MaterialLook paperLook{0.05f, 0.02f, 0.05f};
inline constexpr MaterialLook soap{0.45f, 0.30f, 0.40f};

} // namespace ArtPalette

} // namespace cb
