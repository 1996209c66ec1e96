#pragma once
// A kit sound and the name scenes ask for it by.
#include <string>
#include <vector>

#include "platform/engine/resources/AudioClip.h"

namespace cb {

struct NamedClip {
    std::string name;
    AudioClipPtr clip;
};

using NamedClips = std::vector<NamedClip>;

} // namespace cb
