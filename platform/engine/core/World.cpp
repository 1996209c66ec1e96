/*
 * Owns the scenes and drives their objects through frames, lifecycle hooks and destruction.
 * stepFrame runs the phases in a fixed order; components enter through registerComponent, get
 * onCreate and onEnable from deliverCreateHooks, and wait in pendingStart_ for onStart. Destroyed
 * objects are unlinked at once but parked in a graveyard, and their slots in components_ are set
 * to null, so loops and hooks still running keep valid pointers and indices. endFrame then carries
 * out queued destruction and scene changes, frees the graveyard and compacts the list.
 */
#include "platform/engine/core/World.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/ProcessValues.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/RecordingHapticsBackend.h"

namespace cb {

namespace {
uint64_t clockSeed() { return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()); }
} // namespace

// A seed of 0 takes one from the clock, so such runs differ. The first scene has index -1, meaning
// it is not from the scene list, and reloadActiveScene ignores it.
World::World(WorldOptions options)
    : options_(std::move(options)),
      screenSize_(glm::max(options_.screenSize, IVec2(1))),
      prefs_(std::make_unique<PrefsStore>(options_.prefsPath)),
      haptics_(std::make_unique<Haptics>()),
      random_(options_.seed ? options_.seed : clockSeed()),
      activeScene_(std::make_unique<Scene>("", -1)),
      keptScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    resetProcessValues();
    haptics_->setBackend(std::make_unique<RecordingHapticsBackend>());
}

World::~World() {
    for (Scene* scene : {activeScene_.get(), keptScene_.get()}) {
        // A copy, because destroyTree removes roots from the scene's list; a hook may also destroy
        // a later root, hence the alive check.
        const std::vector<GameObject*> roots = scene->roots_;
        for (GameObject* root : roots)
            if (root->alive()) destroyTree(*root);
    }
    releaseGraveyard();
    // Systems go last: components may still reach them in onDisable and onDestroy.
    systemOrder_.clear();
    systems_.clear();
    prefs_->flushAndWait();
}

// ---------------------------------------------------------------- the frame

void World::stepFrame(double realDeltaSeconds) {
    // A negative delta counts as no time, so the clocks never run backwards.
    const double real = std::max(0.0, realDeltaSeconds);
    inFrame_ = true;
    ++time_.frameCount;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    // The cap applies before the scale: with a maximum of 0.1, a 0.5 s frame at scale 2 advances
    // game time by 0.2, while unscaledTime gains the full 0.5.
    time_.deltaTime = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    input_.beginFrame();                                                // 1
    // Components added since the last frame get onStart before their first physics step or update.
    runPendingStarts();
    runFixedSteps();                                                    // 2
    forEachSystem([](EngineSystem& s) { s.pointerEvents(); });          // 3
    // Repeated because fixed steps and pointer handlers may have added components, which would
    // otherwise miss this frame's update.
    runPendingStarts();
    runUpdates();                                                       // 4
    sequences_.update();                                                // 5
    forEachSystem([dt = time_.deltaTime](EngineSystem& s) { s.lateUpdate(dt); });
    forEachSystem([](EngineSystem& s) { s.render(); });                 // 6
    endFrame();
    // Cleared only after endFrame, so openScene called from a destruction hook is still deferred.
    inFrame_ = false;
}

void World::setTimeScale(double scale) { time_.timeScale = std::max(0.0, scale); }

void World::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (paused) {
        // Preferences are written now, as a paused app may be ended by the platform without
        // further notice.
        prefs_->flush();
        input_.reset();
    }
    forEachSystem([paused](EngineSystem& s) { s.applicationPaused(paused); });
}

void World::shutdown() { prefs_->flushAndWait(); }

// Spends game time in equal steps and carries the remainder over. With a step of 0.02, a frame of
// 0.05 runs two steps and leaves 0.01 for the next. At time scale 0 nothing is added.
void World::runFixedSteps() {
    const double frameDelta = time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    fixedAccumulator_ += frameDelta;
    int steps = 0;
    time_.inFixedStep = true;
    // Hooks that read deltaTime during a fixed step get the step length; the frame's value is put
    // back after the loop.
    time_.deltaTime = step;
    // The tolerance lets a step run when rounding leaves the sum a hair short.
    while (fixedAccumulator_ + 1e-9 >= step) {
        if (steps == time_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0; // capped catch-up: the rest of a long frame is dropped
            break;
        }
        fixedAccumulator_ -= step;
        ++steps;
        time_.fixedTime += step;
        // Components added by a hook land beyond this count and wait for the next step. Destroyed
        // ones leave a null slot, so the indices do not shift.
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (c && c->physicsSteps_ && c->started_ && c->isActiveAndEnabled()) c->onPhysicsStep();
        }
        forEachSystem([step](EngineSystem& s) { s.fixedStep(step); });
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

// Repeats until the queue is empty, since onStart may add components that need starting in the
// same pass.
void World::runPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // Swapped out so that hooks can queue more without disturbing the loop. A component
        // destroyed meanwhile is still in the graveyard, so alive can be asked.
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            c->startQueued_ = false;
            // One that is inactive or disabled is dropped here; with startQueued_ cleared, its
            // next onEnable queues it again.
            if (c->started_ || !c->alive() || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->onStart();
        }
    }
}

void World::runUpdates() {
    // Fixed count, as in the physics loop: a component added during updates first updates next
    // frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->updates_ && c->started_ && c->isActiveAndEnabled()) c->onUpdate();
    }
}

void World::endFrame() {
    // Timed and end-of-frame destruction. Entries added while destroying wait a frame.
    std::vector<TimedDestroy> due;
    std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
        // Undelayed requests carry -1 and are due at once. The others wait on game time, so a time
        // scale of 0 holds them back.
        if (d.dueTime > time_.time + 1e-9) return false;
        due.push_back(d);
        return true;
    });
    for (const TimedDestroy& d : due) {
        // An object can be queued more than once; destroyImmediate ignores one that is already
        // dead.
        if (GameObject* obj = d.object.get()) destroyImmediate(*obj);
        if (Component* c = d.component.get()) destroyComponentNow(*c);
    }
    applyPendingSceneChange();
    advanceBackgroundLoads();
    // Memory is freed here, after the frame's hooks and component loops have finished with their
    // pointers.
    releaseGraveyard();
    if (componentsDirty_) {
        // Null slots are removed only now, because the component loops rely on stable indices.
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
    prefs_->endFrame(time_.unscaledTime);
}

// ---------------------------------------------------------------- objects

Scene& World::sceneForNewObjects() { return buildingScene_ ? *buildingScene_ : *activeScene_; }

GameObject& World::createObject(std::string name, Transform* parent) {
    // A child joins its parent's scene, which may be the kept one, whatever scene is being built.
    Scene& scene = parent ? parent->gameObject().scene() : sceneForNewObjects();
    auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& obj = *owned;
    scene.objects_.push_back(std::move(owned));
    if (parent) {
        // A new object under an inactive parent starts inactive, so its components get no hooks
        // until activation.
        obj.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
        obj.transform_.setParent(parent, false);
    } else {
        scene.roots_.push_back(&obj);
    }
    return obj;
}

GameObject& World::instantiate(const Template& tmpl, Transform* parent) {
    GameObject* root = nullptr;
    buildScope([&] {
        root = &createObject(tmpl.name, parent);
        if (tmpl.build)
            tmpl.build(*root);
        else
            logLine("Template \"" + tmpl.name + "\" is empty");
    });
    return *root;
}

GameObject& World::instantiate(const Template& tmpl, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* root = nullptr;
    buildScope([&] {
        root = &createObject(tmpl.name, parent);
        // The world pose is set before build runs, so the builder and later hooks see the final
        // position, also under a parent.
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
        if (tmpl.build)
            tmpl.build(*root);
        else
            logLine("Template \"" + tmpl.name + "\" is empty");
    });
    return *root;
}

// Collects the components registered during `build` and delivers their hooks once the outermost
// scope closes. An instantiate inside a builder only raises the depth, so its hooks wait for the
// entire outer tree.
void World::buildScope(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    if (--buildDepth_ > 0) return;
    while (!pendingCreate_.empty()) {
        std::vector<Component*> batch;
        // Hooks run at depth 0, where a component they add gets its own hooks at once and a nested
        // instantiate uses pendingCreate_ afresh; the swap keeps that apart from this batch.
        batch.swap(pendingCreate_);
        for (Component* c : batch) {
            c->createPending_ = false;
            deliverCreateHooks(*c);
        }
    }
}

void World::registerComponent(Component& c) {
    components_.push_back(&c);
    if (buildDepth_ > 0) {
        c.createPending_ = true;
        pendingCreate_.push_back(&c);
    } else {
        deliverCreateHooks(c);
    }
}

// Brings a component as far as its state allows, and can be called again: created_ lets onCreate
// run once, and enabledHookState_ pairs each onEnable with one onDisable. On an inactive object
// nothing happens until objectActivationChanged calls back.
void World::deliverCreateHooks(Component& c) {
    if (!c.alive() || !c.gameObject().activeInHierarchy()) return;
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
    }
    // Tested afresh, since onCreate may have destroyed, disabled or deactivated the component.
    if (c.alive() && c.enabled_ && !c.enabledHookState_ && c.gameObject().activeInHierarchy()) {
        c.enabledHookState_ = true;
        c.onEnable();
        // onStart runs once in a component's life, so enabling it again does not queue it.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    }
}

void World::objectActivationChanged(GameObject& obj, bool nowActive) {
    // Index loop: hooks may add components to this object.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        // A component still waiting in a build scope gets its hooks from buildScope, which checks
        // activation then.
        if (c->createPending_ || !c->alive()) continue;
        if (nowActive) {
            deliverCreateHooks(*c);
        } else {
            if (c->enabledHookState_) {
                c->enabledHookState_ = false;
                c->onDisable();
            }
            // Deactivation ends sequences but leaves delayed calls pending. Disabling only the
            // component, in componentEnabledChanged, touches neither.
            sequences_.stopAll(*c);
        }
    }
}

void World::componentEnabledChanged(Component& c) {
    // Nothing is lost by returning: the later create or activation pass reads enabled_ itself.
    if (c.createPending_ || !c.created_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_) {
        deliverCreateHooks(c);
    } else if (c.enabledHookState_) {
        c.enabledHookState_ = false;
        c.onDisable();
    }
}

// Only queues the object; endFrame destroys it, so it stays usable for the rest of the frame. A
// delay of zero or less means the end of the current frame.
void World::destroy(GameObject& object, double delaySeconds) {
    if (!object.alive() || object.destroyRequested_) return;
    timedDestroys_.push_back({Ref<GameObject>(object), {}, delaySeconds > 0 ? time_.time + delaySeconds : -1.0});
}

void World::destroy(Component& component) {
    if (!component.alive() || component.destroying_) return;
    timedDestroys_.push_back({{}, Ref<Component>(component), -1.0});
}

// The order matters: onDisable, then sequences and delayed calls, then onDestroy, and only then
// the unlinking, so the hooks still find the component on its object.
void World::destroyComponentNow(Component& component) {
    if (!component.alive() || component.destroying_) return;
    // Set before any hook, so a hook that destroys the same component returns at the guard above.
    component.destroying_ = true;
    GameObject& owner = component.gameObject();
    if (component.enabledHookState_) {
        component.enabledHookState_ = false;
        component.onDisable();
    }
    sequences_.stopAll(component);
    sequences_.cancelAllInvokes(component);
    if (component.created_) component.onDestroy();
    // Looked up after the hooks, which may have added components and moved the list's storage.
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it == owner.components_.end()) return;
    // Nulled rather than erased, as a component loop may be running over this list.
    std::replace(components_.begin(), components_.end(), &component, static_cast<Component*>(nullptr));
    std::erase(pendingStart_, &component);
    std::erase(pendingCreate_, &component);
    componentsDirty_ = true;
    component.markDestroyed();
    // Ownership moves to the graveyard because the component may be the very one whose hook is on
    // the stack.
    componentGraveyard_.push_back(std::move(*it));
    owner.components_.erase(it);
}

void World::destroyImmediate(GameObject& object) {
    if (!object.alive() || object.destroyRequested_) return;
    destroyTree(object);
}

// Destroys in passes over the whole tree: mark everything, run every onDisable, run every
// onDestroy, then unlink and bury. A hook can thus still reach any other member of the tree.
void World::destroyTree(GameObject& root) {
    std::vector<GameObject*> tree;
    root.forEachInHierarchy([&](GameObject& o) { tree.push_back(&o); });
    for (GameObject* o : tree) {
        // Marked up front so that destroy calls made by the hooks on members of this tree are
        // ignored.
        o->destroyRequested_ = true;
        for (auto& owned : o->components_) owned->destroying_ = true;
    }
    // Hooks first, while the whole tree still exists.
    for (GameObject* o : tree) {
        for (auto& owned : o->components_) {
            Component* c = owned.get();
            if (c->enabledHookState_) {
                c->enabledHookState_ = false;
                c->onDisable();
            }
            sequences_.stopAll(*c);
            sequences_.cancelAllInvokes(*c);
        }
    }
    for (GameObject* o : tree)
        for (auto& owned : o->components_)
            if (owned->created_) owned->onDestroy();

    // Only the root is cut from its surroundings; links inside the tree stay until the objects are
    // freed.
    if (Transform* parent = root.transform_.parent())
        parent->removeChild(&root.transform_);
    else
        std::erase(root.scene_->roots_, &root);
    root.transform_.parent_ = nullptr;

    for (GameObject* o : tree) {
        for (auto& owned : o->components_) {
            Component* c = owned.get();
            std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
            std::erase(pendingStart_, c);
            std::erase(pendingCreate_, c);
            c->markDestroyed();
        }
        componentsDirty_ = true;
        o->transform_.markDestroyed();
        o->markDestroyed();
        graveyard_.push_back(detachFromScene(*o));
    }
}

// Hands over ownership of an object that must still be listed in the scene its scene_ names.
std::unique_ptr<GameObject> World::detachFromScene(GameObject& obj) {
    auto& list = obj.scene_->objects_;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &obj; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void World::releaseGraveyard() {
    graveyard_.clear();
    componentGraveyard_.clear();
    graveyardScenes_.clear();
}

// Moves the entire tree, since switchToScene destroys by root and would take a child with it.
void World::keepAcrossScenes(GameObject& object) {
    GameObject& root = object.transform_.root().gameObject();
    if (root.scene_ == keptScene_.get()) return;
    std::erase(root.scene_->roots_, &root);
    keptScene_->roots_.push_back(&root);
    root.forEachInHierarchy([&](GameObject& o) {
        if (o.scene_ == keptScene_.get()) return;
        // Must come before scene_ changes, because detachFromScene searches the scene named there.
        keptScene_->objects_.push_back(detachFromScene(o));
        o.scene_ = keptScene_.get();
    });
}

GameObject* World::find(std::string_view name) const {
    GameObject* found = nullptr;
    // The walk has no early exit, so the `!found` test keeps the first match. The active scene is
    // searched before the kept one, and inactive objects are skipped.
    forEachObject([&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
    }, false);
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.tag() == tag) found = &o;
    }, false);
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    }, false);
    return out;
}

WorldCounts World::counts() const {
    WorldCounts counts;
    for (const Scene* scene : loadedScenes()) counts.objects += scene->objectCount();
    counts.keptObjects = keptScene_->objectCount();
    for (const auto& object : keptScene_->objects_) counts.keptComponents += object->components().size();
    // Slots of destroyed components stay null until endFrame, so the list's size would count too
    // many.
    counts.components = size_t(std::count_if(components_.begin(), components_.end(),
                                             [](const Component* c) { return c != nullptr; }));
    counts.sequences = sequences_.runningCount();
    counts.delayedCalls = sequences_.pendingCallCount();
    counts.timedDestroys = timedDestroys_.size();
    return counts;
}

void World::forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    for (Scene* scene : loadedScenes()) {
        // Copied because `visit` may create, destroy or move roots.
        const std::vector<GameObject*> roots = scene->roots_;
        for (GameObject* root : roots)
            if (root->alive()) root->forEachInHierarchy(visit, includeInactive);
    }
}

// ---------------------------------------------------------------- scenes

void World::addScene(std::string name, std::function<void(World&)> build) {
    sceneList_.push_back({std::move(name), std::move(build)});
}

int World::sceneIndex(std::string_view name) const {
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i].name == name) return int(i);
    return -1;
}

void World::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(sceneList_.size())) {
        logLine("Scene index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    // Only recorded; the switch happens in endFrame, and the last request of a frame wins.
    pendingSceneIndex_ = buildIndex;
}

void World::loadScene(std::string_view name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        logLine("Scene \"" + std::string(name) + "\" is not in the build");
        return;
    }
    loadScene(index);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(sceneList_.size())) {
        logLine("Scene index " + std::to_string(buildIndex) + " is not in the build");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(buildIndex);
    backgroundLoads_.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        logLine("Scene \"" + std::string(name) + "\" is not in the build");
        return nullptr;
    }
    return loadSceneAsync(index);
}

void World::reloadActiveScene() {
    if (activeScene_->buildIndex() >= 0) loadScene(activeScene_->buildIndex());
}

void World::openScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(sceneList_.size())) {
        logLine("Scene index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    if (inFrame_) return loadScene(buildIndex); // never free objects under a running hook
    // Outside a frame the switch is immediate, and the old scene's memory is freed before
    // returning.
    switchToScene(buildIndex);
    releaseGraveyard();
}

std::vector<Scene*> World::loadedScenes() const { return {activeScene_.get(), keptScene_.get()}; }

bool World::sceneChangePending() const {
    if (pendingSceneIndex_ >= 0) return true;
    return std::any_of(backgroundLoads_.begin(), backgroundLoads_.end(), [this](const std::shared_ptr<SceneLoad>& load) {
        // Asks whether the coming endFrame will activate the load, which first counts one more
        // frame: with 3 frames to load, a count of 2 is already pending.
        return load->allowActivation_ && load->framesLoaded_ + 1 >= backgroundLoadFrames_;
    });
}

void World::applyPendingSceneChange() {
    if (pendingSceneIndex_ < 0) return;
    // Cleared before switching, so a loadScene call made by a hook or builder during the switch is
    // kept for the next frame.
    const int index = std::exchange(pendingSceneIndex_, -1);
    switchToScene(index);
}

void World::advanceBackgroundLoads() {
    for (size_t i = 0; i < backgroundLoads_.size(); ++i) {
        SceneLoad& load = *backgroundLoads_[i];
        load.framesLoaded_ = std::min(load.framesLoaded_ + 1, backgroundLoadFrames_);
        // Loading is counted in frames and progress stops at 0.9 until activation: over 4 frames
        // it reads 0.225, 0.45, 0.675, 0.9. A load without permission to activate stays there and
        // does not hold up the others.
        load.progress_ = 0.9f * float(load.framesLoaded_) / float(backgroundLoadFrames_);
        if (load.framesLoaded_ < backgroundLoadFrames_ || !load.allowActivation_) continue;
        // Holds the load past the erase, which drops the list's reference; hooks may also change
        // the list during the switch.
        const std::shared_ptr<SceneLoad> keep = backgroundLoads_[i];
        backgroundLoads_.erase(backgroundLoads_.begin() + std::ptrdiff_t(i));
        switchToScene(keep->buildIndex_);
        keep->progress_ = 1.0f;
        keep->done_ = true;
        return; // one scene change per frame; other loads carry on next frame
    }
}

// Tells the systems while the old scene still exists, destroys its trees, then builds the new one
// inside a build scope. Components get onCreate and onEnable before sceneLoaded; onStart follows
// in the next frame.
void World::switchToScene(int buildIndex) {
    forEachSystem([this](EngineSystem& s) { s.sceneUnloading(*activeScene_); });
    prefs_->flush();
    const std::vector<GameObject*> roots = activeScene_->roots_;
    for (GameObject* root : roots)
        if (root->alive()) destroyTree(*root);
    // Objects of the old scene may still sit in its list if they were parented elsewhere.
    while (!activeScene_->objects_.empty()) destroyTree(*activeScene_->objects_.front());
    auto next = std::make_unique<Scene>(sceneList_[size_t(buildIndex)].name, buildIndex);
    // The old scene outlives its buried objects, which releaseGraveyard frees first.
    graveyardScenes_.push_back(std::move(activeScene_));
    activeScene_ = std::move(next);
    buildingScene_ = activeScene_.get();
    // Copied, because growing sceneList_ would move the function while it runs.
    const auto build = sceneList_[size_t(buildIndex)].build; // the builder may add scenes
    buildScope([&] {
        if (build) build(*this);
    });
    buildingScene_ = nullptr;
    forEachSystem([this](EngineSystem& s) { s.sceneLoaded(*activeScene_); });
}

void World::sortSystems() {
    // A stable sort keeps systems of equal order in their present sequence.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

} // namespace cb
