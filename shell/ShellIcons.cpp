/*
 * Paints each icon from simple shapes in a unit square whose y axis points up, and turns the
 * result into a sprite. Each public function holds its sprite in a function-local static: the
 * first call draws it through draw(), and later calls return the same shared sprite. Shapes are
 * painted in order, and erasing removes what is already there, so cut-outs have to follow the
 * shapes they cut.
 */
#include "shell/ShellIcons.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "shell/IconPainter.h"

namespace ShellIcons {

namespace {

using cb::Vec2;

constexpr int kIconPixels = 128;
constexpr float kStroke = 0.075f;

// The painter lives for one icon only, so a shape function may end with erasing still switched on
// without affecting the next icon.
cb::SpritePtr draw(const std::string& name, const std::function<void(IconPainter&)>& shapes) {
    IconPainter painter(kIconPixels);
    shapes(painter);
    return std::make_shared<const cb::Sprite>(painter.toSprite(name));
}

// A slash from the top-left to the bottom-right corner, with a clear gap around it so it
// reads over the icon beneath.
void strikeThrough(IconPainter& p) {
    p.setErasing(true);
    // The erased band is 0.075 * 2.4 = 0.18 wide and the slash drawn over it 0.075, which leaves a
    // gap of about 0.05 on either side.
    p.line(Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f), kStroke * 2.4f);
    p.setErasing(false);
    p.line(Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f), kStroke);
}

void speakerBody(IconPainter& p) {
    p.roundedRect(Vec2(0.14f, 0.38f), Vec2(0.32f, 0.62f), 0.03f);
    // The cone starts at x 0.28, inside the box that ends at 0.32, so the overlap hides the box's
    // rounded right corners.
    const std::array<Vec2, 4> cone{Vec2(0.28f, 0.38f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f), Vec2(0.28f, 0.62f)};
    p.polygon(cone);
}

void phone(IconPainter& p) {
    p.roundedRect(Vec2(0.35f, 0.18f), Vec2(0.65f, 0.82f), 0.07f);
    p.setErasing(true);
    // Cuts the screen out of the body. Erasing must be off again before the dot, which sits below
    // the screen at y 0.24.
    p.roundedRect(Vec2(0.41f, 0.3f), Vec2(0.59f, 0.72f), 0.02f);
    p.setErasing(false);
    p.circle(Vec2(0.5f, 0.24f), 0.025f);
    // Mirrors the shaking lines about x 0.5: the inner pair lands at 0.25 and 0.75, the shorter
    // outer pair at 0.14 and 0.86.
    for (float side : {-1.0f, 1.0f}) {
        p.line(Vec2(0.5f + side * 0.25f, 0.36f), Vec2(0.5f + side * 0.25f, 0.64f), kStroke * 0.8f);
        p.line(Vec2(0.5f + side * 0.36f, 0.42f), Vec2(0.5f + side * 0.36f, 0.58f), kStroke * 0.8f);
    }
}

void beamedNotes(IconPainter& p) {
    p.ellipse(Vec2(0.33f, 0.28f), Vec2(0.11f, 0.08f), 20.0f);
    p.ellipse(Vec2(0.69f, 0.36f), Vec2(0.11f, 0.08f), 20.0f);
    p.line(Vec2(0.42f, 0.31f), Vec2(0.42f, 0.74f), kStroke * 0.8f);
    p.line(Vec2(0.78f, 0.39f), Vec2(0.78f, 0.82f), kStroke * 0.8f);
    // The beam rises by 0.08 from left to right, as the second note sits 0.08 higher than the
    // first. Both stems end inside it, so no stem end sticks out.
    const std::array<Vec2, 4> beam{Vec2(0.39f, 0.68f), Vec2(0.81f, 0.76f), Vec2(0.81f, 0.88f), Vec2(0.39f, 0.8f)};
    p.polygon(beam);
}

} // namespace

cb::SpritePtr gear() {
    static const cb::SpritePtr sprite = draw("gear", [](IconPainter& p) {
        constexpr int teeth = 8;
        for (int i = 0; i < teeth; ++i) {
            // Eight teeth stand 45 degrees apart. Each starts at radius 0.24, inside the disc of
            // radius 0.3 drawn next, so no seam shows; the hole is cut last, through everything.
            const float angle = float(i) * 360.0f / teeth * cb::kDegToRad;
            const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
            const Vec2 c(0.5f);
            const std::array<Vec2, 4> tooth{c + along * 0.24f - across * 0.08f, c + along * 0.42f - across * 0.06f,
                                            c + along * 0.42f + across * 0.06f, c + along * 0.24f + across * 0.08f};
            p.polygon(tooth);
        }
        p.circle(Vec2(0.5f), 0.3f);
        p.setErasing(true);
        p.circle(Vec2(0.5f), 0.12f);
    });
    return sprite;
}

cb::SpritePtr star() {
    static const cb::SpritePtr sprite = draw("star", [](IconPainter& p) {
        // A pentagon and a triangle on each of its sides: every piece convex.
        const Vec2 centre(0.5f, 0.47f);
        Vec2 inner[5], outer[5];
        for (int k = 0; k < 5; ++k) {
            // Outer points start straight up and go round in steps of 72 degrees, with the inner
            // ones halfway between: k = 0 gives 90 and 126 degrees.
            const float up = cb::kDegToRad * (90.0f + 72.0f * float(k));
            const float between = up + cb::kDegToRad * 36.0f;
            outer[k] = centre + 0.46f * Vec2(std::cos(up), std::sin(up));
            inner[k] = centre + 0.19f * Vec2(std::cos(between), std::sin(between));
        }
        p.polygon(inner);
        for (int k = 0; k < 5; ++k) {
            // (k + 4) % 5 is the previous inner point with wrap-around: for k = 0 it is inner[4],
            // at 54 degrees, which flanks the top point together with inner[0] at 126.
            const Vec2 point[3] = {inner[(k + 4) % 5], outer[k], inner[k]};
            p.polygon(point);
        }
    });
    return sprite;
}

cb::SpritePtr cross() {
    static const cb::SpritePtr sprite = draw("cross", [](IconPainter& p) {
        p.line(Vec2(0.27f), Vec2(0.73f), kStroke * 1.4f);
        p.line(Vec2(0.27f, 0.73f), Vec2(0.73f, 0.27f), kStroke * 1.4f);
    });
    return sprite;
}

cb::SpritePtr speaker() {
    static const cb::SpritePtr sprite = draw("speaker", [](IconPainter& p) {
        speakerBody(p);
        // Both waves are centred on the cone's wide end at x 0.5 and span 90 degrees to the right.
        p.arc(Vec2(0.5f, 0.5f), 0.13f, -45.0f, 45.0f, kStroke);
        p.arc(Vec2(0.5f, 0.5f), 0.27f, -45.0f, 45.0f, kStroke);
    });
    return sprite;
}

cb::SpritePtr speakerOff() {
    static const cb::SpritePtr sprite = draw("speakerOff", [](IconPainter& p) {
        speakerBody(p);
        p.line(Vec2(0.62f, 0.41f), Vec2(0.8f, 0.59f), kStroke);
        p.line(Vec2(0.62f, 0.59f), Vec2(0.8f, 0.41f), kStroke);
    });
    return sprite;
}

cb::SpritePtr vibration() {
    static const cb::SpritePtr sprite = draw("vibration", phone);
    return sprite;
}

cb::SpritePtr vibrationOff() {
    static const cb::SpritePtr sprite = draw("vibrationOff", [](IconPainter& p) {
        phone(p);
        // Has to come after the phone, since its erasing pass cuts only what is already painted.
        strikeThrough(p);
    });
    return sprite;
}

cb::SpritePtr note() {
    static const cb::SpritePtr sprite = draw("note", beamedNotes);
    return sprite;
}

cb::SpritePtr noteOff() {
    static const cb::SpritePtr sprite = draw("noteOff", [](IconPainter& p) {
        beamedNotes(p);
        strikeThrough(p);
    });
    return sprite;
}

cb::SpritePtr home() {
    static const cb::SpritePtr sprite = draw("home", [](IconPainter& p) {
        const std::array<Vec2, 3> roof{Vec2(0.5f, 0.84f), Vec2(0.13f, 0.5f), Vec2(0.87f, 0.5f)};
        p.polygon(roof);
        // The walls reach up to 0.56, past the roof's base at 0.5, so the two parts join.
        p.roundedRect(Vec2(0.24f, 0.16f), Vec2(0.76f, 0.56f), 0.03f);
        p.setErasing(true);
        // The door starts at y 0.1, below the walls' bottom edge at 0.16, so the opening runs out
        // through the base and its lower rounded corners do not show.
        p.roundedRect(Vec2(0.43f, 0.1f), Vec2(0.57f, 0.38f), 0.02f);
    });
    return sprite;
}

cb::SpritePtr moreGames() {
    static const cb::SpritePtr sprite = draw("moreGames", [](IconPainter& p) {
        // Tiles of 0.28 at 0.18 and 0.54 leave a gap of 0.08 between them and a margin of 0.18 all
        // round.
        for (float x : {0.18f, 0.54f})
            for (float y : {0.18f, 0.54f}) p.roundedRect(Vec2(x, y), Vec2(x + 0.28f, y + 0.28f), 0.07f);
    });
    return sprite;
}

cb::SpritePtr sliders() {
    static const cb::SpritePtr sprite = draw("sliders", [](IconPainter& p) {
        const float knobs[] = {0.62f, 0.36f, 0.54f};
        for (int i = 0; i < 3; ++i) {
            // Tracks run from bottom to top at 0.26, 0.5 and 0.74.
            const float y = 0.26f + 0.24f * float(i);
            p.line(Vec2(0.18f, y), Vec2(0.82f, y), kStroke * 0.8f);
            p.circle(Vec2(knobs[i], y), 0.085f);
        }
    });
    return sprite;
}

} // namespace ShellIcons
