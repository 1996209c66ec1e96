#pragma once
// A 540 x 960 screen with one canvas made for 1080 x 1920, so a canvas unit is half a
// pixel; boxes are placed by their bottom-left corner in canvas units.
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"

namespace cb::ui::testing {

struct UiTestScene {
    TestWorld world{WorldOptions{{540, 960}, 7, "", true}, 1.0 / 60.0};
    GameObject& canvasObject = makeCanvas("Canvas", 0);

    GameObject& makeCanvas(const std::string& name, int sortingOrder) {
        GameObject& o = world.createObject(name);
        o.setLayer(Layers::UI);
        o.addComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }

    GameObject& box(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, &(parent ? *parent : canvasObject).transform());
        o.setLayer(Layers::UI);
        RectTransform& rect = RectTransform::of(o);
        rect.anchorAt(Vec2(0.0f), Vec2(r.width, r.height));
        rect.anchoredPosition = Vec2(r.x, r.y);
        return o;
    }

    Image& image(const std::string& name, Rect r, GameObject* parent = nullptr) {
        return box(name, r, parent).addComponent<Image>();
    }

    // Pointer down in one frame, up in the next.
    void tap(Vec2 screen) {
        world.input().pointerDown(screen);
        world.step();
        world.input().pointerUp(screen);
        world.step();
    }
};

} // namespace cb::ui::testing
