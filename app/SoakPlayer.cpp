#include "app/SoakPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/engine/core/World.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Selectable.h"
#include "scenes/ToyCatalog.h"

namespace cb {

namespace {

constexpr int kMaxFingers = 10;
// A run that never loads a scene itself still meets every scene: direct loads come this often.
constexpr int kMinFramesToDirectLoad = 1500, kMaxFramesToDirectLoad = 6000;
// Frames played in a target reached through the menus before the next target.
constexpr int kMinPlayFrames = 600, kMaxPlayFrames = 3000;
constexpr double kPauseChancePerFrame = 1.0 / 20000;
// A run kept to one scene goes back to it straight away once it has wandered off for this long,
// or for this long in the menus, which it walks back through.
constexpr int kFramesAwayFromOnlyScene = 30, kFramesInMenusAwayFromOnlyScene = 1800;
// Points a little off the screen now and then: a finger sliding off the edge.
constexpr float kOffScreenMargin = 24;
// A drag towards a control hidden in a scroll view: at most this share of the window, slowly
// enough that the glide after it carries the content only a little further.
constexpr float kScrollReach = 0.4f;
constexpr int kMinScrollFrames = 40, kMaxScrollFrames = 90;

bool isMenuScene(const std::string& name) {
    static const std::array<std::string, 5> menus = {"Gate", "AgeConsent", "StartupLoading", "mainScreen", "Main"};
    return std::find(menus.begin(), menus.end(), name) != menus.end();
}

// A name on the object or one of its parents that starts with `title` and a space.
bool onRoute(const GameObject& object, const std::string& title) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        if (name.size() > title.size() && name.starts_with(title) && name[title.size()] == ' ') return true;
    }
    return false;
}

// Controls a tap would work now: interactable, on screen and the topmost thing at their centre.
std::vector<Control> controlsOnScreen(World& world) {
    std::vector<Control> controls;
    const ui::EventSystem* events = world.findSystem<ui::EventSystem>();
    if (!events) return controls;
    const Vec2 screen(world.screenSize());
    world.forEachObject([&](GameObject& object) {
        for (ui::Selectable* control : object.getComponents<ui::Selectable>()) {
            if (!control->isActiveAndEnabled() || !control->isInteractable()) continue;
            const auto* rect = object.getComponent<ui::RectTransform>();
            if (!rect) continue;
            const Vec2 centre = rect->screenRect().center();
            if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) continue;
            const std::vector<ui::RaycastResult> hits = events->raycastAll(centre);
            if (hits.empty() || !hits.front().gameObject) continue;
            if (ui::Selectable::handlerFor(*hits.front().gameObject) != control) continue;
            controls.push_back({centre, &object});
        }
    }, false);
    return controls;
}

// The first control on screen on the way through `title`, or nullptr.
const Control* onRouteOnScreen(const std::vector<Control>& controls, const std::string& title) {
    for (const Control& control : controls)
        if (onRoute(*control.object, title)) return &control;
    return nullptr;
}

// A control on the way through `title` that a scroll view holds out of its window: the drag
// that brings it towards the window's middle, from the middle, at most a share of the window long.
std::optional<std::pair<Vec2, Vec2>> scrollTowards(World& world, const std::string& title) {
    std::optional<std::pair<Vec2, Vec2>> drag;
    world.forEachObject([&](GameObject& object) {
        if (drag || !onRoute(object, title)) return;
        const auto* control = object.getComponent<ui::Selectable>();
        const auto* rect = object.getComponent<ui::RectTransform>();
        ui::ScrollView* view = ui::ScrollView::enclosing(object);
        if (!control || !control->isActiveAndEnabled() || !control->isInteractable() || !rect || !view) return;
        const auto* viewport = view->getComponent<ui::RectTransform>();
        if (!viewport) return;
        const Rect window = viewport->screenRect();
        const Vec2 centre = rect->screenRect().center();
        if (window.contains(centre)) return;
        const Vec2 reach = Vec2(window.width, window.height) * kScrollReach;
        drag = std::pair(window.center(), window.center() + glm::clamp(window.center() - centre, -reach, reach));
    }, false);
    return drag;
}

} // namespace

SoakPlayer::SoakPlayer(uint64_t seed, std::string onlyScene) : random_(seed), onlyScene_(std::move(onlyScene)) {}

int SoakPlayer::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool SoakPlayer::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

Vec2 SoakPlayer::randomPoint(const World& world) {
    const Vec2 screen(world.screenSize());
    const float margin = chance(0.03) ? kOffScreenMargin : 0;
    std::uniform_real_distribution<float> x(-margin, screen.x + margin), y(-margin, screen.y + margin);
    return {x(random_), y(random_)};
}

void SoakPlayer::relaunched() {
    gesture_ = Gesture::None;
    fingers_.clear();
    framesLeft_ = 0;
}

void SoakPlayer::beforeFrame(World& world) {
    ++frame_;
    if (targets_.empty()) nextTarget(world);
    if (gesture_ == Gesture::Paused) {
        if (--framesLeft_ <= 0) {
            world.setPaused(false);
            gesture_ = Gesture::None;
        }
        return;
    }
    if (framesToDirectLoad_ == 0) framesToDirectLoad_ = uint64_t(between(kMinFramesToDirectLoad, kMaxFramesToDirectLoad));
    if (--framesToDirectLoad_ == 0) loadDirectly(world);
    const bool away = !onlyScene_.empty() && world.activeScene().name() != onlyScene_;
    framesAway_ = away ? framesAway_ + 1 : 0;
    const bool inMenus = isMenuScene(world.activeScene().name());
    if (framesAway_ > (inMenus ? kFramesInMenusAwayFromOnlyScene : kFramesAwayFromOnlyScene)) {
        loadDirectly(world);
        framesAway_ = 0;
    }

    const bool entered = &world.activeScene() != lastScene_;
    if (entered) {
        lastScene_ = &world.activeScene();
        enteredDirectly_ = std::exchange(directLoadAsked_, false);
    }
    // A target is reached by entering it through the menus: one that a direct load put the
    // player in, or that comes up while the player stands in it, is left and walked back to.
    // A run kept to one scene takes its direct loads back to it as reaching it too.
    const Target& target = targets_[target_];
    const bool reached = entered && world.activeScene().name() == target.scene && playInTarget_ == 0;
    if (reached && (!enteredDirectly_ || !onlyScene_.empty())) {
        if (!enteredDirectly_) tally_.reachedByMenus.push_back(target.scene);
        playInTarget_ = between(kMinPlayFrames, kMaxPlayFrames);
    } else if (playInTarget_ > 0 && --playInTarget_ == 0) {
        nextTarget(world);
    }

    if (chance(kPauseChancePerFrame)) {
        // Focus loss lets go of every finger; the game clears its input.
        relaunched();
        world.setPaused(true);
        gesture_ = Gesture::Paused;
        framesLeft_ = between(1, 30);
        ++tally_.pauses;
        return;
    }
    if (gesture_ == Gesture::None)
        startGesture(world);
    else
        continueGesture(world);
}

void SoakPlayer::nextTarget(World& world) {
    if (targets_.empty()) {
        for (const MenuEntry& game : inBuild(world, hubTiles()))
            if (game.build) targets_.push_back({game.scene, {game.title}});
        std::vector<std::string> toyRoute;
        for (const MenuEntry& hub : hubTiles())
            if (hub.scene == "Main") toyRoute.push_back(hub.title);
        for (const MenuEntry& toy : inBuild(world, toyCatalog())) {
            Target target{toy.scene, {toy.title, "Play"}};
            target.routeTitles.insert(target.routeTitles.end(), toyRoute.begin(), toyRoute.end());
            targets_.push_back(target);
        }
        for (int i = 0; i < int(world.sceneList().size()); ++i) directLoadOrder_.push_back(i);
        std::shuffle(directLoadOrder_.begin(), directLoadOrder_.end(), random_);
        if (!onlyScene_.empty()) keepToOnlyScene(world);
        for (const Target& target : targets_) tally_.targets.push_back(target.scene);
        target_ = 0;
        return;
    }
    target_ = (target_ + 1) % targets_.size();
}

void SoakPlayer::keepToOnlyScene(World& world) {
    std::erase_if(targets_, [&](const Target& t) { return t.scene != onlyScene_; });
    if (targets_.empty()) targets_.push_back({onlyScene_, {}});
    directLoadOrder_ = {world.sceneIndex(onlyScene_)};
}

void SoakPlayer::loadDirectly(World& world) {
    world.loadScene(directLoadOrder_[nextDirectLoad_]);
    directLoadAsked_ = true;
    nextDirectLoad_ = (nextDirectLoad_ + 1) % directLoadOrder_.size();
    ++tally_.directLoads;
}

void SoakPlayer::startGesture(World& world) {
    const bool inMenu = isMenuScene(world.activeScene().name());
    const bool seeking = playInTarget_ == 0;
    // Weights of: tap, drag, fingers, hover, key, control, seek, wait.
    const std::array<double, 8> inMenus = {10, 10, 3, 3, 3, 35, seeking ? 30.0 : 5.0, 6};
    const std::array<double, 8> inToys = {25, 20, 15, 5, 4, 12, seeking ? 15.0 : 0.0, 8};
    const std::array<double, 8>& weights = inMenu ? inMenus : inToys;
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    // Points are drawn one statement at a time: the order of a call's arguments is the compiler's.
    const Vec2 from = randomPoint(world);
    const Vec2 to = randomPoint(world);
    switch (pick(random_)) {
    case 0:
        begin(Gesture::Tap, from, from, between(1, 12));
        ++tally_.taps;
        pressPrimary(world);
        return;
    case 1:
        begin(Gesture::Drag, from, to, between(4, 90));
        ++tally_.drags;
        pressPrimary(world);
        return;
    case 2:
        begin(Gesture::Fingers, from, from, between(5, 120));
        fingers_.clear();
        for (int f = 0, n = between(2, kMaxFingers); f < n; ++f) fingers_.push_back(f);
        ++tally_.multiTouches;
        for (const int finger : fingers_) world.input().touchDown(finger, randomPoint(world));
        return;
    case 3:
        begin(Gesture::Hover, from, to, between(5, 60));
        ++tally_.hovers;
        return;
    case 4: pressKey(world); return;
    case 5:
        if (tapControl(world)) pressPrimary(world);
        return;
    case 6: seekTarget(world); return;
    default: begin(Gesture::Wait, from, from, between(1, 60)); return;
    }
}

void SoakPlayer::begin(Gesture gesture, Vec2 from, Vec2 to, int frames) {
    gesture_ = gesture;
    from_ = from;
    to_ = to;
    length_ = framesLeft_ = frames;
}

// The primary finger of a phone is the pointer and touch 0 at once.
void SoakPlayer::pressPrimary(World& world) {
    world.input().pointerDown(from_);
    world.input().touchDown(0, from_);
}

void SoakPlayer::continueGesture(World& world) {
    if (--framesLeft_ <= 0) {
        endGesture(world);
        return;
    }
    const float progress = 1.0f - float(framesLeft_) / float(length_);
    const Vec2 at = glm::mix(from_, to_, progress);
    switch (gesture_) {
    case Gesture::Drag:
        world.input().pointerMove(at);
        world.input().touchMove(0, at);
        break;
    case Gesture::Hover: world.input().pointerMove(at); break;
    case Gesture::Fingers:
        for (const int finger : fingers_) world.input().touchMove(finger, randomPoint(world) * 0.05f + from_ * 0.95f);
        if (fingers_.size() > 1 && chance(0.05)) {
            world.input().touchUp(fingers_.back());
            fingers_.pop_back();
        }
        break;
    default: break;
    }
}

void SoakPlayer::endGesture(World& world) {
    switch (gesture_) {
    case Gesture::Tap:
    case Gesture::Drag:
        world.input().pointerUp(to_);
        world.input().touchUp(0);
        break;
    case Gesture::Fingers:
        for (const int finger : fingers_) world.input().touchUp(finger);
        fingers_.clear();
        break;
    default: break;
    }
    gesture_ = Gesture::None;
}

void SoakPlayer::pressKey(World& world) {
    // The back key a little more often than any other key: it is the one that walks the menus.
    const int index = chance(0.3) ? int(Key::Escape) : between(0, int(Key::Count) - 1);
    world.input().keyDown(Key(index));
    ++tally_.keys;
}

// Taps any control on screen.
bool SoakPlayer::tapControl(World& world) {
    const std::vector<Control> controls = controlsOnScreen(world);
    if (controls.empty()) return false;
    tap(controls[size_t(between(0, int(controls.size()) - 1))]);
    return true;
}

void SoakPlayer::tap(const Control& control) {
    begin(Gesture::Tap, control.centre, control.centre, between(1, 6));
    ++tally_.controlTaps;
}

// The route's titles run from the target back to the first menu: the nearest step on screen
// is taken, or the list that hides it is scrolled towards it.
void SoakPlayer::seekTarget(World& world) {
    const std::vector<Control> controls = controlsOnScreen(world);
    for (const std::string& title : targets_[target_].routeTitles) {
        if (const Control* control = onRouteOnScreen(controls, title)) {
            tap(*control);
            pressPrimary(world);
            return;
        }
        if (const auto drag = scrollTowards(world, title)) {
            begin(Gesture::Drag, drag->first, drag->second, between(kMinScrollFrames, kMaxScrollFrames));
            ++tally_.scrolls;
            pressPrimary(world);
            return;
        }
    }
    // Away from the menus the back key leads home; in a menu without a way on, anything goes.
    if (!isMenuScene(world.activeScene().name())) {
        world.input().keyDown(Key::Escape);
        ++tally_.keys;
    } else if (tapControl(world)) {
        pressPrimary(world);
    }
}

} // namespace cb
