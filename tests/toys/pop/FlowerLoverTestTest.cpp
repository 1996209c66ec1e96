/*
 * Checks a flower whose petals are plucked one by one and which is replaced once all are gone.
 * build() sets up a parent, the toy and a template function, and its closing step lets the toy
 * make the first flower. Taps go through the primary pointer at a petal's starting place, and a
 * petal counts as plucked when its rigid body has gravity switched on. flower() and petal() read
 * toy->patelObj anew on each call, so after a renewal the same helpers look at the new flower.
 */
#include "toys/pop/FlowerLoverTest.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

#include "sound/SoundManager.h"
#include "tests/toys/pop/PopToyFixture.h"

using namespace cb;
using namespace cb::testing;

namespace {

constexpr int kPetals = 8;

Vec3 petalAt(int i) { return {float(i) * 1.2f - 4.2f, 0, 0}; }

// A flower of eight petals in a row ("desyPatel", box colliders, rigid bodies without
// gravity) placed under a parent that already holds another child; the main library.
class Flower : public ::testing::Test {
protected:
    TestWorld world;
    Camera* camera = nullptr;
    FlowerLoverTest* toy = nullptr;
    GameObject* keeper = nullptr;

    void build(bool library = true) {
        camera = &addTestCamera(world, true, 6.0f);
        if (library) addTestLibrary<SoundManager>(world, {"pop"});
        world.buildScope([&] {
            GameObject& parent = world.createObject("FlowerParent");
            keeper = &world.createObject("Heart", &parent.transform()); // the parent's first child
            toy = &world.createObject("FlowerLoverTest").addComponent<FlowerLoverTest>();
            toy->parentTra = parent.transform();
            // The template is a name and a function that fills the new object, so a renewed flower
            // gets eight new petals with gravity off rather than the fallen ones.
            toy->desnyPatelObj = {"Flower", [](GameObject& flower) {
                                      for (int i = 0; i < kPetals; ++i) {
                                          GameObject& petal =
                                              flower.world().createObject("desyPatel", &flower.transform());
                                          petal.transform().setLocalPosition(petalAt(i));
                                          petal.addComponent<BoxCollider>().setSize(Vec3(1, 1, 0.2f));
                                          petal.addComponent<Rigidbody>().setUseGravity(false);
                                      }
                                  }};
        });
        world.step();
    }

    GameObject& flower() const { return *toy->patelObj; }
    GameObject& petal(int i) const { return flower().transform().child(i)->gameObject(); }
    bool plucked(int i) const { return petal(i).getComponent<Rigidbody>()->useGravity(); }
    // A local petal position serves as a world position here, which holds while the parent and the
    // flower stand at the origin. It keeps pointing at the starting place after the petal has
    // fallen.
    Vec2 screen(int i) const { return screenOf(*camera, petalAt(i)); }

    void tap(int i) {
        world.tap(screen(i));
        world.step(2);
    }
};

TEST_F(Flower, ATapPlucksThePetalWhichFallsAndCannotBePluckedAgain) {
    build();
    EXPECT_EQ(flower().transform().parent(), toy->parentTra.get());
    tap(3);
    EXPECT_TRUE(plucked(3));
    EXPECT_FALSE(petal(3).getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(toy->counter, 1);
    EXPECT_EQ(playsOf(world, "pop"), 1u);
    const float y = petal(3).transform().position().y;
    // Free fall at 9.81 would cover about 0.44 units in 0.3 s, so the expected drop of 0.2 is a
    // loose bound that leaves room for the physics steps.
    world.stepSeconds(0.3);
    EXPECT_LT(petal(3).transform().position().y, y - 0.2f) << "falls under gravity";
    EXPECT_FALSE(plucked(2));
}

TEST_F(Flower, OnlyThePressFramePlucksNotAHoldOrADrag) {
    build();
    world.input().pointerDown(screen(0));
    world.step();
    for (int i = 1; i < 4; ++i) {
        world.input().pointerMove(screen(i));
        world.step(3);
    }
    world.input().pointerUp(screen(3));
    world.step();
    EXPECT_TRUE(plucked(0));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(plucked(i)) << i;
    world.touch(1, screen(5)); // a touch is not the primary pointer here
    world.step();
    EXPECT_FALSE(plucked(5));
    EXPECT_EQ(toy->counter, 1);
}

TEST_F(Flower, TheEighthPetalRenewsTheFlowerOneAndAHalfSecondsLaterAndOnlyTheFlowerGoes) {
    build();
    for (int i = 0; i < kPetals; ++i) tap(i);
    // The counter returns to 0 with the eighth pluck itself, well before the new flower exists.
    EXPECT_EQ(toy->counter, 0);
    Ref<GameObject> bare = toy->patelObj;
    // tap() runs two frames and the press acts in the first, so the pluck lies one frame before
    // the present time.
    const double last = world.time().time - world.frameSeconds();
    world.stepUntil([&] { return world.time().time - last >= 1.5 - 0.02; });
    EXPECT_TRUE(bare) << "the bare flower stays for 1.5 s";
    world.stepUntil([&] { return !bare; });
    EXPECT_NEAR(world.time().time - last, 1.5, 0.02);
    ASSERT_TRUE(toy->patelObj);
    EXPECT_NE(toy->patelObj.get(), bare.get());
    EXPECT_TRUE(keeper->activeSelf()) << "the parent's other child stays";
    // Two children mean the kept one and the new flower; a leftover old flower would make three.
    EXPECT_EQ(toy->parentTra->childCount(), 2);
    for (int i = 0; i < kPetals; ++i) EXPECT_FALSE(plucked(i));
    tap(2);
    EXPECT_TRUE(plucked(2)) << "plucking starts again";
}

TEST_F(Flower, OnlyTheExactNamePlucksAndWithoutALibraryPluckingIsSilent) {
    build(false);
    petal(0).setName("DesyPatel");
    tap(0);
    EXPECT_FALSE(plucked(0));
    tap(1);
    EXPECT_TRUE(plucked(1));
    EXPECT_EQ(playsOf(world, "pop"), 0u);
}

TEST(FlowerLoverTest, WithoutATemplateOrAParentItSaysSoAndDoesNothing) {
    TestWorld world;
    addTestCamera(world);
    FlowerLoverTest& toy = world.createObject("FlowerLoverTest").addComponent<FlowerLoverTest>();
    world.step();
    EXPECT_TRUE(world.logged("FlowerLoverTest on \"FlowerLoverTest\" has no flower template"));
    EXPECT_TRUE(world.logged("FlowerLoverTest on \"FlowerLoverTest\" has no parent for the flower"));
    world.tap(Vec2(100, 100));
    world.step(2);
    EXPECT_FALSE(toy.patelObj);
}

} // namespace
