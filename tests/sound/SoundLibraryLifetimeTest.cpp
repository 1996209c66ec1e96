// Creation rules shared by both library classes: one registered library per class, never a
// destroyed one.
#include <gtest/gtest.h>

#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

// Each typed test body below runs once per class in Libraries, with TypeParam naming the class,
// and gets its own new world from this fixture. Because the fixture is a template, the member has
// to be reached as this->world.
template <class Library> class SoundLibraryLifetime : public ::testing::Test {
protected:
    cb::TestWorld world;
};

using Libraries = ::testing::Types<SoundManager, SoundManager_vesk>;

// Declared without a body, so a class added to Libraries needs its own specialization before the
// log test can link.
template <class Library> const char* className();
template <> const char* className<SoundManager>() { return "SoundManager"; }
template <> const char* className<SoundManager_vesk>() { return "SoundManager_vesk"; }
TYPED_TEST_SUITE(SoundLibraryLifetime, Libraries);

TYPED_TEST(SoundLibraryLifetime, SecondLibraryInOneSceneDestroysItsObjectAndInstanceKeepsTheFirst) {
    cb::TestWorld& w = this->world;
    // Filled in by the scene builder, so it is read only after openScene.
    TypeParam* first = nullptr;
    w.addScene("Toy", [&](cb::World& scene) {
        scene.createObject("Other").addComponent<cb::AudioSource>();
        first = &soundtest::addLibrary<TypeParam>(scene, "First");
        soundtest::addLibrary<TypeParam>(scene, "Second");
    });
    w.openScene(0);
    EXPECT_EQ(TypeParam::Instance.get(), first);
    EXPECT_EQ(w.find("Second"), nullptr) << "the whole object of the duplicate is gone";
    EXPECT_NE(w.find("First"), nullptr);
    EXPECT_NE(w.find("Other"), nullptr);
    w.step();
    EXPECT_EQ(TypeParam::Instance.get(), first);
}

TYPED_TEST(SoundLibraryLifetime, AfterASceneChangeInstanceIsTheNewScenesLibraryOrEmpty) {
    cb::TestWorld& w = this->world;
    w.addScene("A", [](cb::World& scene) { soundtest::addLibrary<TypeParam>(scene, "A library"); });
    w.addScene("B", [](cb::World& scene) { soundtest::addLibrary<TypeParam>(scene, "B library"); });
    w.addScene("Quiet", [](cb::World& scene) { scene.createObject("Nothing"); });
    w.openScene(0);
    // This copy of the Ref still refers to A's library after Instance has moved on, and it tests
    // false once that library is destroyed, which a raw pointer could not show.
    const cb::Ref<TypeParam> fromA = TypeParam::Instance;
    ASSERT_TRUE(fromA);

    w.loadScene("B");
    w.step();
    EXPECT_FALSE(fromA) << "the library dies with its scene";
    ASSERT_TRUE(TypeParam::Instance);
    EXPECT_EQ(TypeParam::Instance->gameObject().name(), "B library");

    w.loadScene("Quiet");
    w.step();
    EXPECT_FALSE(TypeParam::Instance);
}

TYPED_TEST(SoundLibraryLifetime, LibraryWithoutAudioSourceReportsItAndStaysSilent) {
    cb::TestWorld& w = this->world;
    // The component is added directly because addLibrary would also create an AudioSource. The
    // clips do hold "pop", so the silence checked below cannot come from a missing name.
    w.createObject("Bare").addComponent<TypeParam>().clips = soundtest::entries({"pop"});
    EXPECT_EQ(w.logCount(std::string(className<TypeParam>()) + " on \"Bare\" has no AudioSource: it stays silent"), 1u);
    TypeParam::Instance->PlayOneShot("pop", 1.0f);
    EXPECT_TRUE(soundtest::takePlayed(w).empty());
}

} // namespace
