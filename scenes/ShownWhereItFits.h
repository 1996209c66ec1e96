#pragma once
// Shows the children of its element only while the element is tall enough for every one of
// them, for a nice-to-have (a quiet note) in the room a layout leaves between two groups: on a
// screen where the room shrinks below it (a 3:4 tablet) the note steps aside rather than lie
// over the controls. Follows the screen when its size changes.
#include "platform/engine.h"

namespace cb {

class ShownWhereItFits : public Component {
public:
    void onStart() override { fit(); }
    void onUpdate() override { fit(); }

private:
    void fit();
};

} // namespace cb
