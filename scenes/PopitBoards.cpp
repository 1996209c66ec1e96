#include "scenes/PopitBoards.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "toys/pop/Popit2D.h"

namespace cb {

using cb::Color;
using cb::Vec2;
using cb::Vec3;

namespace {

constexpr int kSpritePixels = 128;
constexpr float kSlabDepth = 0.45f;
constexpr int kDimpleOrder = 1;
constexpr int kBubbleOrder = 2;

const std::vector<Color>& rainbow() {
    static const std::vector<Color> colours = {
        Color::fromHex(0xff5d8f), Color::fromHex(0xff9f43), Color::fromHex(0xffd93d),
        Color::fromHex(0x4cd991), Color::fromHex(0x4fb3ff), Color::fromHex(0xa77bff),
    };
    return colours;
}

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

PopitBoardDesign rainbowSquare() {
    PopitBoardDesign d;
    d.name = "RainbowSquare";
    d.bubbles = squareGrid(6, 6, 1.0f);
    d.outline = cb::Outline::roundedRect(Vec2(6.7f), 0.9f, 8);
    d.palette = rainbow();
    d.slab = Color::fromHex(0xe6dcff);
    return d;
}

PopitBoardDesign heart() {
    PopitBoardDesign d;
    d.name = "Heart";
    d.outline = scaled(cb::Outline::heart(1.0f, 64), 7.6f, Vec2(0, 0.3f));
    d.bubbles = fillOutline(d.outline, 0.96f, 0.48f);
    d.bubbleDiameter = 0.86f;
    d.palette = {Color::fromHex(0xff3d6e), Color::fromHex(0xff4f81), Color::fromHex(0xff6b8e),
                 Color::fromHex(0xff86a2), Color::fromHex(0xff6b8e), Color::fromHex(0xff4f81)};
    d.slab = Color::fromHex(0xffc2d4);
    return d;
}

PopitBoardDesign hexagon() {
    PopitBoardDesign d;
    d.name = "Honeycomb";
    d.bubbles = honeycomb(3, 1.0f);
    std::vector<Vec2> corners;
    for (int k = 0; k < 6; ++k) {
        const float a = cb::kDegToRad * (30.0f + 60.0f * float(k));
        corners.push_back(Vec2(std::cos(a), std::sin(a)) * 4.05f);
    }
    d.outline = corners;
    d.palette = {Color::fromHex(0x4fb3ff), Color::fromHex(0x43c6e8), Color::fromHex(0x4cd9b0),
                 Color::fromHex(0x7be07b), Color::fromHex(0xffd93d), Color::fromHex(0xff9f43),
                 Color::fromHex(0xff5d8f)};
    d.slab = Color::fromHex(0xfff0c2);
    return d;
}

// Bubble colour by row, rows counted from the top.
Color rowColour(const PopitBoardDesign& design, float y) {
    std::vector<float> rowsAbove;
    for (Vec2 b : design.bubbles)
        if (b.y > y + 1e-3f && std::none_of(rowsAbove.begin(), rowsAbove.end(), [&](float r) { return std::abs(r - b.y) < 1e-3f; }))
            rowsAbove.push_back(b.y);
    return design.palette[rowsAbove.size() % design.palette.size()];
}

struct BubbleSprites {
    cb::SpritePtr bubble;
    cb::SpritePtr dimple;
};

BubbleSprites spritesFor(Color colour, float diameter) {
    static std::map<std::tuple<float, float, float, float>, BubbleSprites> cache;
    const auto key = std::make_tuple(colour.r, colour.g, colour.b, diameter);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const float ppu = float(kSpritePixels) / diameter;
    BubbleSprites s{std::make_shared<cb::Sprite>(cb::SpriteKit::bubble(kSpritePixels, colour, ppu)),
                    std::make_shared<cb::Sprite>(cb::SpriteKit::dimple(kSpritePixels, colour, ppu))};
    return cache.emplace(key, s).first->second;
}

void addSlab(cb::World& world, const PopitBoardDesign& design, cb::Transform& board) {
    auto& slab = world.createObject("Slab", &board);
    slab.transform().setLocalPosition({0, 0, kSlabDepth * 0.5f + 0.02f});
    slab.transform().setLocalEulerAngles({-90, 0, 0}); // the kit's front (+y) towards the camera (-z)
    slab.addComponent<cb::MeshFilter>().sharedMesh = cb::MeshKit::extrusion(design.outline, kSlabDepth, 35.0f);
    auto material = std::make_shared<cb::Material>("Silicone");
    material->setColor(design.slab);
    material->setFloat("_Glossiness", 0.35f);
    material->setFloat("_Specular", 0.25f);
    material->setFloat("_Rim", 0.25f);
    slab.addComponent<cb::MeshRenderer>().setSharedMaterial(material);
}

void addSprite(cb::GameObject& obj, cb::SpritePtr sprite, int order) {
    auto& renderer = obj.addComponent<cb::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
}

} // namespace

std::vector<PopitBoardDesign> popitBoardDesigns() { return {rainbowSquare(), heart(), hexagon()}; }

cb::GameObject& buildPopitBoard(cb::World& world, const PopitBoardDesign& design, cb::Transform* parent) {
    auto& board = world.createObject(design.name, parent);
    board.setActive(false);
    addSlab(world, design, board.transform());
    auto& dimples = world.createObject("Dimples", &board.transform());
    auto& popits = world.createObject("Popits", &board.transform());
    for (size_t i = 0; i < design.bubbles.size(); ++i) {
        const Vec2 at = design.bubbles[i];
        const BubbleSprites sprites = spritesFor(rowColour(design, at.y), design.bubbleDiameter);
        auto& dimple = world.createObject("Dimple", &dimples.transform());
        dimple.transform().setLocalPosition({at, 0.01f});
        addSprite(dimple, sprites.dimple, kDimpleOrder);

        auto& bubble = world.createObject("Bubble" + std::to_string(i + 1), &popits.transform());
        bubble.setTag("obj");
        bubble.transform().setLocalPosition({at, 0});
        addSprite(bubble, sprites.bubble, kBubbleOrder);
        bubble.addComponent<cb::BoxCollider2D>().setSize(Vec2(design.bubbleDiameter * 0.92f));
    }
    board.addComponent<Popit2D>().PopitsParent = popits.transform();
    return board;
}

} // namespace cb
