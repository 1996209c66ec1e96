/*
 * Feeds any bytes to the script reader and returns the first broken rule as text, or an empty
 * string. A refused text only has its error checked. An accepted script is first checked for
 * events in an impossible order, then written out and parsed again, and last played through Input.
 * Playing comes at the end because it takes the script over.
 */
#include "tests/platform/backend/headless/InputScriptFuzzCase.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/backend/headless/InputScript.h"
#include "platform/engine/core/Input.h"

namespace cb::scripttest {

namespace {

std::string at(const ScriptEvent& event, const std::string& rule) {
    return "line " + std::to_string(event.line) + ": " + rule;
}

// Depends on the order of Key: the nine named keys from 0 in the order of kNames, then A to Z
// without a gap. With A at 9, Q is 25 and gives letter 16. A key added to the enum must be added
// here at the same place, or the index picks a wrong name or leaves the table.
const char* keyName(Key key) {
    static constexpr const char* kNames[] = {"Escape", "Space", "Return", "Backspace", "Tab", "Left", "Right",
                                             "Up",     "Down"};
    static constexpr const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                               "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    const int index = static_cast<int>(key);
    const int letter = index - static_cast<int>(Key::A);
    return letter < 0 ? kNames[index] : kLetters[letter];
}

// Nine significant digits bring a float back exactly.
std::string number(float value) {
    // The longest result, such as -1.17549435e-38, has 15 characters, so 32 leave room to spare.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Writes an event in the script's own syntax. A finger's press and its moves are both "touch"; the
// reader tells them apart by whether the finger is already down, so a line means the same only
// after all the lines before it.
std::string lineOf(const ScriptEvent& e) {
    std::string frame = std::to_string(e.frame) + " ";
    const std::string point = number(e.event.position.x) + " " + number(e.event.position.y);
    switch (e.event.type) {
    case InputEvent::Type::PointerDown: return frame + "down " + point;
    case InputEvent::Type::PointerMove: return frame + "move " + point;
    case InputEvent::Type::PointerUp: return frame + "up " + point;
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove: return frame + "touch " + std::to_string(e.event.fingerId) + " " + point;
    case InputEvent::Type::TouchUp: return frame + "lift " + std::to_string(e.event.fingerId);
    case InputEvent::Type::TouchCancel: return frame + "cancel";
    case InputEvent::Type::KeyDown: return frame + "key " + keyName(e.event.key);
    }
    return frame;
}

std::string playableFault(const InputScript& script) {
    // Starting at 1 also catches an event in frame 0.
    uint64_t lastFrame = 1;
    bool pointerDown = false;
    std::set<int> fingers;
    for (const ScriptEvent& e : script.events()) {
        if (e.frame < lastFrame) return at(e, "frames go backwards");
        lastFrame = e.frame;
        const InputEvent& event = e.event;
        switch (event.type) {
        case InputEvent::Type::TouchCancel: return at(e, "a script cannot cancel a touch");
        case InputEvent::Type::PointerDown:
            // The exchange stores the new state and returns the old one, so the test and the
            // update are one step. Moving the pointer while it is up is allowed.
            if (std::exchange(pointerDown, true)) return at(e, "down twice");
            break;
        case InputEvent::Type::PointerUp:
            if (!std::exchange(pointerDown, false)) return at(e, "up without down");
            break;
        case InputEvent::Type::TouchDown:
            if (!fingers.insert(event.fingerId).second) return at(e, "a finger touched down twice");
            break;
        case InputEvent::Type::TouchMove:
            if (!fingers.contains(event.fingerId)) return at(e, "a finger moved before touching down");
            break;
        case InputEvent::Type::TouchUp:
            if (fingers.erase(event.fingerId) == 0) return at(e, "a finger lifted that was not down");
            break;
        default: break;
        }
    }
    return {};
}

// Line numbers are not compared, because comments and blank lines are lost in writing. Positions
// are compared exactly, which works because number() loses nothing.
std::string readBackFault(const InputScript& script) {
    std::string text;
    for (const ScriptEvent& e : script.events()) text += lineOf(e) + "\n";
    const InputScript::Result again = InputScript::parse(text);
    if (!again) return "the written-out script is refused at line " + std::to_string(again.error->line) + ": " +
                       again.error->message;
    const auto& before = script.events();
    const auto& after = again.script.events();
    if (before.size() != after.size()) return "the written-out script has another number of events";
    for (size_t i = 0; i < before.size(); ++i) {
        const InputEvent& a = before[i].event;
        const InputEvent& b = after[i].event;
        if (before[i].frame != after[i].frame || a.type != b.type || a.fingerId != b.fingerId || a.key != b.key ||
            a.position != b.position)
            return at(before[i], "the written-out script reads back differently");
    }
    return {};
}

// Plays the script through Input as a run would; frames without events only repeat the
// state, so a few before each event are enough. Frames may go up to the last of the clock.
void play(InputScript script) {
    Input input;
    std::optional<uint64_t> lastStepped;
    for (const ScriptEvent& e : script.events()) {
        // Events of one frame were all posted together when that frame was stepped.
        if (lastStepped && e.frame <= *lastStepped) continue;
        // Frames 1 to 3 start at 1, which also keeps the subtraction from wrapping. With events in
        // frames 2 and 10, frames 1 and 2 are stepped, then 7 to 10.
        uint64_t frame = e.frame > 3 ? e.frame - 3 : 1;
        if (lastStepped) frame = std::max(frame, *lastStepped + 1);
        // The exit is tested before the increment, so an event in the last frame a uint64_t can
        // hold still ends the loop; a `frame <= e.frame` condition would hold forever there.
        for (;; ++frame) {
            script.postFrame(frame, input);
            input.beginFrame();
            if (frame == e.frame) break;
        }
        lastStepped = e.frame;
    }
    // A few empty frames let the last event's one-frame state pass.
    for (int settle = 0; settle < 3; ++settle) input.beginFrame();
}

} // namespace

std::string inputScriptFuzzFault(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InputScript::Result result = InputScript::parse(text);
    if (!result) {
        const InputScriptError& error = *result.error;
        if (error.line < 1 || error.message.empty() || error.message.find('\n') != std::string::npos)
            return "a refusal must name its line in one line of text: " + std::to_string(error.line) + " \"" +
                   error.message + "\"";
        return {};
    }
    if (std::string fault = playableFault(result.script); !fault.empty()) return fault;
    if (std::string fault = readBackFault(result.script); !fault.empty()) return fault;
    // Nothing is compared here; playing counts as a fault only if it stops the process.
    play(std::move(result.script));
    return {};
}

} // namespace cb::scripttest
