#include "scenes/ShownWhereItFits.h"

#include "platform/engine/ui/RectTransform.h"

namespace cb {

void ShownWhereItFits::fit() {
    const float room = ui::RectTransform::of(gameObject()).screenRect().height;
    for (Transform* child : transform().children()) {
        GameObject& content = child->gameObject();
        // The child's own size, whether or not it shows now.
        const float needs = ui::RectTransform::of(content).sizeDelta.y * ui::RectTransform::of(content).pixelScale().y;
        content.setActive(needs <= room);
    }
}

} // namespace cb
