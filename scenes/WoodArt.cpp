/*
 * Paints the wooden tile and tray as sprites, layer over layer from the contact shadow up, and
 * places a tray in the world. Each picture is looked up in ArtCache under a name that lists its
 * inputs, and painted when the cache calls for it. An input that changes the picture must
 * therefore be part of the name, or two different pictures would share one entry. The sprites are
 * returned by value, so a caller can change its copy's fields without touching the cached sprite.
 */
#include "scenes/WoodArt.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"
#include "assets/art/TextStamp.h"
#include "platform/engine.h"

namespace cb {

namespace {

const Color kMapleLight = Color::fromHex(0xf2d3a0);
const Color kMapleDeep = Color::fromHex(0xd9a766);
// The low alpha lets the wood's gradient show through, and crossing lines deepen a little.
const Color kGrain = Color(0.55f, 0.33f, 0.14f, 0.10f);
const Color kEngraving = Color::fromHex(0x6b3f1d);
const Color kWalnutLight = Color::fromHex(0x8a5a36);
const Color kWalnutDeep = Color::fromHex(0x5b3520);

// Scales the colour but not the alpha; nothing is clamped, so k above 1 can leave the 0..1 range.
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Long, faint rings of grain across a board: thin stretched ellipses, slightly wavy.
void paintGrain(ImagePainter& painter, Rect area, int seed, Color grain, int lines) {
    for (int i = 0; i < lines; ++i) {
        // Lines sit in the middle of equal bands: with 11 of them the first is at about 4.5% of
        // the height and the last at 95.5%.
        const float t = (float(i) + 0.5f) / float(lines);
        // A sine of seed and line number stands in for chance, within -0.35..0.35, so the same
        // seed repeats the same grain.
        const float wobble = std::sin(float(seed * 7 + i * 3)) * 0.35f;
        const Vec2 centre{area.x + area.width * (0.5f + 0.15f * wobble), area.y + area.height * t};
        // The half length stays longer than the way from the shifted centre to the farther side,
        // so a line's ends fall outside the area. The added 0.6 pixel keeps lines from vanishing
        // on small boards.
        const Vec2 radii{area.width * (0.55f + 0.2f * std::abs(wobble)), area.height * 0.012f + 0.6f};
        // Atop trims the overhang to what is already painted.
        painter.ellipse(centre, radii, 4.0f * wobble, Paint::solid(grain), 1.5f, BlendMode::Atop);
    }
}

} // namespace

Sprite woodTileSprite(int size, std::string_view label, const FontAtlas& font, int seed, float pixelsPerUnit) {
    // The font enters the key by its address, so two atlas objects get separate pictures even when
    // their letters look alike.
    return *ArtCache::sprite("Wood Tile " + std::string(label) + " " + std::to_string(reinterpret_cast<uintptr_t>(&font)) + recipeName("", {float(size), float(seed), pixelsPerUnit}), [&] {
        const auto paint = [&] {
            const float s = float(size);
            const float margin = s * 0.06f;
            // The larger gap below leaves room for the side edge and the shadow: at size 100 the
            // margin is 6, and the face runs from y 9.6 to 94.
            const Rect face{margin, margin * 1.6f, s - 2 * margin, s - 2.6f * margin};
            const float corner = s * 0.12f;
            ImagePainter painter(size, size);
            // Contact shadow, the tile's dark side edge, then its face.
            painter.roundedRect({face.x, face.y - margin * 0.9f, face.width, face.height}, corner,
                                Paint::solid(Color(0.2f, 0.1f, 0.03f, 0.35f)), margin * 0.9f);
            // The same shape, 0.45 margin lower; only the strip the face leaves uncovered is seen
            // as the tile's thickness.
            painter.roundedRect({face.x, face.y - margin * 0.45f, face.width, face.height}, corner, Paint::solid(shade(kMapleDeep, 0.8f)));
            painter.roundedRect(face, corner, Paint::linear({0, face.y + face.height}, {0, face.y}, kMapleLight, kMapleDeep));
            // Grain goes on before the bevel and sheen, so the light lies over the wood's lines.
            paintGrain(painter, face, seed, kGrain, 11);
            // Bevel: a lit upper edge, a shaded lower one, a soft sheen across the top.
            painter.roundedRect({face.x, face.y + face.height - margin * 0.8f, face.width, margin * 0.8f}, corner * 0.6f,
                                Paint::solid(Color(1, 0.97f, 0.9f, 0.45f)), margin * 0.6f, BlendMode::Atop);
            painter.roundedRect({face.x, face.y, face.width, margin * 0.7f}, corner * 0.6f,
                                Paint::solid(Color(0.45f, 0.25f, 0.08f, 0.25f)), margin * 0.6f, BlendMode::Atop);
            painter.ellipse(face.center() + Vec2(-s * 0.12f, s * 0.26f), {s * 0.3f, s * 0.07f}, 8.0f,
                            Paint::solid(Color(1, 1, 1, 0.16f)), s * 0.05f, BlendMode::Atop);
            std::shared_ptr<Image> image = painter.toImage();
            // Engraved: a light lower lip under the dark cut.
            const float letters = s * 0.5f;
            // The pale copy must be stamped first: at size 100 it sits 1.6 pixels below the dark
            // one, which then covers all but its lower edge.
            stampText(*image, font, label, face.center() + Vec2(0, -s * 0.012f), letters, Color(1, 0.95f, 0.85f, 0.55f));
            stampText(*image, font, label, face.center() + Vec2(0, s * 0.004f), letters, Color(kEngraving.r, kEngraving.g, kEngraving.b, 0.92f));
            Sprite sprite;
            sprite.name = "Wood Tile " + std::string(label);
            sprite.image = std::move(image);
            sprite.pixelsPerUnit = pixelsPerUnit;
            return sprite;
        };
        return std::make_shared<const Sprite>(paint());
    });
}

// Here size and rim are in pixels; pixelsPerUnit only sets how large the sprite appears in the
// world.
Sprite woodTraySprite(IVec2 size, float rim, float pixelsPerUnit) {
    return *ArtCache::sprite(recipeName("Wood Tray", {float(size.x), float(size.y), rim, pixelsPerUnit}), [&] {
        const auto paint = [&] {
            const Vec2 s(size);
            const float corner = rim * 1.2f;
            ImagePainter painter(size.x, size.y);
            painter.roundedRect({rim * 0.2f, 0, s.x - rim * 0.4f, s.y - rim * 0.3f}, corner, Paint::solid(Color(0.15f, 0.08f, 0.03f, 0.4f)),
                                rim * 0.5f);
            // The frame starts a quarter rim in from the sides and the floor a whole rim, leaving
            // three quarters of a rim of walnut in view there.
            const Rect frame{rim * 0.25f, rim * 0.35f, s.x - rim * 0.5f, s.y - rim * 0.6f};
            painter.roundedRect(frame, corner, Paint::linear({0, s.y}, {0, 0}, kWalnutLight, kWalnutDeep));
            paintGrain(painter, frame, 3, Color(0.2f, 0.1f, 0.04f, 0.16f), 18);
            const Rect floor{rim, rim, s.x - 2 * rim, s.y - 2 * rim};
            // Darker at the top and lighter below, the reverse of the frame, which makes the floor
            // read as sunken.
            painter.roundedRect(floor, corner * 0.5f, Paint::linear({0, floor.y + floor.height}, {0, floor.y}, shade(kWalnutDeep, 0.8f), kWalnutDeep));
            // The recess: shadow under the upper lip of the frame.
            painter.roundedRect({floor.x, floor.y + floor.height - rim * 0.3f, floor.width, rim * 0.3f}, rim * 0.15f,
                                Paint::solid(Color(0, 0, 0, 0.25f)), rim * 0.25f, BlendMode::Atop);
            Sprite sprite;
            sprite.name = "Wood Tray";
            sprite.image = painter.toImage();
            sprite.pixelsPerUnit = pixelsPerUnit;
            return sprite;
        };
        return std::make_shared<const Sprite>(paint());
    });
}

GameObject& addWoodTray(World& world, float width, float rim) {
    constexpr float kPixelsPerUnit = 90.0f;
    GameObject& tray = world.createObject("Wood Tray");
    // Slightly behind the plane z = 0 for a camera looking along +z, so pieces lying on that plane
    // are in front of the tray.
    tray.transform().setPosition({0, 0, 0.2f});
    // The tray is square. A width of 5 units gives 450 pixels, and a part of a pixel is cut off,
    // so the sprite can be a trace narrower than asked.
    const int pixels = int(width * kPixelsPerUnit);
    tray.addComponent<SpriteRenderer>().sprite =
        std::make_shared<const Sprite>(woodTraySprite({pixels, pixels}, rim * kPixelsPerUnit * 0.8f, kPixelsPerUnit));
    return tray;
}

} // namespace cb
