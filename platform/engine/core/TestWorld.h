#pragma once
// A world for tests: fixed frame time, injected input, and read-back of what the game
// logged, pulsed, opened and stored. Constructing one resets every process-wide value and
// clears the log, as a fresh process would have them.
#include <string>
#include <vector>

#include "platform/engine/core/World.h"
#include "platform/haptics/HapticRequest.h"

namespace cb {

class RecordingHapticsBackend;

class TestWorld : public World {
public:
    explicit TestWorld(WorldOptions options = {}, double frameSeconds = 1.0 / 60.0);

    double frameSeconds() const { return frameSeconds_; }
    void setFrameSeconds(double s) { frameSeconds_ = s; }

    void step(int frames = 1);
    // Steps whole frames until at least `seconds` of real time have passed.
    void stepSeconds(double seconds);
    // Steps until the condition holds or maxFrames passed; returns whether it held.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    // Input for the next frame.
    void tap(Vec2 screen);                 // pointer down now, up a frame later
    void touch(int id, Vec2 screen) { input().touchDown(id, screen); }
    void moveTouch(int id, Vec2 screen) { input().touchMove(id, screen); }
    void lift(int id) { input().touchUp(id); }
    void press(Key k) { input().keyDown(k); }

    std::vector<std::string> logLines() const;
    bool logged(const std::string& line) const;
    size_t logCount(const std::string& line) const;
    const std::vector<HapticRequest>& pulses() const;
    const std::vector<std::string>& openedUrls() { return app().openedUrls(); }

private:
    double frameSeconds_;
};

} // namespace cb
