/*
 * Builds the pea pod scene: the toy kit with its camera and sound, one manager, and a column of
 * pods with their peas and stems. The manager is filled with both sets of pea looks first, because
 * building a pod reads the fresh ones from it. Each finished pod is then handed back as a record
 * of its object and three positions, and stored in the manager in pod order.
 */
#include "scenes/PeaPodScene.h"

#include "platform/engine.h"
#include "platform/engine/physics/CircleCollider2D.h"

#include "scenes/PeaPodArt.h"
#include "scenes/ToyKit.h"
#include "toys/pop/Pea.h"
#include "toys/pop/PeaPopManager.h"

namespace cb {

namespace {

constexpr int kPods = 3;
constexpr int kPeasPerPod = 5;
constexpr float kPeaDiameter = 0.95f;
// 5 * 0.95 + 1.1 = 5.85 units, so the row of peas leaves 0.55 free at either end.
constexpr float kPodLength = kPeasPerPod * kPeaDiameter + 1.1f;
constexpr float kPodWidth = 1.55f;
constexpr float kPodGap = 2.6f;
// A pod centred here still has its near end at 11 - 2.925 = 8.075.
constexpr float kOffScreen = 11.0f; // well past the widest screen's edge
const Color kJuice = Color::fromHex(0x8bd14f);

SpriteRenderer& addSprite(World& world, const std::string& name, Transform* parent, SpritePtr sprite, Vec3 at,
                          int order) {
    GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition(at);
    SpriteRenderer& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// A splash of pea juice: a few droplets thrown out and falling, gone within the second.
Template juiceSplash() {
    return {"PeaSplash", [](GameObject& root) {
                ParticleSystem& splash = root.addComponent<ParticleSystem>();
                splash.sortingOrder = 3; // over the peas
                splash.looping = false;
                splash.duration = 0.3f;
                // No steady stream: all the droplets come from the single burst at time 0, and the
                // longest lived is gone after 0.55 seconds.
                splash.rateOverTime = 0;
                splash.bursts = {{0.0f, 14}};
                splash.shape = ParticleSystem::Shape::Circle;
                splash.shapeRadius = 0.15f;
                splash.startLifetime = {0.3f, 0.55f};
                splash.startSpeed = {2.0f, 4.0f};
                splash.startSize = {0.22f, 0.4f};
                splash.gravityModifier = 0.6f;
                // Droplets already thrown keep to their own path even if the splash object moves.
                splash.simulationSpace = ParticleSystem::Space::World;
                splash.startColor = kJuice;
                splash.colorOverLifetime = {{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 1, 1, 0)}};
                splash.endSizeScale = 0.5f;
            }};
}

PeaPopManager::PeaData addPod(World& world, int podIndex, const PeaPopManager& manager) {
    // Centres the column on 0 with the first pod on top: 2.6, 0 and -2.6.
    const float y = (float(kPods - 1) * 0.5f - float(podIndex)) * kPodGap;
    GameObject& pod = world.createObject("PeaPod" + std::to_string(podIndex + 1));
    pod.transform().setPosition({0, y, 0});
    pod.addComponent<SpriteRenderer>().sprite = PeaPodArt::pod(kPodLength, kPodWidth);
    for (int i = 0; i < kPeasPerPod; ++i) {
        // Centres the row on the pod: -1.9, -0.95, 0, 0.95 and 1.9.
        const float x = (float(i) - float(kPeasPerPod - 1) * 0.5f) * kPeaDiameter;
        SpriteRenderer& pea = addSprite(world, "Pea" + std::to_string(i + 1), &pod.transform(),
                                        manager.PeaPresSpriteArr[size_t(i)], {x, 0.08f, -0.01f}, 1);
        pea.gameObject().setTag("Pea");
        // Radius 0.475 at a spacing of 0.95: neighbouring colliders meet without overlapping.
        pea.gameObject().addComponent<CircleCollider2D>().setRadius(kPeaDiameter * 0.5f);
        // This is the pod's index, the same for all its peas, and equals the pod's place in
        // peaData.
        pea.gameObject().addComponent<Pea>().peaIndex = podIndex;
    }
    // The one child that is not a pea comes last.
    addSprite(world, "Stem", &pod.transform(), PeaPodArt::stem(0.9f), {kPodLength * 0.5f + 0.15f, 0.25f, -0.02f}, 2);
    // Right of the screen, left of it and the resting place, all at the pod's own height.
    return {pod, Vec3(kOffScreen, y, 0), Vec3(-kOffScreen, y, 0), Vec3(0, y, 0)};
}

void addPods(World& world) {
    PeaPopManager& manager = world.createObject("PeaPopManager").addComponent<PeaPopManager>();
    // Mind the names: PeaSpriteArr takes the squeezed looks and PeaPresSpriteArr the fresh ones.
    manager.PeaSpriteArr = PeaPodArt::peas(kPeasPerPod, kPeaDiameter, true);
    manager.PeaPresSpriteArr = PeaPodArt::peas(kPeasPerPod, kPeaDiameter, false);
    manager.peaPrefabs = juiceSplash();
    for (int pod = 0; pod < kPods; ++pod) manager.peaData.push_back(addPod(world, pod, manager));
}

} // namespace

// The camera frames 6.75 by 7.8 units. One gap of height per pod leaves 1.3 above the top pod's
// centre, more than its half width of 0.775.
void buildPeaPodScene(World& world) {
    // Orthographic: the pea pipeline casts at depth 0. As wide as the pods and their stems, so
    // a pea is 44 points or more on every phone.
    addToyKit(world, {.camera = CameraPreset::boardFit(Vec2(kPodLength + 0.9f, kPods * kPodGap)), .sounds = {"pop"}});
    addPods(world);
}

} // namespace cb
