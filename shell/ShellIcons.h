#pragma once
// The shell's button icons: white masks for tinting, drawn once per process on first use
// and shared (immutable afterwards). Any thread.
#include "platform/engine/resources/Image.h"

namespace ShellIcons {

cb::SpritePtr gear();
cb::SpritePtr cross();
cb::SpritePtr speaker();
cb::SpritePtr speakerOff();   // the speaker with a small cross where its waves were
cb::SpritePtr vibration();    // a phone between shaking lines
cb::SpritePtr vibrationOff(); // the same, struck through
cb::SpritePtr note();
cb::SpritePtr noteOff();
cb::SpritePtr home();
cb::SpritePtr moreGames(); // four rounded tiles
cb::SpritePtr sliders();   // three tracks with their knobs: the settings panel
cb::SpritePtr star();      // five points, filled

} // namespace ShellIcons
