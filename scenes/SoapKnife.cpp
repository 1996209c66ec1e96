#include "scenes/SoapKnife.h"

#include <algorithm>

#include "assets/art/ArtPalette.h"
#include "assets/art/SoftSolids.h"
#include "assets/sounds/SoundKit.h"
#include "scenes/ToyKit.h"
#include "soap/KnifeControl.h"
#include "sound/SoundsManager.h"

namespace cb {

namespace {

constexpr float kBladeLength = 2.1f;

// The blade's side: spine on top, the edge below curving up into the tip on the left.
std::vector<Vec2> bladeOutline() {
    std::vector<Vec2> points;
    const float half = kBladeLength / 2;
    for (int i = 0; i <= 12; ++i) { // the edge, from the heel to the tip
        const float t = float(i) / 12;
        const float x = half - t * kBladeLength;
        points.push_back({x, -0.32f + 0.4f * t * t * t});
    }
    points.push_back({-half + 0.05f, 0.2f});
    points.push_back({-half + 0.35f, 0.38f});
    points.push_back({half, 0.4f});
    std::reverse(points.begin(), points.end());
    return points;
}

// One knife model; the shop adds others beside it and shows one at a time.
GameObject& addModel(World& world, Transform& parent) {
    GameObject& model = world.createObject("Kitchen knife", &parent);
    Transform& knife = model.transform();
    GameObject& blade = world.createObject("Blade", &knife);
    // The outline's (x, y) stands up in the knife's x-y plane; its thickness runs along z.
    blade.transform().setLocalRotation(glm::quat_cast(Mat3(Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0))));
    blade.addComponent<MeshFilter>().sharedMesh = SoftSolids::pillow(bladeOutline(), 0.07f, 0.02f, 2);
    blade.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Blade", Color::fromHex(0xaab4c0), ArtPalette::brushedMetal));

    GameObject& handle = world.createObject("Handle", &knife);
    handle.transform().setLocalPosition({kBladeLength / 2 + 0.6f, 0.12f, 0});
    handle.addComponent<MeshFilter>().sharedMesh = SoftSolids::bar({1.2f, 0.34f, 0.26f}, 0.11f, 0.2f);
    handle.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Handle", ArtPalette::woodLight, ArtPalette::wood));

    GameObject& bolster = world.createObject("Bolster", &knife);
    bolster.transform().setLocalPosition({kBladeLength / 2 + 0.02f, 0.1f, 0});
    bolster.addComponent<MeshFilter>().sharedMesh = SoftSolids::bar({0.14f, 0.44f, 0.3f}, 0.05f, 0.1f);
    bolster.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial("Bolster", ArtPalette::metal, ArtPalette::brushedMetal));
    return model;
}

// Three cutting sounds, one drawn for each released cell.
void addSounds(World& world, KnifeControl& knife) {
    SoundsManager& sounds = world.createObject("SoundsManager").addComponent<SoundsManager>();
    for (const char* name : {"soapcut1", "soapcut2", "soapcut3"}) {
        AudioSource& source = world.createObject(name, &sounds.transform()).addComponent<AudioSource>();
        source.setClip(SoundKit::shared().clip(name));
        sounds.soapSounds.emplace_back(source);
    }
    knife.soundsManager = sounds;
}

} // namespace

KnifeControl& addSoapKnife(World& world, Vec3 rest, float maxX, float maxZ) {
    GameObject& object = world.createObject("Knife");
    object.transform().setPosition(rest);
    GameObject& model = addModel(world, object.transform());
    // The blade's cutting box: as long as the blade, a little deeper than the stage's middle.
    BoxCollider& box = object.addComponent<BoxCollider>();
    box.setSize({kBladeLength, 0.6f, 0.3f});
    box.setIsTrigger(true);
    KnifeControl& knife = object.addComponent<KnifeControl>();
    knife.knifeCorrection = Vec3(0);
    knife.maxX = maxX;
    knife.maxZ = maxZ;
    knife.moveSpeedCoef = 18;
    knife.moveSpeedCoefZ = 24;
    GameObject& flat = world.createObject("FlatCollider", &object.transform());
    flat.addComponent<BoxCollider>().setSize({kBladeLength, 0.1f, 0.6f});
    flat.getComponent<BoxCollider>()->setIsTrigger(true);
    knife.additionnalCollider = flat;
    knife.knifeRenderers.emplace_back(model);
    addSounds(world, knife);
    return knife;
}

} // namespace cb
