/*
 * Turns a text of frame-stamped commands into checked input events and posts them frame by frame.
 * parse() cuts the text into lines and gives each to one ScriptReader, whose memory of the last
 * frame, the pointer and the fingers down lets a line be judged against the earlier ones. A bad
 * line throws LineError, which parse() turns into the result's error. load() only reads the file,
 * within the size limit, and passes the text to parse(). Afterwards postFrame() walks the events
 * once, forwards.
 */
#include "platform/backend/headless/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

namespace cb {

namespace {

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", pos);
        if (start == std::string_view::npos) break;
        // After the last word find_first_of gives npos, which the minimum turns into the end of
        // the line.
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The whole word has to be used up: from_chars reads 12 out of "12x" without an error, and only
// the check of ptr against the end refuses it.
template <class T> bool parseNumber(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// A word from the script as a message quotes it: at most kQuotedBytes of it, with every byte
// that is not printable ASCII (control bytes, escape sequences, a NUL) written as \xNN, so the
// message stays short, one line and harmless to a terminal.
constexpr size_t kQuotedBytes = 40;

std::string quoted(std::string_view word) {
    std::string text = "\"";
    for (const char c : word.substr(0, kQuotedBytes)) {
        // Plain char may be signed; without the cast a byte from 0x80 up could turn negative and
        // index kHex out of range. An escape byte, 0x1b, gives the digits kHex[1] and kHex[11], so
        // it is written as \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            text += c;
            continue;
        }
        constexpr const char* kHex = "0123456789abcdef";
        text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    }
    text += '"';
    if (word.size() > kQuotedBytes) text += " (" + std::to_string(word.size()) + " bytes, cut)";
    return text;
}

// Thrown inside the parser only; parse() turns it into the result's error.
struct LineError {
    std::string message;
};

// Reads the script line by line, keeping what is down so that each line can be checked
// against the lines before it.
class ScriptReader {
public:
    void readLine(std::string_view line, int lineNumber, std::vector<ScriptEvent>& out) {
        // The comment is cut off before the line is split, so a '#' ends the line even in the
        // middle of a word. Without one, find gives npos and substr keeps the whole line.
        const std::vector<std::string_view> words = splitWords(line.substr(0, line.find('#')));
        if (words.empty()) return;
        if (words.size() < 2) throw LineError{"expected a frame number and a command"};
        const uint64_t frame = readFrame(words[0]);
        // readEvent may throw, and does so before anything is appended, so a refused line leaves
        // no event behind.
        out.push_back({frame, readEvent(words), lineNumber});
        lastFrame_ = frame;
    }

private:
    uint64_t readFrame(std::string_view word) const {
        uint64_t frame = 0;
        if (!parseNumber(word, frame) || frame == 0)
            throw LineError{"frame " + quoted(word) + " is not a whole number from 1 up"};
        // An equal frame passes, so several lines may share one frame; their events keep the order
        // of the lines.
        if (frame < lastFrame_)
            throw LineError{"frame " + std::to_string(frame) + " is before frame " + std::to_string(lastFrame_) +
                            " of an earlier line; frames must not go backwards"};
        return frame;
    }

    InputEvent readEvent(const std::vector<std::string_view>& words) {
        const std::string_view command = words[1];
        if (command == "down") return pointer(words, InputEvent::Type::PointerDown);
        if (command == "move") return pointer(words, InputEvent::Type::PointerMove);
        if (command == "up") return pointer(words, InputEvent::Type::PointerUp);
        if (command == "touch") return touch(words);
        if (command == "lift") return lift(words);
        if (command == "key") return key(words);
        throw LineError{"unknown command " + quoted(command) + " (expected down, move, up, touch, lift or key)"};
    }

    InputEvent pointer(const std::vector<std::string_view>& words, InputEvent::Type type) {
        // Has to come before words[2] and words[3] are read: readLine only made sure of two words.
        expectArguments(words, 2, "x y");
        InputEvent e{type, readPoint(words[2], words[3])};
        if (type == InputEvent::Type::PointerDown) {
            if (pointerDown_) throw LineError{"the pointer is already down"};
            pointerDown_ = true;
        } else if (type == InputEvent::Type::PointerUp) {
            if (!pointerDown_) throw LineError{"the pointer is not down"};
            pointerDown_ = false;
        }
        return e;
    }

    InputEvent touch(const std::vector<std::string_view>& words) {
        expectArguments(words, 3, "finger x y");
        const int finger = readFinger(words[2]);
        // insert reports false when the finger is already in the set. Two lines "touch 1 ..." in a
        // row therefore give TouchDown, then TouchMove, until a lift takes finger 1 out again.
        const bool wasDown = !fingersDown_.insert(finger).second;
        const auto type = wasDown ? InputEvent::Type::TouchMove : InputEvent::Type::TouchDown;
        return {type, readPoint(words[3], words[4]), finger};
    }

    InputEvent lift(const std::vector<std::string_view>& words) {
        expectArguments(words, 1, "finger");
        const int finger = readFinger(words[2]);
        // erase returns how many entries it removed, so one call both tests that the finger was
        // down and lifts it.
        if (fingersDown_.erase(finger) == 0) throw LineError{"finger " + std::to_string(finger) + " is not down"};
        return {InputEvent::Type::TouchUp, {}, finger};
    }

    static InputEvent key(const std::vector<std::string_view>& words) {
        expectArguments(words, 1, "key name");
        InputEvent e{InputEvent::Type::KeyDown};
        if (!keyFromName(words[2], e.key)) throw LineError{"unknown key " + quoted(words[2])};
        return e;
    }

    static void expectArguments(const std::vector<std::string_view>& words, size_t count, const char* what) {
        // The frame and the command are words too, hence the 2. "12 down 360" has three words
        // where four are needed, and the message says it got 1.
        if (words.size() != count + 2)
            throw LineError{std::string(words[1]) + " takes " + std::to_string(count) + " argument" +
                            (count == 1 ? "" : "s") + " (" + what + "), got " + std::to_string(words.size() - 2)};
    }

    static Vec2 readPoint(std::string_view x, std::string_view y) { return {readCoordinate(x), readCoordinate(y)}; }

    static float readCoordinate(std::string_view word) {
        float value = 0;
        // from_chars also accepts "inf" and "nan", which are no place on the screen, so the value
        // must be finite as well.
        if (!parseNumber(word, value) || !std::isfinite(value))
            throw LineError{"coordinate " + quoted(word) + " is not a number"};
        return value;
    }

    static int readFinger(std::string_view word) {
        int finger = -1;
        if (!parseNumber(word, finger) || finger < 0)
            throw LineError{"finger " + quoted(word) + " is not a whole number from 0 up"};
        return finger;
    }

    // 1 is the lowest frame readFrame accepts, so the first event can never count as going
    // backwards.
    uint64_t lastFrame_ = 1;
    bool pointerDown_ = false;
    std::set<int> fingersDown_;
};

} // namespace

InputScript::Result InputScript::parse(std::string_view text) {
    Result result;
    ScriptReader reader;
    int lineNumber = 0;
    size_t pos = 0;
    // With <= the piece after the last newline is read too, even when empty. An empty text is thus
    // one blank line and gives a script without events or error. The loop still ends, because pos
    // becomes size + 1 after the last piece.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        ++lineNumber;
        try {
            reader.readLine(text.substr(pos, end - pos), lineNumber, result.script.events_);
        } catch (const LineError& e) {
            return {InputScript{}, InputScriptError{lineNumber, e.message}};
        }
        pos = end + 1;
    }
    return result;
}

InputScript::Result InputScript::load(const std::string& path) {
    const auto refused = [](std::string why) { return Result{InputScript{}, InputScriptError{0, std::move(why)}}; };
    // With an error code is_directory does not throw: for a missing path it returns false, and
    // opening the file below reports the failure.
    std::error_code error;
    // A folder opens as a stream of nothing on some systems, which would run as an empty script.
    if (std::filesystem::is_directory(path, error)) return refused("it is a folder, not a script");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused("cannot read the file");
    // Reading stops just past the limit: a huge file (or an endless pipe) is never held in memory.
    std::string text;
    char chunk[1 << 16];
    // The last read usually comes up short and fails, but gcount still tells what it delivered. A
    // file of 70,000 bytes gives 65,536, then 4,464 from the failed read, then 0, which ends the
    // loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxBytes) return refused("larger than " + std::to_string(kMaxBytes) + " bytes");
    }
    // Reaching the end sets only the eof and fail bits; bad means that reading itself broke off,
    // and the text may be incomplete.
    if (in.bad()) return refused("cannot read the file");
    return parse(text);
}

// next_ only moves forwards, so an event is posted at most once. With events at frames 12, 12 and
// 15, postFrame(12) posts two and leaves next_ at 2; postFrame(16) then skips the third without
// posting it.
void InputScript::postFrame(uint64_t frame, Input& input) {
    while (next_ < events_.size() && events_[next_].frame < frame) ++next_;
    for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) input.post(events_[next_].event);
}

} // namespace cb
