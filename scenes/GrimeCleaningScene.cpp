/*
 * Sets up a panel, a transparent layer of grime over it and a sponge whose painter erases while
 * the pointer is held. Progress runs along a chain: a ChannelCounter on the grime is listed in a
 * ChannelCounterText, which GassStationHitCleaner holds along with the sponge and the replay
 * button. The cleaner has to exist before the button is added, since the button's handler and the
 * cleaner refer to each other.
 */
#include "scenes/GrimeCleaningScene.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/ui.h"
#include "platform/painting.h"
#include "scenes/PaintSurfaceArt.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "toys/drawing/GassStationHitCleaner.h"

namespace cb {

namespace {

constexpr Vec2 kPanelSize{5.0f, 8.4f};
constexpr int kGrimeTexels = 192; // 36,864 texels of grime: 1,100 left is about 3 %

// The sponge sits on the surface at its own origin; its first child is the foam.
GameObject& addSponge(World& world) {
    GameObject& sponge = world.createObject("Sponge");
    sponge.transform().setPosition({1.6f, 0.01f, -3.2f});
    Transform& body = sponge.transform();
    // Created before the pad and the body so that it stays the first child; a part added ahead of
    // it would take its place.
    GameObject& foam = world.createObject("Foam", &body);
    const Vec3 bubbles[] = {{-0.5f, 0.08f, 0.45f}, {0.1f, 0.1f, 0.5f}, {0.55f, 0.07f, 0.4f},
                            {-0.6f, 0.09f, -0.4f}, {0.4f, 0.08f, -0.48f}, {0.0f, 0.06f, -0.5f}};
    for (const Vec3& at : bubbles)
        addLookPart(world, "Bubble", &foam.transform(), MeshKit::sphere(0.16f, 16, 8), Color(1, 1, 1, 1),
                MaterialLook{0.8f, 0.5f, 0.4f}, at);
    foam.setActive(false);
    // The pad is 0.16 thick and centred at 0.08, so it stands on the sponge's origin. The body,
    // 0.45 thick and centred at 0.38, starts at 0.155 and sinks 0.005 into the pad, leaving no
    // gap.
    addLookPart(world, "Scrub Pad", &body, MeshKit::roundedBox({1.5f, 0.16f, 1.0f}, 0.05f, 2), Color::fromHex(0x3f9b5a),
            ArtPalette::softTouchPlastic, {0, 0.08f, 0});
    addLookPart(world, "Sponge Body", &body, MeshKit::roundedBox({1.5f, 0.45f, 1.0f}, 0.14f, 3), Color::fromHex(0xffd45a),
            MaterialLook{0.1f, 0.05f, 0.2f}, {0, 0.38f, 0});
    SpherePainter& wipe = sponge.addComponent<SpherePainter>();
    wipe.mode = PaintMode::Erase;
    wipe.radius = 0.62f;
    wipe.hardness = 0.55f;
    wipe.strength = 0.45f;
    wipe.probe = 0.5f;
    wipe.whilePointerHeld = true;
    return sponge;
}

std::shared_ptr<Material> panelMaterial() {
    auto material = lookMaterial("Enamel", Color(1, 1, 1, 1), MaterialLook{0.6f, 0.35f, 0.2f});
    // The same 60 pixels to a unit both ways keeps the pixels square: 300 across and just over 500
    // down.
    material->mainTexture = enamelPanelImage(IVec2(kPanelSize * 60.0f));
    return material;
}

void addReplayButton(GameObject& canvas, GassStationHitCleaner& cleaner) {
    ui::Button& button = shellui::primaryButton(canvas, "Replay Button", "Again", shellui::palette::mint);
    shellui::place(button.gameObject(), Vec2(0.5f, 0), Vec2(420, 150), Vec2(0, 260));
    Ref<GassStationHitCleaner> target = cleaner;
    button.onClick.addListener([target] {
        if (GassStationHitCleaner* c = target.get()) c->RePlayCurrentScene();
    });
    // Starts hidden; the cleaner gets a reference through which it can show it.
    button.gameObject().setActive(false);
    cleaner.replayButton = button.gameObject();
}

} // namespace

void buildGrimeCleaningScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit({0, 12.5f, -2.2f}, {0, 0, 0.2f}, 45),
                      .veskSounds = {"durtcleaner"}});
    addPaintSurface(world, "Panel", kPanelSize, Vec3(0), nullptr, panelMaterial());
    auto grime = lookMaterial("Grime", Color(1, 1, 1, 1), MaterialLook{0.05f, 0.02f, 0.0f});
    grime->setTransparent(true);
    // Raised by 0.01 so the two flat surfaces don't share a plane and flicker. The material is
    // transparent so that wiped spots let the enamel show through.
    PaintSurface dirt = addPaintSurface(world, "Durt", kPanelSize, Vec3(0, 0.01f, 0), grimeImage(kGrimeTexels, 17), grime);
    ChannelCounter& left = dirt.object->addComponent<ChannelCounter>();

    GameObject& controller = world.createObject("Cleaner");
    GassStationHitCleaner& cleaner = controller.addComponent<GassStationHitCleaner>();
    cleaner.spoungeObj = addSponge(world);
    ChannelCounterText& display = controller.addComponent<ChannelCounterText>();
    display.counters.emplace_back(left);
    cleaner.counterDisplay = display;
    addReplayButton(ui::UiFactory::canvas(world, "Cleaning Canvas", 5).gameObject(), cleaner);
}

} // namespace cb
