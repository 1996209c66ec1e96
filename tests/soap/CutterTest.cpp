/*
 * Runs the soap cutter on a small bar, from slicing planes through diced layers to the finished
 * level. The fixture gives the manager a template that builds the bar, dice() steps frames until
 * the current layer stands as separate cells, and clearStage() removes cells until the cutter ends
 * the stage. The cutter then moves on to the next layer or completes the level, after which the
 * manager brings a new bar. The tests follow cell counts, bounds, collider meshes and the knife's
 * height through that cycle. Slice counts and a separate collider mesh must be chosen before
 * build().
 */
#include <gtest/gtest.h>

#include "assets/art/MeshAnalysis.h"
#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "soap/Cutter.h"
#include "soap/Destroyer.h"
#include "soap/GameController.h"
#include "soap/KnifeControl.h"
#include "soap/SoapManager.h"

using namespace cb;

namespace {

// A soap manager whose one template is a 4 x 3 x 2.4 rounded bar with its cutter, a knife
// above it and the game in GAME.
class SoapBar : public ::testing::Test {
protected:
    TestWorld world{WorldOptions{{540, 960}, 5, "", true}, 1.0 / 60.0};
    GameController* controller = nullptr;
    SoapManager* manager = nullptr;
    KnifeControl* knife = nullptr;
    // Read when the template is filled, so a change after build() reaches only bars made later.
    // The number of y slices gives the layers, and x times z the cells in a layer.
    glm::ivec3 slices{4, 3, 4};
    ConstMeshPtr colliderMesh; // none: the collider holds the drawn mesh

    // Sets up knife, controller and manager in one build scope, with the template in place before
    // the scope ends. The closing step lets the manager bring its first bar, which cutter() relies
    // on.
    void build() {
        world.buildScope([&] {
            auto& k = world.createObject("Knife");
            k.transform().setPosition({0, 3, -4});
            k.addComponent<BoxCollider>().setSize({0.2f, 0.2f, 0.2f});
            knife = &k.addComponent<KnifeControl>();
            controller = &world.createObject("GameController").addComponent<GameController>();
            manager = &world.createObject("SoapManager").addComponent<SoapManager>();
            manager->gameController = controller;
            controller->soapManager = manager;
            // The manager calls this for every new bar, so it captures the fixture and reads
            // slices and colliderMesh afresh each time.
            manager->soapTemplates.push_back({"Soap", [this](GameObject& root) { fillTemplate(root); }});
        });
        world.step();
    }

    void fillTemplate(GameObject& root) {
        auto soapMaterial = std::make_shared<Material>("Soap");
        auto& bar = world.createObject("Bar", &root.transform());
        const ConstMeshPtr mesh = MeshKit::roundedBox({4, 3, 2.4f}, 0.3f, 3);
        bar.addComponent<MeshFilter>().sharedMesh = mesh;
        bar.addComponent<MeshRenderer>().setSharedMaterial(soapMaterial);
        // Sharing the drawn mesh and holding one of its own are separate cases for the cutter.
        // Setting colliderMesh selects the second.
        bar.addComponent<MeshCollider>().setSharedMesh(colliderMesh ? colliderMesh : mesh);
        auto& cutter = bar.addComponent<Cutter>();
        cutter.xSlices = slices.x;
        cutter.ySlices = slices.y;
        cutter.zSlices = slices.z;
        cutter.firstLayerMaterial = std::make_shared<Material>("First layer");
        cutter.crossSectionMat = std::make_shared<Material>("Cross-section");
        cutter.toDestroyParent = world.createObject("Strips", &root.transform()).transform();
        cutter.finalPartsParent = world.createObject("Parts", &root.transform()).transform();
        cutter.toReveal = world.createObject("Item", &root.transform());
    }

    MeshCollider& collider() const { return *cutter().getComponent<MeshCollider>(); }
    // Searches from the manager each time, because bars are replaced between levels and a stored
    // pointer would outlive its bar. Only the manager's first child is looked at, so a bar must be
    // present.
    Cutter& cutter() const { return *manager->transform().child(0)->find("Bar")->gameObject().getComponent<Cutter>(); }
    int cells() const { return cutter().finalPartsParent->childCount(); }
    // Frames until the stage's cells stand ready.
    int dice() {
        int frames = 0;
        // Returns 0 if the cells are already there. The limit of 100 frames keeps a cutter that
        // never gets ready from hanging the test, and the caller's cell count then fails instead.
        while (!cutter().canCut && frames < 100) {
            world.step();
            ++frames;
        }
        return frames;
    }
    // Removes cells as the kill zone would, one per frame, until the stage ends.
    int clearStage() {
        int removed = 0;
        // Kept from before the loop, since the cutter advances currentStage itself and that change
        // is one of the signs that the stage is over.
        const int stage = cutter().currentStage;
        // A finished last stage may have no next stage to move to, so canCut and the cell count
        // end the loop too.
        while (cutter().currentStage == stage && cutter().canCut && cells() > 0) {
            world.destroyImmediate(cutter().finalPartsParent->child(0)->gameObject());
            ++removed;
            // The cutter notices the lower count during a frame. Removing several cells per step
            // would make the returned number overshoot the real threshold.
            world.step();
        }
        return removed;
    }
};

// A layer has 4 x 4 = 16 cells. The first two stages end when ten are gone and six remain; the
// last one ends already after five, with eleven left.
TEST_F(SoapBar, FourByThreeByFourStagesEndAtSixAndThenElevenCells) {
    build();
    // Cutting into n parts takes n - 1 planes, hence 3, 2 and 3.
    EXPECT_EQ(cutter().xSlicingPlanes.size(), 3u);
    EXPECT_EQ(cutter().ySlicingPlanes.size(), 2u);
    EXPECT_EQ(cutter().zSlicingPlanes.size(), 3u);
    // The bar is 3 high and centred on 0, so its top is at 1.5. With three layers of height 1 the
    // first plane lies at 1.5 - 1 = 0.5.
    EXPECT_NEAR(cutter().ySlicingPlanes[0].position.y, 0.5f, 1e-4f);
    EXPECT_EQ(cutter().ySlicingPlanes[0].normal, Vec3(0, -1, 0));

    const struct {
        int removed;
    } stages[] = {{10}, {10}, {5}};
    for (int stage = 0; stage < 3; ++stage) {
        const int frames = dice();
        // Dicing is spread over frames, and the bound grows with the x slices: at most 4 + 4 = 8
        // frames here.
        EXPECT_LE(frames, slices.x + 4) << stage;
        EXPECT_EQ(cells(), 16) << stage;
        EXPECT_EQ(cutter().currentStage, stage);
        EXPECT_EQ(clearStage(), stages[stage].removed) << stage;
        EXPECT_EQ(cells(), 0) << stage; // the rest is cleared with the stage
    }
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
    EXPECT_FALSE(knife->canCut);
    EXPECT_EQ(knife->transform().position(), Vec3(0, 3, -4));
}

TEST_F(SoapBar, CellsStandFrozenInTheirOwnBoxesAndTheBarLosesOneLayerPerStage) {
    build();
    dice();
    const Bounds bar = cutter().renderer->bounds();
    // The layer from 1.5 down to 0.5 has left the bar and now exists only as cells.
    EXPECT_NEAR(bar.max.y, 0.5f, 1e-3f);
    float volume = 0;
    for (Transform* cell : cutter().finalPartsParent->children()) {
        const auto* body = cell->gameObject().getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        // Fitted to its piece, its floor lifted off the bar below.
        const BoxCollider& box = *cell->gameObject().getComponent<BoxCollider>();
        const Bounds piece = cell->gameObject().getComponent<MeshFilter>()->sharedMesh->bounds();
        const Vec3 lift{0, 0.03f, 0};
        EXPECT_LT(glm::distance(box.center() - box.size() / 2.0f, piece.min + lift), 1e-4f);
        EXPECT_LT(glm::distance(box.center() + box.size() / 2.0f, piece.max), 1e-4f);
        const Vec3 size = box.size();
        // A cell can be no larger than its share of the bar: 4 / 4 = 1 along x and 2.4 / 4 = 0.6
        // along z. Rounded edges may make outer cells smaller.
        EXPECT_LE(size.x, 1.0f + 1e-3f);
        EXPECT_LE(size.z, 0.6f + 1e-3f);
        volume += size.x * size.y * size.z;
        EXPECT_EQ(cell->gameObject().getComponent<MeshRenderer>()->sharedMaterials().back()->name, "First layer");
    }
    // The full layer would be 4 x 1 x 2.4 = 9.6. The lifted floors and the rounding take some of
    // it, so 85 percent, 8.16, is enough to show that no cell is missing or badly shrunk.
    EXPECT_GT(volume, 4 * 1 * 2.4f * 0.85f);
    EXPECT_EQ(cutter().toDestroyParent->childCount(), 0);
    // The knife stands inside the first layer.
    EXPECT_GT(knife->transform().position().y, 0.5f);
    EXPECT_LT(knife->transform().position().y, 1.5f);
}

TEST_F(SoapBar, TheNextStageHeightIsTheMiddleOfTheNewLayer) {
    build();
    dice();
    clearStage();
    // The new layer runs from 0.5 to -0.5, with its middle at 0. The one after it runs from -0.5
    // to -1.5, with its middle at -1.
    EXPECT_NEAR(knife->targetY, 0.0f, 1e-3f);
    dice();
    clearStage();
    EXPECT_NEAR(knife->targetY, -1.0f, 1e-3f);
}

TEST_F(SoapBar, ALayerPlaneThatMissesTheBarSkipsToTheNextLayer) {
    build();
    dice();
    // Must happen while stage 0 is still standing, because the cutter uses plane 1 as soon as that
    // stage is cleared.
    cutter().ySlicingPlanes[1].position.y = 40; // above the bar: nothing to cut
    clearStage();
    EXPECT_TRUE(world.logged("Cutter: layer 1 of \"Bar\" does not cut the bar"));
    dice();
    EXPECT_EQ(cutter().currentStage, 2);
    EXPECT_EQ(cells(), 16); // the rest of the bar is diced as the last layer
    clearStage();
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
}

TEST_F(SoapBar, ACoarseColliderMeshOfItsOwnIsCutByEveryLayerPlane) {
    colliderMesh = MeshKit::roundedBox({4, 3, 2.4f}, 0.3f, 1);
    build();
    // The heights of the bar's top after the first and the second layer plane, in stage order.
    for (const float top : {0.5f, -0.5f}) {
        dice();
        const ConstMeshPtr& held = collider().sharedMesh();
        ASSERT_TRUE(held);
        EXPECT_NE(held, cutter().filter->sharedMesh) << top;
        EXPECT_NEAR(held->bounds().max.y, top, 1e-3f);
        EXPECT_NEAR(held->bounds().min.y, -1.5f, 1e-3f);
        // Fewer triangles than the drawn mesh means the collider was cut from its own coarse mesh
        // and not swapped for the drawn one. The closed check below adds that the cut face was
        // capped.
        EXPECT_LT(held->triangleCount(), cutter().filter->sharedMesh->triangleCount());
        EXPECT_TRUE(MeshAnalysis::isClosed(*held)) << top;
        EXPECT_TRUE(collider().enabled());
        clearStage();
    }
    EXPECT_FALSE(collider().enabled()); // the last stage is the rest of the bar itself
}

// A coarse collider of 4 x 0.8 x 2.4 centred at the given height, beside a bar whose first
// layer plane lies at 0.5: wholly below it, or wholly above.
class ColliderBesideThePlane : public SoapBar, public ::testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(ColliderBesideThePlane, StaysWhenBelowAndGoesWhenAbove) {
    const auto [centreY, stays] = GetParam();
    // Works on a copy, since the kit hands out const meshes. The bounds must be recalculated after
    // the shift, or they would still describe the box around 0.
    auto moved = std::make_shared<Mesh>(*MeshKit::roundedBox({4, 0.8f, 2.4f}, 0.2f, 1));
    for (Vec3& p : moved->positions) p.y += centreY;
    moved->recalculateBounds();
    colliderMesh = moved;
    build();
    EXPECT_EQ(collider().enabled(), stays);
    EXPECT_EQ(collider().sharedMesh(), colliderMesh);
}

// The box is 0.8 high: centred at -1 it spans -1.4 to -0.6, below the plane at 0.5, and at 1 it
// spans 0.6 to 1.4, above it. In the second case the collider is switched off but keeps its mesh.
INSTANTIATE_TEST_SUITE_P(Heights, ColliderBesideThePlane,
                         ::testing::Values(std::make_pair(-1.0f, true), std::make_pair(1.0f, false)));

class OneLayer : public SoapBar, public ::testing::WithParamInterface<int> {};

// One, zero and negative y slices all give no layer plane. The only stage is then also the last,
// so it ends after five cells, and the bar's renderer is off because the whole bar has turned into
// cells.
TEST_P(OneLayer, IsOneStageDicedFromTheWholeBar) {
    slices = {4, GetParam(), 4};
    build();
    EXPECT_TRUE(cutter().ySlicingPlanes.empty());
    EXPECT_GT(dice(), 0);
    EXPECT_EQ(cells(), 16);
    EXPECT_FALSE(cutter().renderer->enabled());
    EXPECT_EQ(clearStage(), 5);
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
}

INSTANTIATE_TEST_SUITE_P(YSlices, OneLayer, ::testing::Values(1, 0, -3));

TEST_F(SoapBar, TheLevelCompletesOnceAndTheNextBarArrivesASecondLater) {
    build();
    for (int stage = 0; stage < 3; ++stage) {
        dice();
        clearStage();
    }
    world.stepSeconds(1.05);
    // Exactly 1 shows that completion was counted once, although frames went on for a second after
    // the last stage.
    EXPECT_EQ(world.prefs().getInt("LEVEL"), 1);
    EXPECT_EQ(manager->transform().childCount(), 1);
    EXPECT_EQ(cutter().currentStage, 0);
    dice();
    EXPECT_EQ(cells(), 16);
    EXPECT_FALSE(cutter().Started());
    // Freeing a single cell is enough to count as started, and it need not be the first one.
    cutter().finalPartsParent->child(3)->gameObject().getComponent<Rigidbody>()->setIsKinematic(false);
    EXPECT_TRUE(cutter().Started());
}

} // namespace

namespace {

TEST_F(SoapBar, ThePresentClosingNeverReplacesABarThePlayerHasStartedCutting) {
    build();
    dice();
    GameObject* fresh = &manager->transform().child(0)->gameObject();
    controller->HidePresentStuff();
    // The old bar has to be gone by the end of this frame, so that just one child is left to
    // compare.
    world.step();
    ASSERT_EQ(manager->transform().childCount(), 1);
    EXPECT_NE(&manager->transform().child(0)->gameObject(), fresh); // an untouched bar may be replaced
    dice();

    GameObject* started = &manager->transform().child(0)->gameObject();
    cutter().finalPartsParent->child(0)->gameObject().getComponent<Rigidbody>()->setIsKinematic(false);
    controller->HidePresentStuff();
    world.step();
    EXPECT_EQ(&manager->transform().child(0)->gameObject(), started);
}

TEST_F(SoapBar, TheKillZoneRemovesFallingCellsButNotTheKnife) {
    build();
    dice();
    auto& zone = world.createObject("KillZone");
    zone.transform().setPosition({0, -6, 0});
    zone.addComponent<BoxCollider>().setSize({40, 1, 40});
    zone.addComponent<Destroyer>();
    knife->gameObject().addComponent<Rigidbody>(); // it falls onto the zone too
    Rigidbody* cell = cutter().finalPartsParent->child(0)->gameObject().getComponent<Rigidbody>();
    // The bar reaches only to x = 2, so nothing lies between the cell and the zone, whose top is
    // at -5.5.
    cell->transform().setPosition({8, 0, 0}); // beside the bar, over the open kill zone
    cell->setIsKinematic(false);
    cell->setVelocity({0, 5, 0});
    // The Ref turns empty when the object is destroyed, which a raw pointer could not show.
    const Ref<GameObject> falling = cell->gameObject();
    EXPECT_TRUE(world.stepUntil([&] { return !falling; }, 300));
    // Fifteen is still above the number at which the stage ends, so no other cell has been cleared
    // away with it.
    EXPECT_EQ(cells(), 15);
    world.stepSeconds(2);
    EXPECT_TRUE(world.find("Knife"));
}

} // namespace
