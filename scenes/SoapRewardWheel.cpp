#include "scenes/SoapRewardWheel.h"

#include <array>
#include <cmath>
#include <string>

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "platform/engine/ui.h"
#include "platform/tween.h"
#include "scenes/ShellUi.h"
#include "scenes/SoapScreens.h"
#include "scenes/ToyKit.h"
#include "soap/CheckRewardType.h"
#include "soap/DoubleReward.h"
#include "soap/LevelComplete.h"
#include "soap/ScreenAreaFit.h"
#include "soap/WorldPointLabel.h"

namespace cb {

namespace {

namespace palette = shellui::palette;

constexpr std::array<const char*, 7> kSegments = {"2x", "3x", "4x", "5x", "4x", "3x", "2x"};
constexpr float kSpanDegrees = 140.0f;
constexpr float kInnerRadius = 0.24f, kOuterRadius = 0.86f;
constexpr float kWheelDepth = 4.2f;            // in front of the camera
constexpr float kSwingSeconds = 0.55f;         // one sweep from side to side
constexpr float kBackplateRim = 0.07f, kHubRadius = 0.11f;
// A label's distance from the hub, in canvas units, on a phone's wheel: its labels' full size.
constexpr float kLabelFullSizeDistance = 270;
// The watch-video button stands just above the level-complete card, the wheel above it.
constexpr float kGap = 30, kButtonHeight = 150;
constexpr float kButtonBottom = kLevelCompleteCardHeight + kGap; // above the banner's share

// A wedge pointing up (+Y) from the hub, `degrees` wide.
std::vector<Vec2> wedge(float degrees, float inner = kInnerRadius, float outer = kOuterRadius) {
    std::vector<Vec2> outline;
    const int steps = 8;
    for (int k = 0; k <= steps; ++k) {
        const float a = glm::radians(-degrees / 2 + degrees * float(k) / float(steps));
        outline.push_back({std::sin(a) * outer, std::cos(a) * outer});
    }
    for (int k = steps; k >= 0; --k) {
        const float a = glm::radians(-degrees / 2 + degrees * float(k) / float(steps));
        outline.push_back({std::sin(a) * inner, std::cos(a) * inner});
    }
    return outline;
}

// Extrusions lie in XZ facing +Y; a quarter turn about X stands them facing the camera.
GameObject& addFacingSlab(World& world, const std::string& name, ConstMeshPtr mesh, Color color, const MaterialLook& look,
                          Transform& parent) {
    GameObject& slab = world.createObject(name, &parent);
    slab.transform().setLocalEulerAngles({-90, 0, 0});
    slab.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    slab.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial(name, color, look));
    return slab;
}

void addSegments(World& world, GameObject& wheel, GameObject& labels) {
    const float step = kSpanDegrees / float(kSegments.size());
    const auto& hues = ArtPalette::candy();
    for (size_t i = 0; i < kSegments.size(); ++i) {
        const int multiplier = CheckRewardType::MultiplierOf(kSegments[i]);
        GameObject& segment = world.createObject(kSegments[i], &wheel.transform());
        segment.transform().setLocalEulerAngles({0, 0, kSpanDegrees / 2 - step * (float(i) + 0.5f)});
        addFacingSlab(world, "Face", MeshKit::extrusion(wedge(step * 0.96f), 0.06f, 30), hues[size_t(multiplier - 2)],
                      ArtPalette::silicone, segment.transform());
        BoxCollider& zone = segment.addComponent<BoxCollider>();
        const float chord = 2 * kOuterRadius * std::sin(glm::radians(step / 2));
        zone.setSize({chord * 0.98f, kOuterRadius - kInnerRadius, 0.3f});
        zone.setCenter({0, (kOuterRadius + kInnerRadius) / 2, 0});

        GameObject& labelPoint = world.createObject("LabelPoint", &segment.transform());
        labelPoint.transform().setLocalPosition({0, kOuterRadius * 0.74f, -0.05f});
        // Ink reads on every candy segment; white was lost on the yellow ones.
        ui::Text& label = shellui::title(labels, std::string("Label") + kSegments[i], kSegments[i], 46);
        label.color = palette::ink;
        ui::RectTransform::of(label.gameObject()).sizeDelta = {120, 70};
        WorldPointLabel& follow = label.gameObject().addComponent<WorldPointLabel>();
        follow.target = &labelPoint.transform();
        follow.sizeFrom = &wheel.transform();
        follow.fullSizeDistance = kLabelFullSizeDistance;
    }
}

// The needle on its pivot: a tapered arm and a hub, and at its tip the trigger that reads
// the segment it stops over.
GameObject& addNeedle(World& world, GameObject& wheel, DoubleReward& reward) {
    GameObject& pivot = world.createObject("Pivot", &wheel.transform());
    pivot.transform().setLocalPosition({0, 0, -0.08f});
    pivot.transform().setLocalEulerAngles({0, 0, kSpanDegrees / 2 - 6});
    TweenAnimation& swing = pivot.addComponent<TweenAnimation>();
    swing.steps.push_back({.type = TweenAnimation::Type::LocalRotate, .to = {0, 0, -(kSpanDegrees / 2 - 6)},
                           .duration = kSwingSeconds, .ease = Ease::InOutSine, .loops = -1,
                           .loopType = LoopType::Yoyo, .autoPlay = false});
    const std::vector<Vec2> arm = {{-0.05f, 0}, {0.05f, 0}, {0.012f, kOuterRadius + 0.04f}, {-0.012f, kOuterRadius + 0.04f}};
    addFacingSlab(world, "Arm", MeshKit::extrusion(arm, 0.05f, 30), palette::ink, ArtPalette::brushedMetal,
                  pivot.transform());
    GameObject& hub = world.createObject("Hub", &pivot.transform());
    hub.transform().setLocalEulerAngles({-90, 0, 0});
    hub.addComponent<MeshFilter>().sharedMesh = MeshKit::cylinder(kHubRadius, 0.08f, 32);
    hub.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Hub", palette::amber, ArtPalette::brushedMetal));

    GameObject& tip = world.createObject("NeedleTip", &pivot.transform());
    tip.transform().setLocalPosition({0, (kOuterRadius + kInnerRadius) / 2 + 0.1f, 0.08f});
    tip.addComponent<Rigidbody>().setIsKinematic(true);
    BoxCollider& collider = tip.addComponent<BoxCollider>();
    collider.setSize({0.02f, 0.3f, 0.3f});
    collider.setIsTrigger(true);
    tip.addComponent<CheckRewardType>().ref_DoubleReward = &reward;
    reward.neddleCol = &collider;
    return pivot;
}

GameObject& addWatchVideoButton(GameObject& root, DoubleReward& reward) {
    ui::Button& button = shellui::primaryButton(root, "WatchVideo", "Multiply my coins", palette::mint);
    shellui::place(button.gameObject(), {0.5f, kSoapBannerShare}, {640, kButtonHeight}, {0, kButtonBottom})
        .pivot = {0.5f, 0};
    shellui::onClick(button, [ref = Ref<DoubleReward>(reward)] {
        if (ref) ref->ShowAds();
    });
    return button.gameObject();
}

// The wheel fills the room between the watch-video button and the top bar, whatever the
// screen's shape.
void fitBetweenButtonAndTopBar(GameObject& root, GameObject& wheel) {
    GameObject& area = ui::UiFactory::element("WheelArea", root).gameObject();
    ui::RectTransform& rect = ui::RectTransform::of(area);
    rect.stretch({40, kButtonBottom + kButtonHeight + kGap, 40, kSoapTopBarTop + kSoapTopBarHeight + kGap});
    rect.setAnchors({0, kSoapBannerShare}, {1, 1});
    ScreenAreaFit& fit = wheel.addComponent<ScreenAreaFit>();
    fit.area = ui::RectTransform::of(area);
    const float outer = kOuterRadius + kBackplateRim;
    const float halfWidth = outer * std::sin(glm::radians((kSpanDegrees + 8) / 2));
    fit.extentMin = {-halfWidth, -kHubRadius};
    fit.extentMax = {halfWidth, outer};
    fit.depth = kWheelDepth;
}

} // namespace

DoubleReward& addRewardWheel(World& world, LevelComplete& panel, GameObject* uiParent, bool active) {
    GameObject& parent = uiParent ? *uiParent : ui::UiFactory::canvas(world, "RewardWheelCanvas", 65).gameObject();
    // The wheel's root is a full-screen element, so its labels and button lay out in the
    // panel; the wheel itself is a world object below it, placed before the camera.
    GameObject& root = ui::UiFactory::element("RewardWheel", parent).gameObject();
    ui::RectTransform::of(root).stretch();
    DoubleReward& reward = root.addComponent<DoubleReward>();
    reward.ref_LevelComplete = &panel;
    GameObject& wheel = world.createObject("Wheel", &root.transform());
    fitBetweenButtonAndTopBar(root, wheel);
    addFacingSlab(world, "Backplate", MeshKit::extrusion(wedge(kSpanDegrees + 8, kInnerRadius - 0.06f, kOuterRadius + kBackplateRim), 0.04f, 30),
                  palette::surface, ArtPalette::silicone, wheel.transform())
        .transform()
        .setLocalPosition({0, 0, 0.06f});
    addSegments(world, wheel, root);
    reward.pivot = &addNeedle(world, wheel, reward);
    reward.watchVideoBtn = &addWatchVideoButton(root, reward);
    root.setActive(active);
    return reward;
}

} // namespace cb
