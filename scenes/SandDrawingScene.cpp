/*
 * Sets up the sand tray: a paintable surface, a finger that digs into it, and a controller that is
 * handed the dust, the wave and the clear button. Drawing goes through the painter, while a click
 * on the button calls the controller's SandRemover. The wave is a canvas image moved by an
 * animator that follows the WaterPlane flag. The controller must exist before the button, whose
 * listener points to it.
 */
#include "scenes/SandDrawingScene.h"

#include <algorithm>
#include <cmath>

#include "assets/art/ArtPalette.h"
#include "platform/engine.h"
#include "platform/engine/ui.h"
#include "platform/painting.h"
#include "scenes/PaintSurfaceArt.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "toys/drawing/SandHitController.h"

namespace cb {

namespace {

constexpr Vec2 kSandSize{9.0f, 15.0f};
// Used for the wave's first placement and for both animation clips, so the animator takes over
// without a jump.
constexpr float kWaveDrop = -2800.0f; // canvas units: the wave rests below the screen

// The finger's painter digs a groove: a damp, darker floor, its walls lit and shadowed, a low
// lip of pushed-up sand along each side.
void addFinger(World& world) {
    SpherePainter& groove = world.createObject("Finger").addComponent<SpherePainter>();
    groove.hitMethod = PaintHitMethod::PointerRay;
    groove.mode = PaintMode::Dig;
    groove.color = Color::fromHex(0xa27a4c, 0.6f);
    groove.radius = 0.3f;
    groove.strength = 0.8f;
}

GameObject& addDust(World& world) {
    GameObject& dust = world.createObject("Sand Dust");
    ParticleSystem& puff = dust.addComponent<ParticleSystem>();
    // Nothing is emitted until something plays the system.
    puff.playOnAwake = false;
    puff.shape = ParticleSystem::Shape::Sphere;
    puff.shapeRadius = 0.15f;
    puff.rateOverTime = 45;
    puff.startLifetime = {0.35f, 0.7f};
    puff.startSpeed = {0.4f, 1.2f};
    puff.startSize = {0.05f, 0.12f};
    puff.gravityModifier = 0.25f;
    // Grains already in the air stay on their own paths when the emitter moves.
    puff.simulationSpace = ParticleSystem::Space::World;
    puff.startColors = {Color::fromHex(0xe6c99a), Color::fromHex(0xd8b47f), Color::fromHex(0xf1dcb8)};
    puff.colorOverLifetime = {{0, Color(1, 1, 1, 0.9f)}, {1, Color(1, 1, 1, 0)}};
    return dust;
}

SpritePtr waveSprite() {
    // Clear water deepening away from a scalloped line of foam at the leading (top) edge.
    auto image = std::make_shared<Image>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float u = float(x) / 255.0f, v = float(y) / 255.0f;
            // 18.85 is about 6 pi, which gives three full waves across the image, and the second
            // sine breaks their regularity. Together they keep the edge between 0.85 and 0.95, so
            // the scallops are never cut off by the top of the image.
            const float edge = 0.9f + 0.035f * std::sin(u * 18.85f) + 0.015f * std::sin(u * 47.1f + 1.3f);
            // A soft step from 0 to 1 centred on `from`; its width of 0.012 is about three pixels
            // of the 256, enough to smooth the edge.
            const auto band = [&](float from) { return std::clamp((v - from) / 0.012f + 0.5f, 0.0f, 1.0f); };
            const Color deep = Color::fromHex(0x4fb0d0, 0.55f + 0.3f * (1 - v));
            const Color shallow = Color::fromHex(0xaee3f0, 0.8f), foam(1, 1, 1, 0.92f);
            // Going up, deep water turns shallow 0.09 below the edge and foam covers it from 0.035
            // below, about nine pixels. Beyond the edge the alpha falls to zero.
            Color c = lerp(lerp(deep, shallow, band(edge - 0.09f)), foam, band(edge - 0.035f));
            c.a *= 1 - band(edge);
            image->setPixel(x, y, c);
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Water Wave";
    sprite->image = std::move(image);
    return sprite;
}

ui::AnimatorController waveController() {
    using ui::AnimatedProperty;
    ui::AnimatorController c;
    c.parameters = {{"WaterPlane", false}};
    const Vec2 below(0, kWaveDrop), over(0, 0);
    // The wave rises for 0.9 s, covers the sand until 1.3 s and is down again at 2.4 s, ending
    // where Idle holds it, so the change of state is not seen.
    c.states = {
        {"Idle", ui::AnimationClip{{{"", AnimatedProperty::AnchoredPosition, {{0, below}}}}}},
        {"Wave", ui::AnimationClip{{{"", AnimatedProperty::AnchoredPosition,
                                     {{0, below}, {0.9f, over}, {1.3f, over}, {2.4f, below}}, ui::Ease::InOut}}}},
    };
    // State and parameter names are matched as text, so they must agree with those above. The way
    // back to Idle also needs the flag cleared.
    c.transitions = {{"Idle", "Wave", {{"WaterPlane", true}}},
                     {"Wave", "Idle", {{"WaterPlane", false}}, true}};
    return c;
}

GameObject& addWave(GameObject& canvas) {
    GameObject& wave = ui::UiFactory::element("Water Wave", canvas).gameObject();
    ui::Image& water = wave.addComponent<ui::Image>();
    water.sprite = waveSprite();
    // The image is large enough to take touches meant for the sand and the button, so it is left
    // out of hit testing.
    water.raycastTarget = false;
    shellui::place(wave, Vec2(0.5f), Vec2(1600, 2600), Vec2(0, kWaveDrop));
    wave.addComponent<ui::Animator>().controller = waveController();
    return wave;
}

void addWaterButton(GameObject& canvas, SandHitController& sand) {
    ui::Button& button = shellui::primaryButton(canvas, "Water Button", "Wave", Color::fromHex(0x4fa3c7));
    shellui::place(button.gameObject(), Vec2(0.5f, 0), Vec2(420, 150), Vec2(0, 260));
    sand.clearAll = button.gameObject().addComponent<ClearAllButton>();
    // The listener keeps a Ref and looks the controller up at each click, so a click does nothing
    // once the Ref gives null.
    Ref<SandHitController> target = sand;
    button.onClick.addListener([target] {
        if (SandHitController* s = target.get()) s->SandRemover();
    });
}

} // namespace

void buildSandDrawingScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit({0, 12.5f, -2.2f}, {0, 0, 0.2f}, 45),
                      .veskSounds = {"sanddrag", "watercome"}});
    PaintSurface sand = addPaintSurface(world, "sand", kSandSize, Vec3(0), sandImage(512),
                                        lookMaterial("Sand", Color(0.8f, 0.74f, 0.68f), MaterialLook{0.05f, 0.03f, 0.05f}));
    sand.canvas->stampSpacing = 0.15f; // close stamps: smooth walls, no scallops
    addFinger(world);
    GameObject& controller = world.createObject("Sand Controller");
    SandHitController& drawing = controller.addComponent<SandHitController>();
    drawing.hitDustPart = addDust(world);
    GameObject& canvas = ui::UiFactory::canvas(world, "Sand Canvas", 5).gameObject();
    drawing.WaterPlane = addWave(canvas);
    addWaterButton(canvas, drawing);
}

} // namespace cb
