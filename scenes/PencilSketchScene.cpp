#include "scenes/PencilSketchScene.h"

#include <array>

#include "assets/art/ArtCache.h"
#include "assets/art/ArtPalette.h"
#include "assets/art/ImagePainter.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine.h"
#include "platform/engine/ui.h"
#include "platform/painting.h"
#include "scenes/PaintSurfaceArt.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyKit.h"
#include "sound/SoundManager_vesk.h"
#include "toys/drawing/PencilSketchcontroller.h"

namespace cb {

namespace {

constexpr Vec2 kPaperSize{7.6f, 10.2f};
// Room kept under the sheet, in world units, for the new-sheet button on every portrait screen
// (the button stands between 13% and 21% of the screen's height above its bottom).
constexpr float kButtonRoom = 2.8f;
constexpr int kPencilPixels = 256;
constexpr float kPencilPixelsPerUnit = 70;

// A quad of the pencil between `from` and `to` along its axis, half widths `w0` and `w1`.
void band(ImagePainter& painter, float from, float to, float w0, float w1, const Paint& paint) {
    const Vec2 tip(8), axis = glm::normalize(Vec2(1)), across(-axis.y, axis.x);
    const std::array<Vec2, 4> quad = {tip + axis * from + across * w0, tip + axis * to + across * w1,
                                      tip + axis * to - across * w1, tip + axis * from - across * w0};
    painter.polygon(quad, paint);
}

// A yellow pencil lying up and to the right, its point at the sprite's pivot (bottom-left).
SpritePtr pencilSprite() {
    return ArtCache::sprite("Pencil", [&] {
        ImagePainter p(kPencilPixels, kPencilPixels);
        const Vec2 axis = glm::normalize(Vec2(1)), across(-axis.y, axis.x);
        const auto shaded = [&](Color c) {
            return Paint::linear(Vec2(8) + across * 14.0f, Vec2(8) - across * 14.0f, c, Color(c.r * 0.75f, c.g * 0.72f, c.b * 0.7f));
        };
        band(p, 0, 16, 0.5f, 4, Paint::solid(Color::fromHex(0x3a3f58)));
        band(p, 16, 58, 4, 14, shaded(Color::fromHex(0xe9c08e)));
        band(p, 58, 290, 14, 14, shaded(Color::fromHex(0xffc93d)));
        band(p, 58, 290, 3, 3, Paint::solid(Color::fromHex(0xffe38a)));
        band(p, 290, 312, 15, 15, shaded(ArtPalette::metal));
        band(p, 312, 340, 14, 13, shaded(Color::fromHex(0xff8fb1)));
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Pencil";
        sprite->image = p.toImage();
        sprite->pivot = {8.0f / kPencilPixels, 8.0f / kPencilPixels};
        sprite->pixelsPerUnit = kPencilPixelsPerUnit;
        return sprite;
    });
}

// The pencil's up axis points at the camera, so its contact point moves into the paper and
// out of it along local y; the drawing faces the camera again.
GameObject& addPencil(World& world, PencilSketchcontroller& sketch) {
    GameObject& pencil = world.createObject("Pencil");
    pencil.transform().setPosition({0.2f, -2.2f, 0});
    pencil.transform().setEulerAngles({-90, 0, 0});
    GameObject& look = world.createObject("Pencil Drawing", &pencil.transform());
    look.transform().setLocalPosition({0, 0.3f, 0});
    look.transform().setLocalEulerAngles({90, 0, 0});
    SpriteRenderer& drawing = look.addComponent<SpriteRenderer>();
    drawing.sprite = pencilSprite();
    drawing.sortingOrder = 5;
    GameObject& point = world.createObject("hitPointB", &pencil.transform());
    point.transform().setLocalPosition({0, PencilSketchcontroller::kContactUp, 0});
    SpherePainter& lead = point.addComponent<SpherePainter>();
    lead.color = Color::fromHex(0x4a4d57);
    lead.radius = 0.045f;
    lead.hardness = 0.6f;
    lead.strength = 0.75f;
    sketch.pencilSketcheObj = pencil;
    sketch.hitPointB = point;
    return pencil;
}

// The sheet's soft shadow on the desk, down and to the right of it.
void addPaperShadow(World& world) {
    constexpr float kPixelsPerUnit = 40;
    GameObject& shadow = world.createObject("Paper Shadow");
    shadow.transform().setPosition({0.18f, -0.24f, 0.2f});
    SpriteRenderer& renderer = shadow.addComponent<SpriteRenderer>();
    renderer.sprite = std::make_shared<Sprite>(SpriteKit::softShadow(IVec2(kPaperSize * kPixelsPerUnit), 4, 16, 0.3f, kPixelsPerUnit));
    renderer.sortingOrder = -1;
}

// A fresh sheet whenever the player wants one: the drawing is cleared with the rustle of paper
// sliding in. Under the sheet, where the other toys keep their button.
void addNewSheetButton(World& world, Ref<SoundManager_vesk> sounds) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Sketch Canvas", 5).gameObject();
    ui::Button& button = shellui::primaryButton(canvas, "New Sheet Button", "New sheet", Color::fromHex(0xb0703f));
    const Ref<ClearAllButton> clear = button.gameObject().addComponent<ClearAllButton>();
    shellui::placeButton(button, Vec2(460, 150), Vec2(0, 250), [clear, sounds] {
        if (ClearAllButton* c = clear.get()) c->ClearAll();
        if (SoundManager_vesk* s = sounds.get()) s->PlayOneShotVaried("slide", 0.8f);
    });
}

} // namespace

void buildPencilSketchScene(World& world) {
    const ToyKit kit = addToyKit(world, {.camera = CameraPreset::boardFit(kPaperSize + Vec2(0.4f, 0.4f + kButtonRoom), Vec2(0, -kButtonRoom / 2)),
                                         .clearColor = Color::fromHex(0xd9b98f), .veskSounds = {"pencilsound", "slide"}});
    addPaperShadow(world);
    addUprightPaintSurface(world, "sketchPaper", kPaperSize, Vec2(0, 0), paperImage({608, 816}),
                           lookMaterial("Paper", Color(0.97f, 0.94f, 0.88f, 1), ArtPalette::paperLook));
    PencilSketchcontroller& sketch = world.createObject("Sketch").addComponent<PencilSketchcontroller>();
    addPencil(world, sketch);
    addNewSheetButton(world, kit.veskSounds);
}

} // namespace cb
