#pragma once
// Seeded random play for soak runs: before each frame it posts what a restless player would
// do (taps, drags, up to ten fingers, pointer moves, keys), taps the controls on screen, walks
// the menus towards every toy and game in turn (scrolling a list towards the control it wants),
// loads scenes directly and loses focus now and then. The same seed and build give the same run.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class GameObject;
class Scene;
class World;

// A control a tap would work now: where to tap, and its object.
struct Control {
    Vec2 centre;
    GameObject* object;
};

// What the player did, for the report.
struct SoakTally {
    uint64_t taps = 0, drags = 0, multiTouches = 0, hovers = 0, keys = 0, controlTaps = 0;
    uint64_t directLoads = 0, pauses = 0;
    uint64_t scrolls = 0; // drags that scroll towards a control on the way to the target
    std::vector<std::string> targets;        // the scenes the menus are walked to, in turn
    std::vector<std::string> reachedByMenus; // targets reached through the menus, in order
};

class SoakPlayer {
public:
    // With `onlyScene` (a scene name) the run keeps to that scene: its direct loads reload it
    // and the menus are walked back to it alone.
    explicit SoakPlayer(uint64_t seed, std::string onlyScene = {});

    // Before a frame of `world`: posts this frame's input, maybe asks for a scene load or a pause.
    void beforeFrame(World& world);
    // A new world after a quit: nothing is held down any more.
    void relaunched();

    const SoakTally& tally() const { return tally_; }

private:
    enum class Gesture { None, Tap, Drag, Fingers, Hover, Wait, Paused };
    struct Target {
        std::string scene;
        std::vector<std::string> routeTitles; // names a control on the way starts with
    };

    void startGesture(World& world);
    void begin(Gesture gesture, Vec2 from, Vec2 to, int frames);
    void continueGesture(World& world);
    void endGesture(World& world);
    void pressPrimary(World& world);
    void pressKey(World& world);
    bool tapControl(World& world);
    void tap(const Control& control);
    void seekTarget(World& world);
    void loadDirectly(World& world);
    void nextTarget(World& world);
    void keepToOnlyScene(World& world);
    Vec2 randomPoint(const World& world);
    int between(int low, int high);
    bool chance(double probability);

    std::mt19937_64 random_;
    std::string onlyScene_;
    SoakTally tally_;
    Gesture gesture_ = Gesture::None;
    int framesLeft_ = 0;
    Vec2 from_{0}, to_{0};
    int length_ = 1;
    std::vector<int> fingers_;
    std::vector<Target> targets_;
    size_t target_ = 0;
    int playInTarget_ = 0; // frames left to play once the target is reached
    int framesAway_ = 0;   // frames spent outside the only scene
    const Scene* lastScene_ = nullptr;
    bool directLoadAsked_ = false, enteredDirectly_ = false;
    uint64_t framesToDirectLoad_ = 0;
    std::vector<int> directLoadOrder_;
    size_t nextDirectLoad_ = 0;
    uint64_t frame_ = 0;
};

} // namespace cb
