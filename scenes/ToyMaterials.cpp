#include "scenes/ToyMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scenes/ToyKit.h"

namespace cb {

namespace {

constexpr int kStreakWidth = 256;
constexpr int kStreakHeight = 128;

// A value in 0..1 that looks random but is the same for the same (x, y) on every run.
float hashNoise(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Grey streaks along x: every row has its own level, drifting slowly along the row, with a
// fine grain on top; the mean stays near white so the tint sets the metal's colour.
std::shared_ptr<const Image> brushedStreaks() {
    static const std::shared_ptr<const Image> streaks = [] {
        auto image = std::make_shared<Image>(kStreakWidth, kStreakHeight);
        for (int y = 0; y < kStreakHeight; ++y) {
            const float row = hashNoise(7, uint32_t(y));
            for (int x = 0; x < kStreakWidth; ++x) {
                const float drift = hashNoise(uint32_t(x / 32), uint32_t(y)) * 0.5f + hashNoise(uint32_t(x / 32 + 1), uint32_t(y)) * 0.5f;
                const float grain = hashNoise(uint32_t(x), uint32_t(y) + 991u);
                const float level = std::clamp(0.66f + 0.22f * row + 0.08f * drift + 0.06f * grain, 0.0f, 1.0f);
                image->setPixel(x, y, Color(level, level, level, 1));
            }
        }
        return std::shared_ptr<const Image>(image);
    }();
    return streaks;
}

} // namespace

MaterialPtr softTouchPlastic(const std::string& name, Color colour) {
    return lookMaterial(name, colour, ArtPalette::softTouchPlastic);
}

MaterialPtr brushedMetal(const std::string& name, Color tint) {
    MaterialPtr material = lookMaterial(name, tint, ArtPalette::brushedMetal);
    material->mainTexture = brushedStreaks();
    return material;
}

} // namespace cb
