// The finger-dragged bodies, 3D (BallSeliverDrag) and 2D (WoodDragRigidbody): the same
// velocity servo, so the same cases run on both.
#include "toys/physics/BallSeliverDrag.h"
#include "toys/physics/WoodDragRigidbody.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"

namespace {

using cb::Vec2;
using cb::Vec3;

// A camera looking along +z at the origin, a body under it, and the dragger on the camera.
template <class Dragger> struct DragScene {
    cb::TestWorld world;
    cb::Camera* camera = nullptr;
    cb::GameObject* piece = nullptr;
    Dragger* drag = nullptr;

    explicit DragScene(bool orthographic) {
        cb::GameObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<cb::Camera>();
        camera->orthographic = orthographic;
        drag = &eye.addComponent<Dragger>();
        piece = &world.createObject("Piece");
        piece->transform().setPosition({0.5f, 1, 0});
        addBody();
        world.step(2);
    }

    void addBody();
    Vec3 at() const { return piece->transform().position(); }
    Vec3 velocity() const;
    bool holding() const { return bool(drag->selectedRigidbody); }
    Vec2 screenOf(Vec3 p) const { return Vec2(camera->worldToScreenPoint(p)); }
    // The screen point of the grab point moved by `by` world units at the grab depth.
    Vec2 fingerMovedBy(Vec3 by) const { return screenOf(drag->originalScreenTargetPosition + by); }
};

template <> void DragScene<BallSeliverDrag>::addBody() {
    piece->addComponent<cb::SphereCollider>().setRadius(0.5f);
    piece->addComponent<cb::Rigidbody>();
}
template <> Vec3 DragScene<BallSeliverDrag>::velocity() const { return piece->getComponent<cb::Rigidbody>()->velocity(); }
template <> void DragScene<WoodDragRigidbody>::addBody() {
    piece->addComponent<cb::CircleCollider2D>().setRadius(0.5f);
    piece->addComponent<cb::Rigidbody2D>();
}
template <> Vec3 DragScene<WoodDragRigidbody>::velocity() const {
    return Vec3(piece->getComponent<cb::Rigidbody2D>()->velocity(), 0);
}

template <class Dragger> class FingerDrag : public ::testing::Test {};
using Draggers = ::testing::Types<BallSeliverDrag, WoodDragRigidbody>;
TYPED_TEST_SUITE(FingerDrag, Draggers);

// Grabbed off its centre while falling, moved by (1, 0) and held still: the body comes to
// hover one unit to the side of where it was grabbed, the grab offset kept, against gravity.
TYPED_TEST(FingerDrag, KeepsTheGrabOffsetAndHoversAgainstGravity) {
    for (const bool orthographic : {true, false}) {
        // The 2D pick reads the point at depth 0 from the main camera: a flat scene's camera.
        if (!orthographic && std::is_same_v<TypeParam, WoodDragRigidbody>) continue;
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        DragScene<TypeParam> scene(orthographic);
        scene.world.input().pointerDown(scene.screenOf(scene.at() + Vec3(0.25f, -0.2f, 0)));
        scene.world.step();
        ASSERT_TRUE(scene.holding());
        const Vec3 grabbed = scene.drag->originalRigidbodyPos;
        scene.world.input().pointerMove(scene.fingerMovedBy({1, 0, 0}));
        scene.world.step(90);
        EXPECT_NEAR(scene.at().x, grabbed.x + 1, 0.02f);
        EXPECT_NEAR(scene.at().y, grabbed.y, 0.03f) << "held up: it sags a step's worth of gravity at most";
        EXPECT_LT(glm::length(scene.velocity()), 0.05f);
    }
}

// Released while the finger sweeps: the body flies on with the servo's last velocity.
TYPED_TEST(FingerDrag, ReleasingWhileMovingThrowsTheBody) {
    DragScene<TypeParam> scene(true);
    scene.world.input().pointerDown(scene.screenOf(scene.at()));
    scene.world.step();
    for (int i = 1; i <= 12; ++i) {
        scene.world.input().pointerMove(scene.fingerMovedBy({0.15f * float(i), 0, 0}));
        scene.world.step();
    }
    const float sweeping = scene.velocity().x;
    ASSERT_GT(sweeping, 4.0f); // 0.15 units a frame is 9 units a second
    scene.world.input().pointerUp(scene.fingerMovedBy({1.8f, 0, 0}));
    scene.world.step();
    EXPECT_FALSE(scene.holding());
    const float x = scene.at().x;
    scene.world.step(10);
    EXPECT_GT(scene.at().x - x, 0.5f) << "it carries on after the finger lifted";
}

TYPED_TEST(FingerDrag, APressOnEmptySpaceOrOnABodilessColliderHoldsNothing) {
    DragScene<TypeParam> scene(true);
    scene.world.input().pointerDown(scene.screenOf({-3, -3, 0}));
    scene.world.step();
    EXPECT_FALSE(scene.holding());
    scene.world.input().pointerUp(scene.screenOf({-3, -3, 0}));
    scene.world.step();

    cb::GameObject& wall = scene.world.createObject("Wall");
    wall.transform().setPosition({-3, -3, 0});
    if constexpr (std::is_same_v<TypeParam, BallSeliverDrag>)
        wall.addComponent<cb::BoxCollider>();
    else
        wall.addComponent<cb::BoxCollider2D>();
    scene.world.input().pointerDown(scene.screenOf({-3, -3, 0}));
    scene.world.step();
    EXPECT_FALSE(scene.holding());
}

// The held body's object destroyed: nothing is driven any more, and nothing breaks.
TYPED_TEST(FingerDrag, AHeldBodyThatIsDestroyedIsLetGo) {
    DragScene<TypeParam> scene(true);
    scene.world.input().pointerDown(scene.screenOf(scene.at()));
    scene.world.step();
    ASSERT_TRUE(scene.holding());
    scene.world.destroy(*scene.piece);
    scene.world.step(3);
    EXPECT_FALSE(scene.holding());
}

} // namespace
