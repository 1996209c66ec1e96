#pragma once
// A frame-stamped input script for automated runs, one event per line:
//
//   12 down 360 640      primary pointer pressed at (x, y)
//   14 move 380 640      primary pointer moved (pressed or not)
//   15 up 380 640        primary pointer released at (x, y)
//   20 touch 1 100 200   finger 1 touches down, or moves if it is already down
//   30 lift 1            finger 1 leaves the screen
//   40 key Escape        a key pressed (Escape or Back, Space, Return, Tab, Backspace,
//                        Left, Right, Up, Down, or a letter)
//
// Frames count from 1, the run's first frame, and never go backwards; the frame named is the
// first frame that sees the event. Coordinates are pixels from the bottom-left corner. A '#'
// starts a comment up to the end of the line; blank lines are skipped.
//
// A script file holds at most InputScript::kMaxBytes (4 MiB, some 200,000 events); a larger one,
// or a folder, is refused. A mistake is reported with an excerpt of the bad word, escaped.
//
// A script is checked as a whole when it is read, so mistakes such as lifting a finger that
// is not down are reported with their line number before the run starts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Input.h"

namespace cb {

struct ScriptEvent {
    uint64_t frame = 1;
    InputEvent event;
    int line = 0; // 1-based line of the script it came from
};

struct InputScriptError {
    int line = 0; // 1-based; 0 when the file itself could not be read
    std::string message;
};

class InputScript {
public:
    struct Result;

    // Scripts are written by hand or by a tool for one run: far below this.
    static constexpr size_t kMaxBytes = size_t{4} << 20;

    // Reads a script from text or from a file. On the first bad line the result carries
    // an error naming it and no script.
    static Result parse(std::string_view text);
    static Result load(const std::string& path);

    const std::vector<ScriptEvent>& events() const { return events_; }

    // Posts the events stamped with `frame` to `input`, before that frame is stepped.
    // Frames must be given in increasing order; events of frames skipped over are dropped.
    void postFrame(uint64_t frame, Input& input);

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

struct InputScript::Result {
    InputScript script;
    std::optional<InputScriptError> error;
    explicit operator bool() const { return !error; }
};

} // namespace cb
