#pragma once
// The calm background music of the settings overlay: a few seconds that loop seamlessly.
#include <string>

#include "platform/engine/resources/AudioClip.h"

namespace cb {

// Synthesises the loop (stereo, 8 s): a soft pad through four chords, a low root and a few
// bell notes. Every note's tail wraps round the end, so the loop has no seam.
AudioClipPtr makeMusicLoop(std::string name);

} // namespace cb
