// The pieces of the press toys are fingertip targets: measured as the toy's own query finds
// them (a ray from the main camera, or the 2D point cast at the sheet's plane), each one is
// hit across at least 44 points, both ways, on 9:16 and 20:9 phones. The daisy's petals
// overlap, so its last petal is measured alone, as the player meets it.
#include <gtest/gtest.h>

#include <string>

#include "input/ScreenCast.h"
#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/TouchTarget.h"
#include "scenes/BubbleWrapScene.h"
#include "scenes/ButtonBoardScene.h"
#include "scenes/FidgetBoardScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/PeaPodScene.h"
#include "scenes/SimpleDimpleScene.h"
#include "scenes/TwoSidedPopitScene.h"

namespace cb {
namespace {

enum class Query { Ray3D, Point2D };

struct Piece {
    const char* scene;
    void (*build)(World&);
    const char* name; // the first active object of this name
    Query query;
    void (*prepare)(World&) = nullptr; // sets the scene to where the piece is met
};

bool hits(World& world, const GameObject& piece, Query query, Vec2 screen) {
    if (query == Query::Point2D) {
        const Camera* camera = Camera::main(world);
        const RaycastHit2D hit = ScreenCast::pointCast(world, {screen, -camera->transform().position().z});
        return hit.gameObject() == &piece;
    }
    Ray ray;
    RaycastHit hit;
    return ScreenCast::raycast(world, {screen, 0}, ray, hit) && hit.gameObject() == &piece;
}

// Pixels from `centre` along `step` that still hit the piece.
float reach(World& world, const GameObject& piece, Query query, Vec2 centre, Vec2 step) {
    int n = 0;
    while (n < 2000 && hits(world, piece, query, centre + float(n + 1) * step)) ++n;
    return float(n);
}

GameObject* firstActive(World& world, const std::string& name) {
    GameObject* found = nullptr;
    world.forEachObject([&](GameObject& object) {
        if (!found && object.name() == name && object.activeInHierarchy()) found = &object;
    });
    return found;
}

// Every petal but the first plucked out of reach.
void leaveOnePetal(World& world) {
    const GameObject* first = firstActive(world, "desyPatel");
    world.forEachObject([&](GameObject& object) {
        if (object.name() == "desyPatel" && &object != first) object.getComponent<Collider>()->setEnabled(false);
    });
}

TEST(ToyPieceTargets, EveryPieceIsAtLeast44PointsAcrossOnPhones) {
    const Piece pieces[] = {
        {"SimpleDimple", buildSimpleDimpleScene, "Dimple1", Query::Ray3D},
        {"TwoSidedPopit", buildTwoSidedPopitScene, "Front1", Query::Ray3D},
        {"BubbleWrap", buildBubbleWrapScene, "Bolla", Query::Point2D},
        {"PeaPod", buildPeaPodScene, "Pea1", Query::Point2D},
        {"ButtonBoard", buildButtonBoardScene, "btnPinPong", Query::Ray3D},
        {"ButtonBoard", buildButtonBoardScene, "BottoneOff", Query::Ray3D},
        {"FidgetBoard", buildFidgetBoardScene, "Up", Query::Ray3D},
        {"FidgetBoard", buildFidgetBoardScene, "Button", Query::Ray3D},
        {"FidgetBoard", buildFidgetBoardScene, "Lever Handle", Query::Ray3D},
        {"FidgetBoard", buildFidgetBoardScene, "Knob", Query::Ray3D},
        {"FidgetBoard", buildFidgetBoardScene, "Spinning Ball", Query::Ray3D},
        {"FidgetBoard", buildFidgetBoardScene, "Cube Button", Query::Ray3D},
        {"ButtonBoard", buildButtonBoardScene, "PressBtn", Query::Ray3D},
        {"Flower", buildFlowerScene, "desyPatel", Query::Ray3D, leaveOnePetal},
    };
    for (const IVec2 size : {IVec2(540, 960), IVec2(432, 960), IVec2(1080, 2400)})
        for (const Piece& p : pieces) {
            SCOPED_TRACE(std::string(p.scene) + " " + p.name + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            TestWorld world(WorldOptions{.screenSize = size, .seed = 2});
            world.addScene(p.scene, p.build);
            world.openScene(0);
            world.step(2);
            if (p.prepare) p.prepare(world);
            GameObject* piece = firstActive(world, p.name);
            ASSERT_TRUE(piece);
            const Vec2 centre(Camera::main(world)->worldToScreenPoint(piece->transform().position()));
            ASSERT_TRUE(hits(world, *piece, p.query, centre)) << "its middle is not its own";
            const float across = 1 + reach(world, *piece, p.query, centre, {1, 0}) +
                                 reach(world, *piece, p.query, centre, {-1, 0});
            const float down = 1 + reach(world, *piece, p.query, centre, {0, 1}) +
                               reach(world, *piece, p.query, centre, {0, -1});
            EXPECT_GE(ui::pixelsToPoints(across, Vec2(size)), ui::kMinTouchTargetPoints) << across << " px across";
            EXPECT_GE(ui::pixelsToPoints(down, Vec2(size)), ui::kMinTouchTargetPoints) << down << " px down";
        }
}

} // namespace
} // namespace cb
