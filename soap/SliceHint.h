#pragma once
// The first words a player reads over the soap: how the knife is worked. Shown when the
// scene opens, it fades away once the knife has freed its first cell and does not come back
// in this visit.
#include "platform/engine.h"
#include "platform/engine/ui/CanvasGroup.h"

class KnifeControl;

class SliceHint : public cb::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    cb::Ref<KnifeControl> knife;          // set in scene data
    cb::Ref<cb::ui::CanvasGroup> group;   // the hint's own group, faded out

    void onUpdate() override;

private:
    float fade_ = 0; // seconds of fading so far
};
