#pragma once
// A soft gleam that glides along the filled part of a progress bar, crossing again and again
// at an even pace, so a bar that fills in steps, or waits, still shows something calm moving.
// It never changes the fill. On the gleam's window: an element beside the fill in the bar's
// track, masked, that this keeps as wide as the fill; the gleam is its child.
#include <optional>

#include "platform/engine.h"

namespace cb {

namespace ui {
class Image;
class RectTransform;
} // namespace ui

class BarSheen : public Component {
public:
    Ref<ui::Image> fill;           // the bar whose filled part the gleam crosses
    Ref<ui::RectTransform> gleam;  // the gleam, a child of this window
    float gleamWidth = 0.2f;       // of the track
    float passSeconds = 1.6f;      // one crossing of the whole track
    float restSeconds = 0.5f;      // the pause before the next

    // Where the gleam's centre is, in fractions of the track (it starts and ends off both
    // ends), `seconds` into its motion; empty while it rests between crossings.
    std::optional<float> gleamAt(float seconds) const;

    void onEnable() override { seconds_ = 0; }
    void onUpdate() override;

private:
    float seconds_ = 0;
};

} // namespace cb
