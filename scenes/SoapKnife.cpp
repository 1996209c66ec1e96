#include "scenes/SoapKnife.h"

#include "assets/sounds/SoundKit.h"
#include "scenes/SoapKnives.h"
#include "scenes/ToyKit.h"
#include "soap/KnifeControl.h"
#include "sound/SoundsManager.h"

namespace cb {

namespace {

constexpr float kBladeLength = 2.1f;

// The shop's knives, one shown at a time, laid along the cutting box: handle to the right,
// the blade's middle over the knife's origin.
void addModels(World& world, Transform& knife, KnifeControl& control) {
    GameObject& models = world.createObject("KnifeModels", &knife);
    models.transform().setLocalEulerAngles({0, 180, 0});
    models.transform().setLocalPosition({kBladeLength / 2, 0.05f, 0});
    for (const KnifeDesign& design : knifeDesigns()) {
        GameObject& model = buildKnifeModel(world, design, &models.transform());
        model.setActive(&design == &knifeDesigns().front());
        control.knifeRenderers.emplace_back(model);
    }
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
    addModels(world, object.transform(), knife);
    addSounds(world, knife);
    return knife;
}

} // namespace cb
