#pragma once

namespace cb {

// How a tween with several loops runs each loop after the first.
enum class LoopType {
    Restart, // every loop runs from the start value to the target again
    Yoyo,    // every second loop runs back from the target to the start value
};

} // namespace cb
