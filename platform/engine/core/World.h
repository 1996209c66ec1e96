#pragma once
// The engine instance: scenes and their objects, the frame, clocks, input, timed sequences,
// delayed calls, engine systems and the services (prefs, haptics, app, build settings,
// random). One world runs in the app; each test makes its own (see TestWorld).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/core/AppServices.h"
#include "platform/engine/core/BuildSettings.h"
#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/GameTime.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneLoad.h"
#include "platform/engine/core/SequenceScheduler.h"
#include "platform/engine/core/Template.h"

namespace cb {

class Camera;
class PrefsStore;
class Haptics;

struct WorldOptions {
    IVec2 screenSize{540, 960};
    uint64_t seed = 0;          // 0: seeded from the clock
    std::string prefsPath;      // empty: preferences kept in memory only
    bool headless = true;
};

// What the world holds at a moment, for diagnostics (soak runs, leak checks).
struct WorldCounts {
    size_t objects = 0;       // scene objects of the loaded scenes, inactive ones included
    size_t keptObjects = 0;   // of those, the ones kept across scene changes
    size_t components = 0;    // components of those objects
    size_t keptComponents = 0; // of those, the components of the kept objects
    size_t sequences = 0;     // timed sequences running
    size_t delayedCalls = 0;  // delayed calls still to run
    size_t timedDestroys = 0; // destructions waiting for their delay
};

// One entry of the build's ordered scene list.
struct SceneEntry {
    std::string name;
    std::function<void(World&)> build;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- The frame (see platform/engine.h for the order) ----
    // Runs one frame that lasted `realDeltaSeconds` of real time.
    void stepFrame(double realDeltaSeconds);
    const GameTime& time() const { return time_; }
    void setTimeScale(double scale);
    // Focus loss and return: pausing flushes the preference store.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // Flushes what must reach the disk; call once before the world goes away in the app.
    void shutdown();

    Input& input() { return input_; }
    const Input& input() const { return input_; }
    IVec2 screenSize() const { return screenSize_; }
    void setScreenSize(IVec2 size) { screenSize_ = glm::max(size, IVec2(1)); }

    // ---- Objects ----
    // A new active object at the root of the scene being built (or the active scene), or
    // under `parent` (keeping a local pose of identity).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Builds a template's tree; the root takes the template's name.
    GameObject& instantiate(const Template& tmpl, Transform* parent = nullptr);
    GameObject& instantiate(const Template& tmpl, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // Destroys at the end of this frame, or after `delaySeconds` of game time.
    void destroy(GameObject& object, double delaySeconds = 0);
    // Removes one component at the end of this frame (onDisable, onDestroy); its object stays.
    void destroy(Component& component);
    // Destroys now: hooks run, the object leaves its scene and every Ref reads empty. Memory
    // is released at the end of the frame, so a component may destroy its own object.
    void destroyImmediate(GameObject& object);
    // Moves a root object (and its tree) into the scene of kept objects, which is never unloaded.
    void keepAcrossScenes(GameObject& object);

    // Runs `build` with hooks held back until it returns (used by scene builders and templates).
    void buildScope(const std::function<void()>& build);

    // Finds by exact, case-sensitive name / tag among active objects of all loaded scenes.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // Every object of every loaded scene, depth-first in hierarchy order.
    void forEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;

    // ---- Scenes ----
    void addScene(std::string name, std::function<void(World&)> build);
    const std::vector<SceneEntry>& sceneList() const { return sceneList_; }
    int sceneIndex(std::string_view name) const; // -1 when absent
    // Replaces the active scene after the current frame. Unknown scenes are logged and ignored.
    void loadScene(int buildIndex);
    // Whether a scene change waits for the end of this frame. Such a frame is not drawn: the
    // screen keeps the last frame until the next scene's first, so a scene that leaves before
    // its first frame (a consent screen already answered) is never seen, and neither is the
    // frame in which a covering overlay lets go just before the change.
    // Background loads count once they are allowed to activate and will at this frame's end.
    bool sceneChangePending() const;
    void loadScene(std::string_view name);
    // Loads in the background; with activation held back the scene waits at progress 0.9.
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    void reloadActiveScene();
    // Replaces the active scene at once. Only between frames (start-up, tests); inside a
    // frame it behaves like loadScene.
    void openScene(int buildIndex);
    Scene& activeScene() { return *activeScene_; }
    const Scene& activeScene() const { return *activeScene_; }
    Scene& keptScene() { return *keptScene_; }
    // The active scene and the scene of kept objects.
    std::vector<Scene*> loadedScenes() const;
    // Frames a background load takes before it reaches 0.9 (tests may set it).
    void setBackgroundLoadFrames(int frames) { backgroundLoadFrames_ = std::max(1, frames); }

    // ---- Systems and services ----
    template <class T>
    T& system();
    template <class T>
    T* findSystem() const;
    SequenceScheduler& sequences() { return sequences_; }
    PrefsStore& prefs() { return *prefs_; }
    Haptics& haptics() { return *haptics_; }
    const Haptics& haptics() const { return *haptics_; }
    AppServices& app() { return app_; }
    BuildSettings& settings() { return settings_; }
    Random& random() { return random_; }
    bool headless() const { return options_.headless; }

    // Rises whenever any object moves or changes layer, or a system reports a change of
    // its own (e.g. a collider's shape): syncing passes skip work while it stands still.
    uint64_t sceneVersion() const { return sceneVersion_; }
    void noteSceneChanged() { ++sceneVersion_; }

    // Active and enabled cameras, in the order they were enabled (Camera registers itself).
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void addCamera(Camera& camera) { cameras_.push_back(&camera); }
    void removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

    // Counted at the call; between frames nothing waits in the graveyard.
    WorldCounts counts() const;

    // Components of the world in creation order (internal: update pass, tools).
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component& c);
    void deliverCreateHooks(Component& c);
    void objectActivationChanged(GameObject& obj, bool nowActive);
    void componentEnabledChanged(Component& c);
    void runPendingStarts();
    void runFixedSteps();
    void runUpdates();
    void endFrame();
    void destroyTree(GameObject& obj);
    void destroyComponentNow(Component& component);
    // Runs `phase` on each system of a snapshot of the order: a system created meanwhile
    // joins from the next phase, and none runs twice.
    template <class Phase>
    void forEachSystem(Phase phase);
    void releaseGraveyard();
    void applyPendingSceneChange();
    void switchToScene(int buildIndex);
    void advanceBackgroundLoads();
    Scene& sceneForNewObjects();
    std::unique_ptr<GameObject> detachFromScene(GameObject& obj);
    void sortSystems();

    WorldOptions options_;
    GameTime time_;
    Input input_;
    IVec2 screenSize_;
    bool paused_ = false;
    bool inFrame_ = false;
    double fixedAccumulator_ = 0;
    SequenceScheduler sequences_{time_};
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Haptics> haptics_;
    AppServices app_;
    BuildSettings settings_;
    Random random_;

    std::vector<SceneEntry> sceneList_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> keptScene_;
    Scene* buildingScene_ = nullptr;
    int pendingSceneIndex_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
    int backgroundLoadFrames_ = 3;

    std::vector<Camera*> cameras_;
    uint64_t sceneVersion_ = 1;
    std::vector<Component*> components_;   // creation order; nulls compacted at frame end
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingCreate_; // held back by an open build scope
    int buildDepth_ = 0;
    bool componentsDirty_ = false;

    struct TimedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double dueTime;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<Scene>> graveyardScenes_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::vector<EngineSystem*> phaseOrder_; // the order the running phase walks (forEachSystem)
    int phaseDepth_ = 0;
};

template <class T>
T& World::system() {
    auto it = systems_.find(typeid(T));
    if (it == systems_.end()) {
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        systems_.emplace(typeid(T), std::move(created));
        systemOrder_.push_back(&ref);
        sortSystems();
        return ref;
    }
    return static_cast<T&>(*it->second);
}

template <class Phase>
void World::forEachSystem(Phase phase) {
    // The order as the phase begins: a system created during it joins from the next phase.
    // The outermost phase copies it into a buffer kept from frame to frame, so a frame
    // allocates nothing; a phase run from inside another takes a copy of its own.
    if (phaseDepth_ > 0) {
        const std::vector<EngineSystem*> snapshot = systemOrder_;
        for (EngineSystem* system : snapshot) phase(*system);
        return;
    }
    phaseOrder_ = systemOrder_;
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } const depth(phaseDepth_);
    for (EngineSystem* system : phaseOrder_) phase(*system);
}

template <class T>
T* World::findSystem() const {
    const auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c); t && c->alive() && (includeInactive || c->isActiveAndEnabled())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c); t && c->alive() && (includeInactive || c->isActiveAndEnabled())) out.push_back(t);
    return out;
}

} // namespace cb
