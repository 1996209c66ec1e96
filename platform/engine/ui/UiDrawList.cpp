#include "platform/engine/ui/UiDrawList.h"

namespace cb::ui {

void UiDrawList::add(const ScreenQuad& quad) {
    if (!(quad.rect.width > 0.0f && quad.rect.height > 0.0f && quad.color.a > 0.0f)) return;
    quads_.push_back(quad);
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace cb::ui
