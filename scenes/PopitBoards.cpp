#include "scenes/PopitBoards.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "scenes/PaintWhenShown.h"
#include "scenes/PopToyParts.h"
#include "toys/pop/Popit2D.h"
#include "toys/pop/PopitPressFeel.h"

namespace cb {

using cb::Color;
using cb::Vec2;
using cb::Vec3;

namespace {

constexpr int kSpritePixels = 128;
constexpr int kFlipBookFrames = 6; // raised, four steps of the press, popped
constexpr float kSheetDepth = 0.1f;
constexpr float kRimWidth = 0.32f;             // from the outline in to the floor
const Vec2 kWallOffset(0.10f, -0.17f);         // the side wall seen below the sheet's top, away from the light
const Vec2 kFloorLightOffset(0.05f, -0.07f);   // the recess's shaded upper-left wall shows past the floor
constexpr int kDimpleOrder = 1;
constexpr int kDomeOrder = 2;
constexpr int kPuffOrder = 3;

std::vector<Vec2> squareGrid(int columns, int rows, float spacing) {
    std::vector<Vec2> points;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.push_back({(float(c) - float(columns - 1) * 0.5f) * spacing, (float(rows - 1) * 0.5f - float(r)) * spacing});
    return points;
}

// Axial hexagon of `rings` rings around a centre bubble: 1 + 3 r (r + 1) bubbles.
std::vector<Vec2> honeycomb(int rings, float spacing) {
    std::vector<Vec2> points;
    for (int q = -rings; q <= rings; ++q)
        for (int r = std::max(-rings, -q - rings); r <= std::min(rings, -q + rings); ++r)
            points.push_back({spacing * (float(q) + float(r) * 0.5f), -spacing * float(r) * std::sqrt(3.0f) * 0.5f});
    return points;
}

bool inside(const std::vector<Vec2>& polygon, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float distanceToOutline(const std::vector<Vec2>& polygon, Vec2 p) {
    float best = 1e9f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[j], ab = polygon[i] - a;
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
}

// Hex-packed bubbles that fit inside an outline with a margin.
std::vector<Vec2> fillOutline(const std::vector<Vec2>& outline, float spacing, float margin) {
    std::vector<Vec2> points;
    const float rowHeight = spacing * std::sqrt(3.0f) * 0.5f;
    for (int row = -12; row <= 12; ++row)
        for (int col = -12; col <= 12; ++col) {
            const Vec2 p{(float(col) + (row % 2 != 0 ? 0.5f : 0.0f)) * spacing, float(row) * rowHeight};
            if (inside(outline, p) && distanceToOutline(outline, p) >= margin) points.push_back(p);
        }
    return points;
}

std::vector<Vec2> scaled(std::vector<Vec2> points, float factor, Vec2 offset = Vec2(0)) {
    for (Vec2& p : points) p = p * factor + offset;
    return points;
}

// The outline shrunk towards `centre` so that its widest span loses 2 * inset.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float inset, Vec2 centre = Vec2(0)) {
    float half = 0.0f;
    for (Vec2 p : outline) half = std::max(half, std::abs(p.x - centre.x));
    const float factor = (half - inset) / half;
    std::vector<Vec2> out;
    for (Vec2 p : outline) out.push_back(centre + (p - centre) * factor);
    return out;
}

PopitBoardDesign rainbowSquare() {
    PopitBoardDesign d;
    d.name = "RainbowSquare";
    d.bubbles = squareGrid(6, 6, 1.0f);
    d.outline = cb::Outline::roundedRect(Vec2(6.9f), 0.95f, 8);
    d.floor = cb::Outline::roundedRect(Vec2(6.9f - 2 * kRimWidth), 0.95f - kRimWidth * 0.5f, 8);
    d.palette = {Color::fromHex(0xff6b9a), Color::fromHex(0xffa155), Color::fromHex(0xffd84d),
                 Color::fromHex(0x5fd69a), Color::fromHex(0x5bb5f5), Color::fromHex(0xa98bf5)};
    return d;
}

PopitBoardDesign heart() {
    PopitBoardDesign d;
    d.name = "Heart";
    d.outline = scaled(cb::Outline::heart(1.0f, 64), 7.4f, Vec2(0, 0.3f));
    d.floor = inset(d.outline, kRimWidth, Vec2(0, 0.1f));
    d.bubbles = fillOutline(d.outline, 0.96f, 0.56f);
    d.bubbleDiameter = 0.78f; // hex-packed: a box collider this wide stays off its neighbours' domes
    d.palette = {Color::fromHex(0xff7aa2)};
    return d;
}

// A flat-topped tray around a flat-topped cluster: their corners point the same way.
std::vector<Vec2> hexagonOutline(float radius) {
    std::vector<Vec2> corners;
    for (int k = 0; k < 6; ++k) {
        const float a = cb::kDegToRad * (60.0f * float(k));
        corners.push_back(Vec2(std::cos(a), std::sin(a)) * radius);
    }
    return corners;
}

PopitBoardDesign hexagon() {
    PopitBoardDesign d;
    d.name = "Honeycomb";
    d.bubbles = honeycomb(3, 0.92f);
    d.outline = hexagonOutline(3.75f);
    d.floor = hexagonOutline(3.75f - kRimWidth / std::cos(cb::kDegToRad * 30.0f));
    d.bubbleDiameter = 0.77f; // hex-packed, as the heart
    d.palette = {Color::fromHex(0xffc247)};
    return d;
}

Color lighter(Color c, float t) { return lerp(c, Color(1, 1, 1, 1), t); }
// Towards the colour's own square: deeper, never muddy grey (as the sprite kit shades).
Color deeper(Color c, float t) { return lerp(c, Color(c.r * c.r * 0.85f, c.g * c.g * 0.85f, c.b * c.b * 0.85f, 1), t); }

// Row of each bubble, counted from the top.
std::vector<int> rowsOf(const std::vector<Vec2>& bubbles) {
    std::vector<float> heights;
    for (Vec2 b : bubbles)
        if (std::none_of(heights.begin(), heights.end(), [&](float h) { return std::abs(h - b.y) < 1e-3f; }))
            heights.push_back(b.y);
    std::sort(heights.begin(), heights.end(), std::greater<>());
    std::vector<int> rows;
    for (Vec2 b : bubbles)
        rows.push_back(int(std::find_if(heights.begin(), heights.end(), [&](float h) { return std::abs(h - b.y) < 1e-3f; }) -
                           heights.begin()));
    return rows;
}

// The part of a convex polygon between the heights `low` and `high`.
std::vector<Vec2> band(const std::vector<Vec2>& convex, float low, float high) {
    auto clip = [](const std::vector<Vec2>& in, auto keep, auto cross) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < in.size(); ++i) {
            const Vec2 a = in[i], b = in[(i + 1) % in.size()];
            if (keep(a)) out.push_back(a);
            if (keep(a) != keep(b)) out.push_back(cross(a, b));
        }
        return out;
    };
    auto at = [](float y) { return [y](Vec2 a, Vec2 b) { return a + (b - a) * ((y - a.y) / (b.y - a.y)); }; };
    const std::vector<Vec2> below = clip(convex, [high](Vec2 p) { return p.y <= high; }, at(high));
    return clip(below, [low](Vec2 p) { return p.y >= low; }, at(low));
}

// One colour band of the sheet per palette entry: the rows' colours, their edges halfway
// between rows; a single hue is one band.
struct SheetBand {
    float low, high;
    Color colour;
};

std::vector<SheetBand> sheetBands(const PopitBoardDesign& design) {
    if (design.palette.size() < 2) return {{-1e3f, 1e3f, design.palette.empty() ? Color(1, 1, 1, 1) : design.palette[0]}};
    std::vector<float> heights;
    for (Vec2 b : design.bubbles) heights.push_back(b.y);
    std::sort(heights.begin(), heights.end(), std::greater<>());
    heights.erase(std::unique(heights.begin(), heights.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }),
                  heights.end());
    std::vector<SheetBand> bands;
    for (size_t r = 0; r < heights.size(); ++r) {
        const float high = r == 0 ? 1e3f : (heights[r - 1] + heights[r]) * 0.5f;
        const float low = r + 1 == heights.size() ? -1e3f : (heights[r] + heights[r + 1]) * 0.5f;
        bands.push_back({low, high, design.palette[r % design.palette.size()]});
    }
    return bands;
}

std::vector<Vec2> moved(std::vector<Vec2> points, Vec2 by) { return scaled(std::move(points), 1.0f, by); }

// One layer of the sheet: its outline cut into the colour bands, each a flat unlit mesh, so
// the sheet shows exactly the colours its domes are painted in.
void addSheetLayer(World& world, Transform& sheet, const std::string& name, const PopitBoardDesign& design,
                   const std::vector<Vec2>& outline, float depth, Color (*shade)(Color)) {
    for (const SheetBand& b : sheetBands(design)) {
        const std::vector<Vec2> piece = design.palette.size() < 2 ? outline : band(outline, b.low, b.high);
        if (piece.size() < 3) continue;
        auto material = std::make_shared<Material>(name, ShaderKind::Unlit);
        material->setColor(shade(b.colour));
        poptoy::addMesh(world, name, &sheet, MeshKit::extrusion(piece, kSheetDepth), material, {0, 0, depth},
                        poptoy::kFaceCamera);
    }
}

// Back to front: the side wall, the rim's top, the shaded wall of the recess, its floor.
void addSheet(World& world, const PopitBoardDesign& design, Transform& board) {
    Transform& sheet = world.createObject("Sheet", &board).transform();
    addSheetLayer(world, sheet, "Wall", design, moved(design.outline, kWallOffset), 0.8f, [](Color c) { return deeper(c, 0.55f); });
    addSheetLayer(world, sheet, "Rim", design, design.outline, 0.6f, [](Color c) { return lighter(c, 0.22f); });
    addSheetLayer(world, sheet, "Recess", design, design.floor, 0.4f, [](Color c) { return deeper(c, 0.30f); });
    addSheetLayer(world, sheet, "Floor", design, inset(moved(design.floor, kFloorLightOffset), 0.04f, kFloorLightOffset),
                  0.2f, [](Color c) { return c; });
}

// Per colour, the dome's press from raised to popped; painted once per process.
const std::vector<SpritePtr>& flipBook(Color colour, float diameter) {
    static std::map<std::tuple<float, float, float, float>, std::vector<SpritePtr>> cache;
    std::vector<SpritePtr>& book = cache[std::make_tuple(colour.r, colour.g, colour.b, diameter)];
    if (book.empty())
        for (int f = 0; f < kFlipBookFrames; ++f)
            book.push_back(std::make_shared<Sprite>(SpriteKit::siliconeDome(
                kSpritePixels, colour, float(f) / float(kFlipBookFrames - 1), float(kSpritePixels) / diameter)));
    return book;
}

// Its sprite comes when the board is first shown (paintBubbles).
SpriteRenderer& addSprite(GameObject& obj, int order) {
    auto& renderer = obj.addComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    return renderer;
}

// The flip-books of the board's colours, and every bubble's raised dome and hollow from its own.
void paintBubbles(PopitPressFeel& feel, const std::vector<SheetBand>& bands, float diameter) {
    for (const SheetBand& b : bands) feel.flipBooks.push_back(flipBook(b.colour, diameter));
    for (PopitPressFeel::Piece& piece : feel.pieces) {
        if (piece.flipBook < 0 || size_t(piece.flipBook) >= feel.flipBooks.size() || !piece.dome || !piece.dimple)
            continue; // PopitPressFeel reports it when it starts
        const std::vector<SpritePtr>& book = feel.flipBooks[size_t(piece.flipBook)];
        piece.dome->sprite = book.front();
        piece.dimple->sprite = book.back();
    }
}

// A few specks of silicone dust where a bubble pops, gone in a third of a second.
ParticleSystem& addPuff(World& world, Transform& board) {
    auto& puff = world.createObject("Puff", &board).addComponent<ParticleSystem>();
    puff.playOnAwake = false;
    puff.looping = false;
    puff.simulationSpace = ParticleSystem::Space::World;
    puff.shape = ParticleSystem::Shape::Circle;
    puff.shapeRadius = 0.3f;
    puff.startLifetime = {0.16f, 0.26f};
    puff.startSpeed = {2.5f, 4.5f};
    puff.startSize = {0.05f, 0.10f};
    puff.drag = 5.0f;
    puff.startColor = Color(1, 1, 1, 0.85f);
    puff.colorOverLifetime = {{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 1, 1, 0)}};
    puff.endSizeScale = 0.4f;
    puff.maxParticles = 120;
    puff.sortingOrder = kPuffOrder;
    return puff;
}

} // namespace

std::vector<PopitBoardDesign> popitBoardDesigns() { return {rainbowSquare(), heart(), hexagon()}; }

Vec2 popitBoardsExtent() {
    Vec2 extent(0);
    for (const PopitBoardDesign& design : popitBoardDesigns())
        for (Vec2 p : design.outline) extent = glm::max(extent, glm::abs(p) + glm::abs(kWallOffset));
    return extent * 2.0f;
}

cb::GameObject& buildPopitBoard(cb::World& world, const PopitBoardDesign& design, cb::Transform* parent) {
    auto& board = world.createObject(design.name, parent);
    board.setActive(false);
    addSheet(world, design, board.transform());
    auto& dimples = world.createObject("Dimples", &board.transform());
    auto& popits = world.createObject("Popits", &board.transform());
    board.addComponent<Popit2D>().PopitsParent = popits.transform();
    auto& feel = board.addComponent<PopitPressFeel>(); // after Popit2D: a pop shows in its own frame
    const std::vector<int> rows = rowsOf(design.bubbles);
    for (size_t i = 0; i < design.bubbles.size(); ++i) {
        const Vec2 at = design.bubbles[i];
        const int book = design.palette.size() < 2 ? 0 : rows[i];
        auto& dimple = world.createObject("Dimple", &dimples.transform());
        dimple.transform().setLocalPosition({at, 0.01f});
        SpriteRenderer& hollow = addSprite(dimple, kDimpleOrder);

        auto& bubble = world.createObject("Bubble" + std::to_string(i + 1), &popits.transform());
        bubble.setTag("obj");
        bubble.transform().setLocalPosition({at, 0});
        bubble.addComponent<cb::BoxCollider2D>().setSize(Vec2(design.bubbleDiameter));
        auto& dome = world.createObject("Dome", &bubble.transform());
        SpriteRenderer& raised = addSprite(dome, kDomeOrder);
        feel.pieces.push_back({bubble, raised, hollow, book});
    }
    feel.puff = addPuff(world, board.transform());
    board.addComponent<PaintWhenShown>().paint = [&feel, bands = sheetBands(design), diameter = design.bubbleDiameter] {
        paintBubbles(feel, bands, diameter);
    };
    return board;
}

} // namespace cb
