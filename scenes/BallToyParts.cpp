#include "scenes/BallToyParts.h"

#include "assets/art/SpriteKit.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "scenes/ContactShadow.h"
#include "scenes/ShellUi.h"

namespace cb::balltoy {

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

GameObject& followingShadow(World& world, GameObject& target, float diameter, Vec3 offset, Vec3 euler, float opacity) {
    GameObject& shadow = world.createObject(target.name() + " Shadow");
    shadow.transform().setEulerAngles(euler);
    const int pixels = int(diameter * SpriteKit::kPixelsPerUnit);
    shadow.addComponent<SpriteRenderer>().sprite =
        std::make_shared<Sprite>(SpriteKit::softShadow({pixels, pixels}, float(pixels) / 2, float(pixels) / 5, opacity));
    ContactShadow& follow = shadow.addComponent<ContactShadow>();
    follow.target = target;
    follow.offset = offset;
    follow.onUpdate();
    return shadow;
}

} // namespace cb::balltoy
