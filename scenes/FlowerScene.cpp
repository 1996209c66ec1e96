#include "scenes/FlowerScene.h"

#include <cmath>

#include "platform/engine.h"

#include "assets/art/ArtPalette.h"
#include "assets/art/MeshKit.h"
#include "scenes/PopToyParts.h"
#include "scenes/ToyKit.h"
#include "toys/pop/FlowerLoverTest.h"

namespace cb {

namespace {

constexpr int kPetals = 12;
constexpr float kPetalLength = 1.45f;
constexpr float kPetalWidth = 0.5f;
constexpr float kHeartRadius = 0.5f;
const Vec3 kHead{0, 0.9f, 0};
const Color kPetalWhite = Color::fromHex(0xfffaf2);
const Color kHeartGold = ArtPalette::candy()[2];
const Color kStemGreen = Color::fromHex(0x5fae3e);

MaterialPtr petalMaterial(Color colour) { return lookMaterial("Petal", colour, ArtPalette::paperLook); }

// Petal `i` lies in the flower's plane, its cupped face towards the camera (-z), pointing
// out at its angle, leaning a little forward like a real daisy's.
Quat petalTurn(int i) {
    const float angle = 360.0f * float(i) / float(kPetals) + 90.0f;
    return glm::angleAxis(glm::radians(angle - 90.0f), Vec3(0, 0, 1)) *
           glm::angleAxis(glm::radians(-100.0f), Vec3(1, 0, 0));
}

// A petal mesh centred on its middle, so the petal turns about its middle as it falls.
MeshPtr centredPetal() {
    auto mesh = std::make_shared<Mesh>(*MeshKit::petal(kPetalLength, kPetalWidth, 0.07f, 0.1f)); // moved: a copy
    for (Vec3& p : mesh->positions) p.z -= kPetalLength * 0.5f;
    mesh->recalculateBounds();
    return mesh;
}

// The daisy's petals, every one a plucked-on-tap body: collider, and a rigid body whose
// gravity waits for the tap.
Template daisyPetals() {
    return {"Daisy", [](GameObject& flower) {
                const MeshPtr mesh = centredPetal();
                const MaterialPtr white = petalMaterial(kPetalWhite);
                const MaterialPtr blush = petalMaterial(lerp(kPetalWhite, ArtPalette::candy()[0], 0.12f));
                for (int i = 0; i < kPetals; ++i) {
                    const Quat turn = petalTurn(i);
                    const Vec3 middle = turn * Vec3(0, 0, kPetalLength * 0.5f) + Vec3(0, 0, 0.02f * float(i % 2));
                    GameObject& petal = poptoy::addMesh(flower.world(), "desyPatel", &flower.transform(), mesh,
                                                        i % 2 ? blush : white, middle);
                    petal.transform().setLocalRotation(turn);
                    BoxCollider& box = petal.addComponent<BoxCollider>();
                    // A little wider than the petal, so the last one alone is 44 points across.
                    box.setSize({kPetalWidth * 1.12f, 0.12f, kPetalLength * 0.9f});
                    box.setIsTrigger(true); // the petals overlap at the heart: taps find them, they never push
                    petal.addComponent<Rigidbody>().setUseGravity(false);
                }
            }};
}

void addStem(World& world) {
    const MaterialPtr green = lookMaterial("Stem", kStemGreen, ArtPalette::silicone);
    poptoy::addMesh(world, "Stem", nullptr, MeshKit::cylinder(0.09f, 5.0f), green, kHead + Vec3(0, -2.6f, 0.25f));
    for (float side : {-1.0f, 1.0f}) {
        GameObject& leaf = poptoy::addMesh(world, "Leaf", nullptr, MeshKit::petal(1.3f, 0.55f, 0.08f, 0.15f), green,
                                           kHead + Vec3(0, side < 0 ? -2.6f : -3.3f, 0.22f));
        leaf.transform().setLocalRotation(
            glm::angleAxis(glm::radians(side * 55.0f - 90.0f + (side < 0 ? 180.0f : 0.0f)), Vec3(0, 0, 1)) *
            glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
    }
}

// The flower's place: the golden heart stands in it for good; the petals come and go.
Transform& addHead(World& world) {
    GameObject& head = poptoy::place(world, "FlowerHead", nullptr, kHead);
    poptoy::addMesh(world, "Heart", &head.transform(), MeshKit::dome(kHeartRadius, 0.28f),
                    lookMaterial("Heart", kHeartGold, ArtPalette::silicone), Vec3(0, 0, -0.06f), poptoy::kFaceCamera);
    return head.transform();
}

} // namespace

void buildFlowerScene(World& world) {
    addToyKit(world, {.camera = CameraPreset::tableFit({0, 1.6f, -9}, {0, 0.3f, 0}, 50), .sounds = {"pop"}});
    addStem(world);
    Transform& head = addHead(world);
    FlowerLoverTest& flower = world.createObject("FlowerLoverTest").addComponent<FlowerLoverTest>();
    flower.desnyPatelObj = daisyPetals();
    flower.parentTra = head;
}

} // namespace cb
