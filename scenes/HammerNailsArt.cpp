/*
 * Makes the meshes, wood textures and particle templates of the hammer board, placing parts so
 * that the surfaces that matter land on known local coordinates. Wood is computed pixel by pixel
 * in grainAt from ring bands and hashed noise, stored by grainImage and put on a material by
 * woodGrain, which addPlank calls for its plank. The grain depends only on the seed and the
 * constants, so a given seed draws the same board each time.
 */
#include "scenes/HammerNailsArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "scenes/EffectBursts.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "scenes/ToyMaterials.h"

namespace cb::hammerart {

namespace {

constexpr int kGrainWidth = 512;
constexpr int kGrainHeight = 192;
const Color kWoodLight = Color::fromHex(0xe0b07a);
const Color kWoodDeep = Color::fromHex(0xa86f40);
const Color kLateWood = Color::fromHex(0x7d4d2a);
const Color kChip = Color::fromHex(0x5e3519);
constexpr Vec3 kAlongZ{90, 0, 0}; // a kit solid standing on y, laid along z

// Unsigned arithmetic wraps by definition, so the overflow is well defined and a cell gets the
// same value every time. The low 16 bits divided by 65535 give 0 to 1, both ends included.
float hashNoise(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

Color mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

// Growth rings cut lengthwise: bands across v that wander slowly along u, each a soft early
// wood fading into a thin dark late wood, with a fine fibre grain over all.
Color grainAt(int x, int y, int seed) {
    const float u = float(x) / float(kGrainWidth), v = float(y) / float(kGrainHeight);
    const float s = float(seed);
    // Rings bunch up and spread out across the board, and sweep into a slow arch along it.
    const float arch = 0.35f * std::sin(6.2832f * (0.5f * u + 0.17f * s)) * (0.6f + 0.4f * std::sin(3.1f * v + s));
    // This must stay weaker than the steady 8 rings across v. Its slope peaks at 0.08 * 8 * 6.2832
    // * 1.7, about 6.8, and the arch takes away at most about 0.4, so the ring count keeps rising;
    // at 0.1 the peak would be about 8.5 and bands would fold back on themselves.
    const float bunching = 0.08f * std::sin(6.2832f * (1.7f * v + 0.23f * s));
    const float rings = v * 8.0f + arch + bunching * 8.0f + 0.37f * s + 0.05f * std::sin(6.2832f * 3.3f * u);
    const float ring = rings - std::floor(rings);
    // Late wood starts at 0.74 of a ring: at 0.87 the clamp gives 0.5, the power about 0.38 and
    // the final blend about 23 % dark. The clamp has to come first, since a negative base raised
    // to 1.4 yields NaN.
    const float late = std::pow(std::clamp((ring - 0.74f) / 0.26f, 0.0f, 1.0f), 1.4f);
    // Integer division makes cells 23 texels long and 2 high, and 5 by 1 for the fibre below,
    // which draws the noise out along the board.
    const float streak = hashNoise(uint32_t(x / 23), uint32_t(y / 2) + uint32_t(seed) * 977u);
    const float fibre = hashNoise(uint32_t(x / 5), uint32_t(y) + uint32_t(seed) * 131u);
    const float base = 0.3f * ring + 0.12f * streak + 0.1f * fibre;
    return mix(mix(kWoodLight, kWoodDeep, base), kLateWood, 0.6f * late);
}

std::shared_ptr<const Image> grainImage(int seed) {
    auto image = std::make_shared<Image>(kGrainWidth, kGrainHeight);
    for (int y = 0; y < kGrainHeight; ++y)
        for (int x = 0; x < kGrainWidth; ++x) image->setPixel(x, y, grainAt(x, y, seed));
    return image;
}

} // namespace

MaterialPtr woodGrain(const std::string& name, int seed) {
    MaterialPtr material = lookMaterial(name, Color(1, 1, 1, 1), ArtPalette::wood);
    material->mainTexture = grainImage(seed);
    return material;
}

// The box is centred on its object, so it is lowered by half its height to bring the top to `at`:
// a plank 1.6 tall has its centre 0.8 below. The collider takes the same size with no offset, so
// it matches the mesh's outer bounds.
GameObject& addPlank(World& world, Transform& parent, const std::string& name, Vec3 size, Vec3 at, int seed) {
    GameObject& plank = poptoy::addMesh(world, name, &parent, MeshKit::roundedBox(size, 0.14f, 3), woodGrain(name, seed),
                                        at - Vec3(0, size.y * 0.5f, 0));
    plank.addComponent<BoxCollider>().setSize(size);
    return plank;
}

void addNailArt(World& world, Transform& nail, float shank) {
    const MaterialPtr steel = brushedMetal("Nail Steel", Color::fromHex(0x9aa2ae));
    poptoy::addMesh(world, "Nail Head", &nail, MeshKit::cylinder(0.3f, 0.12f, 28), steel, Vec3(0, 0.06f, 0));
    poptoy::addMesh(world, "Nail Crown", &nail, MeshKit::dome(0.27f, 0.05f, 28, 4),
                    brushedMetal("Nail Crown", Color::fromHex(0xb4bcc7)), Vec3(0, 0.12f, 0));
    poptoy::addMesh(world, "Nail Shank", &nail, MeshKit::cylinder(0.085f, shank, 14), steel, Vec3(0, -shank * 0.5f, 0));
}

GameObject& addHammerArt(World& world, Transform& frame, const HammerSize& size) {
    const float reach = size.reach;
    const MaterialPtr hickory = lookMaterial("Hammer Handle", Color::fromHex(0xd9a766), ArtPalette::wood);
    const MaterialPtr rubber = softTouchPlastic("Hammer Grip", Color::fromHex(0xe8505b));
    poptoy::addMesh(world, "Hammer Handle", &frame, MeshKit::capsule(0.16f, reach + 0.6f, 20, 4), hickory,
                    Vec3(0, 0, reach * 0.5f - 0.1f), kAlongZ);
    poptoy::addMesh(world, "Hammer Grip", &frame, MeshKit::capsule(0.22f, 1.9f, 24, 6), rubber, Vec3(0, 0, 0.45f), kAlongZ);
    GameObject& head = poptoy::place(world, "Hammer Head", &frame, {0, 0, reach});
    const MaterialPtr forged = brushedMetal("Hammer Head", Color::fromHex(0x8e98a6));
    const float drop = size.faceDrop;
    poptoy::addMesh(world, "Hammer Cheek", &head.transform(), MeshKit::roundedBox({0.74f, 0.95f, 0.74f}, 0.12f, 3), forged,
                    Vec3(0, 0.05f, 0));
    // The neck is drop - 0.15 long, so faceDrop must be more than 0.15. At 0.75 it runs from
    // -0.095, inside the cheek, to -0.695, inside the face, whose underside lands at -0.75,
    // exactly faceDrop below the handle's axis.
    poptoy::addMesh(world, "Hammer Neck", &head.transform(), MeshKit::cylinder(0.34f, drop - 0.15f, 28), forged,
                    Vec3(0, -drop * 0.5f - 0.02f, 0));
    poptoy::addMesh(world, "Hammer Face", &head.transform(), MeshKit::cylinder(0.46f, 0.2f, 32),
                    brushedMetal("Hammer Face", Color::fromHex(0xdfe4ea)), Vec3(0, -drop + 0.1f, 0));
    poptoy::addMesh(world, "Hammer Peen", &head.transform(), MeshKit::cylinder(0.24f, 0.45f, 24), forged, Vec3(0, 0.7f, 0));
    poptoy::addMesh(world, "Hammer Wedge", &head.transform(), MeshKit::cylinder(0.17f, 0.04f, 16),
                    lookMaterial("Hammer Wedge", ArtPalette::woodDark, ArtPalette::wood), Vec3(0, 0.5f, 0));
    return head;
}

Template sparks() {
    return {"Nail Sparks", [](GameObject& root) {
                addBurst(root, {.count = 26, .speed = {4.0f, 8.0f}, .life = {0.35f, 0.6f}, .size = {0.25f, 0.45f},
                                .gravity = 1.5f, .endSizeScale = 0.3f})
                    .startColors = {Color::fromHex(0xfff6d8), Color::fromHex(0xffc94a), Color::fromHex(0xff8a3d)};
                // A single motionless particle that grows and is gone well before the sparks, so
                // it reads as a flash at the point of impact.
                addChildBurst(root, "Glint", {.count = 1, .speed = 0.0f, .life = {0.1f, 0.14f}, .size = {1.6f, 2.0f}, .endSizeScale = 1.5f})
                    .startColor = Color(1, 0.98f, 0.9f, 0.9f);
            }};
}

Template splinters() {
    return {"Wood Splinters", [](GameObject& root) {
                // Two of the three colours are the ones the planks are drawn with, so the chips
                // match the board.
                addBurst(root, {.count = 20, .speed = {3.0f, 6.0f}, .life = {0.45f, 0.75f}, .size = {0.16f, 0.32f},
                                .gravity = 1.8f, .endSizeScale = 0.7f})
                    .startColors = {kLateWood, kChip, kWoodDeep};
                addChildBurst(root, "Dust",
                              {.count = 8, .speed = {0.4f, 1.2f}, .life = {0.5f, 0.8f}, .size = {0.5f, 0.9f}, .drag = 2.0f,
                               .endSizeScale = 1.8f})
                    .startColor = Color(0.97f, 0.92f, 0.84f, 0.7f);
            }};
}

} // namespace cb::hammerart
