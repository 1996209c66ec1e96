/*
 * Makes pieces for toy scenes: a steel material, a repitched sound, a box with its collider, a
 * score display and a shadow that follows an object. The functions do not depend on one another.
 * Those that take a World add their objects to it and return a reference to the part the caller
 * goes on using.
 */
#include "scenes/BallToyParts.h"

#include "assets/art/MeshKit.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "scenes/ContactShadow.h"
#include "scenes/PopToyParts.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"

namespace cb::balltoy {

namespace {

// Rows from the bottom of the sphere to its top: floor grey, the dark horizon, bright sky.
std::shared_ptr<const Image> chromeBand() {
    // Painted once, on the first call, and then shared by all polished steel materials; it is
    // const so that none of them can alter it for the rest.
    static const std::shared_ptr<const Image> band = [] {
        constexpr int kRows = 128;
        auto image = std::make_shared<Image>(4, kRows);
        for (int y = 0; y < kRows; ++y) {
            const float v = (float(y) + 0.5f) / float(kRows);
            const float floor = 0.42f + 0.1f * v;
            const float horizon = 0.2f;
            const float sky = glm::mix(0.34f, 0.78f, glm::smoothstep(0.5f, 0.95f, v));
            // The three pieces meet closely, so no hard edge shows: v 0.2 gives 0.44, 0.45 gives
            // the darkest 0.2, 0.52 about 0.34, and from 0.95 up it stays at 0.78.
            const float level = v < 0.45f   ? glm::mix(floor, horizon, glm::smoothstep(0.3f, 0.45f, v))
                                : v < 0.52f ? glm::mix(horizon, 0.34f, glm::smoothstep(0.45f, 0.52f, v))
                                            : sky;
            for (int x = 0; x < 4; ++x) image->setPixel(x, y, Color(level, level, level, 1));
        }
        return std::shared_ptr<const Image>(image);
    }();
    return band;
}

} // namespace

MaterialPtr polishedSteel(const std::string& name) {
    MaterialPtr material = lookMaterial(name, kSteel, kPolishedSteel);
    material->mainTexture = chromeBand();
    return material;
}

// Steps through the source `pitch` frames at a time and blends the two nearest. At pitch 1.5, 900
// frames become 600, and output frame 3 reads position 4.5, halfway between frames 4 and 5.
// `pitch` must be above 0, as it divides the length.
AudioClipPtr pitchedCopy(const AudioClip& clip, float pitch) {
    auto pitched = std::make_shared<AudioClip>(clip);
    const size_t channels = size_t(clip.channels);
    const size_t frames = size_t(float(clip.frames()) / pitch);
    pitched->samples.assign(frames * channels, 0.0f);
    for (size_t f = 0; f < frames; ++f) {
        const float at = float(f) * pitch;
        const size_t i = size_t(at);
        // The last source frame has no successor to blend with, so the rest keeps the zeros
        // assigned above: 1000 frames at pitch 0.5 give 2000, silent from frame 1998.
        if (i + 1 >= clip.frames()) break;
        const float t = at - float(i);
        for (size_t c = 0; c < channels; ++c) {
            const float a = clip.samples[i * channels + c], b = clip.samples[(i + 1) * channels + c];
            pitched->samples[f * channels + c] = a + (b - a) * t;
        }
    }
    return pitched;
}

GameObject& solidBox(World& world, const std::string& name, Vec3 size, MaterialPtr look, Vec3 position,
                     PhysicsSurface surface, float corner) {
    GameObject& box = poptoy::addMesh(world, name, nullptr, corner > 0 ? MeshKit::roundedBox(size, corner) : MeshKit::box(size),
                                      std::move(look), position);
    // The collider has the full size with square corners even where the mesh is rounded.
    BoxCollider& collider = box.addComponent<BoxCollider>();
    collider.setSize(size);
    collider.setSurface(surface);
    return box;
}

ui::Text& scorePill(World& world, const std::string& caption) {
    using namespace shellui;
    GameObject& canvas = ui::UiFactory::canvas(world, "Score Canvas", 30).gameObject();
    const Panel pill = card(canvas, "Score", Vec2(320, 170), Vec2(0.5f, 1), Vec2(0, -36));
    ui::Text& label = body(*pill.card, "Caption", caption, 34);
    place(label.gameObject(), Vec2(0.5f, 1), Vec2(300, 44), Vec2(0, -16));
    ui::Text& count = title(*pill.card, "Count", "0", 76);
    place(count.gameObject(), Vec2(0.5f, 0), Vec2(300, 96), Vec2(0, 12));
    return count;
}

GameObject& followingShadow(World& world, GameObject& target, float diameter, Vec3 offset, Vec3 euler, float opacity,
                            bool onFloor) {
    // An object of its own rather than a child of `target`, so a rolling ball does not turn its
    // shadow with it.
    GameObject& shadow = world.createObject(target.name() + " Shadow");
    shadow.transform().setEulerAngles(euler);
    shadow.transform().setPosition(target.transform().position() + offset);
    // Diameter in pixels, so that the sprite measures `diameter` in world units when drawn
    // unscaled.
    const int pixels = int(diameter * SpriteKit::kPixelsPerUnit);
    shadow.addComponent<SpriteRenderer>().sprite =
        std::make_shared<Sprite>(SpriteKit::softShadow({pixels, pixels}, float(pixels) / 2, float(pixels) / 5, opacity));
    ContactShadow& follow = shadow.addComponent<ContactShadow>();
    follow.target = target;
    follow.offset = offset;
    follow.keepHeight = onFloor;
    return shadow;
}

} // namespace cb::balltoy
