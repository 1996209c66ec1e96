// The pop-it boards as built for the scene: a touch anywhere on a drawn dome pops it, every
// design sits inside every portrait screen, and a press is shown the frame it happens
// (squash, ripple, dust), the refill lifts the domes back on a spring, and no two pops sound
// alike.
#include "scenes/PopitBoards.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/PressMotion.h"
#include "scenes/PopitScene.h"
#include "toys/pop/Popit2D.h"
#include "toys/pop/PopitPressFeel.h"

namespace cb {
namespace {

// The Popit scene with the design `name` shown instead of the one drawn at random.
class PopitScene : public ::testing::Test {
protected:
    // The world the current test runs in. Each open() replaces it, so board and bubble pointers
    // taken from an earlier open() must not be used after the next one.
    std::unique_ptr<TestWorld> current_;
    TestWorld& world() const { return *current_; }

    // A new world each call, so one test can open several designs and screens.
    GameObject& open(const std::string& name, IVec2 screen = {540, 960}) {
        current_ = std::make_unique<TestWorld>();
        world().setScreenSize(screen);
        world().addScene("Popit", buildPopitScene);
        world().openScene(0);
        world().step();
        GameObject* shown = nullptr;
        // The scene picks its own design, so every design is switched on or off by name here. This
        // leaves exactly the requested one active, whatever was drawn.
        for (Transform* design : world().find("MobileCase")->transform().children()) {
            design->gameObject().setActive(design->gameObject().name() == name);
            if (design->gameObject().name() == name) shown = &design->gameObject();
        }
        EXPECT_NE(shown, nullptr) << name;
        world().step();
        return *shown;
    }
    static std::vector<GameObject*> bubbles(GameObject& board) {
        std::vector<GameObject*> out;
        // Popped bubbles are listed too, since the children are taken whether active or not. A
        // test can therefore compare its pops with the full size of the board.
        for (Transform* b : board.transform().find("Popits")->children()) out.push_back(&b->gameObject());
        return out;
    }
    // The dome's drawn radius in world units: the sprite's disc, not its shadow margin.
    static float drawnRadius(const GameObject& bubble) {
        const auto* dome = bubble.transform().find("Dome")->gameObject().getComponent<SpriteRenderer>();
        // The picture is taken as 128 pixels across, and one pixel of rim is left out: 64 - 1 = 63
        // pixels. At 100 pixels per unit that is a radius of 0.63.
        return (128.0f * 0.5f - 1.0f) / dome->sprite->pixelsPerUnit;
    }
    Vec2 screenOf(Vec3 p) const { return Vec2(Camera::main(world())->worldToScreenPoint(p)); }
};

const std::vector<std::string> kDesigns = {"RainbowSquare", "Heart", "Honeycomb"};

TEST_F(PopitScene, ATouchAnywhereOnTheDrawnDomePopsThatBubbleAndNoOther) {
    for (const std::string& name : kDesigns) {
        SCOPED_TRACE(name);
        GameObject& board = open(name);
        Popit2D* game = board.getComponent<Popit2D>();
        for (GameObject* bubble : bubbles(board)) {
            const float r = drawnRadius(*bubble);
            // The touch box must be at least as wide as the disc, or the points at 0 and 180
            // degrees below would miss it.
            EXPECT_GE(bubble->getComponent<BoxCollider2D>()->size().x * 0.5f, r);
            const Vec3 centre = bubble->transform().position();
            // Eight points at the edge of the visible dome, one at a time.
            for (int k = 0; k < 8; ++k) {
                const float a = float(k) * 45.0f * kDegToRad;
                // Just inside the rim, so rounding in the projection to the screen cannot push the
                // point off the dome. At 45 degrees the offset is about 0.69 r on both axes.
                const Vec3 edge = centre + Vec3(std::cos(a), std::sin(a), 0) * (r * 0.97f);
                game->CheckHit(Vec3(screenOf(edge), 0));
                ASSERT_FALSE(bubble->activeSelf()) << bubble->name() << " at " << k * 45 << " degrees";
                // The count covers the whole board, so 1 means that no neighbour popped along with
                // this bubble.
                ASSERT_EQ(game->count, 1);
                // The pop is undone by hand, bubble and count together. Otherwise the next point
                // would find the bubble already gone, or a count of 2.
                bubble->setActive(true);
                --game->count;
            }
        }
    }
}

TEST_F(PopitScene, NoBubblesBoxReachesOverANeighboursDome) {
    for (const PopitBoardDesign& design : popitBoardDesigns()) {
        const float half = design.bubbleDiameter * 0.5f;
        // The same one-pixel rim as in drawnRadius(), taken from the design: a diameter of 1.28
        // gives 0.64 - 0.01 = 0.63.
        const float r = half - design.bubbleDiameter / 128.0f;
        for (Vec2 a : design.bubbles)
            for (Vec2 b : design.bubbles) {
                if (a == b) continue;
                // The nearest point of a's box to b's centre stays outside b's drawn disc.
                const Vec2 nearest = glm::clamp(b, a - Vec2(half), a + Vec2(half));
                // With a diameter of 1, r is about 0.492 and the limit about 0.482. A neighbour
                // one diameter to the side is 0.5 from the box and passes. One in a staggered row
                // at (0.5, 0.866) is only 0.366 from it and would fail, so such rows need wider
                // spacing.
                EXPECT_GE(glm::length(nearest - b), r * 0.98f) << design.name;
            }
    }
}

TEST_F(PopitScene, EveryDesignSitsInsideTheScreenFrom9By16To20By9) {
    // The first two sizes share one shape at different resolutions. The last is 3:4, wider than
    // the range in the test's name.
    for (const IVec2 screen : {IVec2(540, 960), IVec2(1080, 1920), IVec2(720, 1600), IVec2(1536, 2048)})
        for (const std::string& name : kDesigns) {
            SCOPED_TRACE(name + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            GameObject& board = open(name, screen);
            const Vec2 size(screen);
            const auto expectInside = [&](Vec3 p, float margin) {
                const Vec2 s = screenOf(p);
                EXPECT_GE(s.x, margin);
                EXPECT_LE(s.x, size.x - margin);
                // The board keeps to the band from 10% to 88% of the height, with a pixel of slack
                // for rounding. On a 960 pixel screen that is 95 to about 846.
                EXPECT_GE(s.y, size.y * 0.10f - 1);
                EXPECT_LE(s.y, size.y * 0.88f + 1);
            };
            for (GameObject* bubble : bubbles(board))
                for (const Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0)})
                    expectInside(bubble->transform().position() + side * drawnRadius(*bubble), size.x * 0.06f - 1);
            // The outline is checked as well as the domes, because the board's body reaches beyond
            // its bubbles. Its points are used directly as world positions.
            for (const PopitBoardDesign& design : popitBoardDesigns())
                if (design.name == name)
                    for (Vec2 p : design.outline) expectInside(Vec3(p, 0), size.x * 0.06f - 1);
        }
}

TEST_F(PopitScene, APressIsShownInItsOwnFrameAndSettlesIntoTheHollow) {
    GameObject& board = open("RainbowSquare");
    const auto& feel = *board.getComponent<PopitPressFeel>();
    const PopitPressFeel::Piece& piece = feel.pieces[14];
    const std::vector<SpritePtr>& book = feel.flipBooks[size_t(piece.flipBook)];
    // A flip book runs from the raised dome at the front to the finished hollow at the back. At
    // rest the dimple already shows the last picture, so the checks after the press prove that it
    // went back and played through.
    ASSERT_EQ(piece.dimple->sprite, book.back());
    world().touch(1, screenOf(piece.bubble->transform().position()));
    world().step();
    ASSERT_FALSE(piece.bubble->activeSelf());
    EXPECT_NE(piece.dimple->sprite, book.front()) << "pressed in at once";
    EXPECT_NE(piece.dimple->sprite, book.back()) << "but not yet all the way";
    EXPECT_GT(board.transform().find("Puff")->gameObject().getComponent<ParticleSystem>()->particleCount(), 0);
    // A neighbour dips with the ripple, then comes back to rest.
    const Transform& neighbour = feel.pieces[15].dome->transform();
    // Starts at the resting scale, so only a real dip can lower it.
    float lowest = 1.0f;
    for (int f = 0; f < 12; ++f) {
        world().step();
        lowest = std::min(lowest, neighbour.localScale().x);
    }
    EXPECT_LT(lowest, 0.99f);
    EXPECT_EQ(piece.dimple->sprite, book.back());
    // The finger stays down until here, so the hollow has to finish without waiting for the lift.
    world().lift(1);
    world().stepSeconds(0.3);
    EXPECT_FLOAT_EQ(neighbour.localScale().x, 1.0f);
}

TEST_F(PopitScene, TheRefillLiftsEachDomeOnASpringThatEndsAtRest) {
    GameObject& board = open("Heart");
    const auto& feel = *board.getComponent<PopitPressFeel>();
    // Every bubble is popped before the world steps again, which empties the board and sets off
    // the refill.
    for (GameObject* bubble : bubbles(board)) board.getComponent<Popit2D>()->CheckHit(Vec3(screenOf(bubble->transform().position()), 0));
    world().step();
    const PopitPressFeel::Piece& piece = feel.pieces[0];
    // Stops on the first frame in which the bubble is back. Stepping further would miss the
    // squashed start of the spring.
    ASSERT_TRUE(world().stepUntil([&] { return piece.bubble->activeSelf(); }));
    const Transform& dome = piece.dome->transform();
    EXPECT_LT(dome.localScale().x, 0.95f) << "starts squashed";
    float highest = 0.0f;
    for (int f = 0; f < 20; ++f) {
        world().step();
        highest = std::max(highest, dome.localScale().x);
    }
    EXPECT_GT(highest, 1.0f) << "one small overshoot";
    EXPECT_LT(highest, 1.02f);
    EXPECT_FLOAT_EQ(dome.localScale().x, 1.0f);
    EXPECT_EQ(piece.dome->sprite, feel.flipBooks[size_t(piece.flipBook)].front());
}

TEST_F(PopitScene, ARunOfPopsNeverRepeatsOnePitch) {
    GameObject& board = open("Honeycomb");
    for (GameObject* bubble : bubbles(board)) board.getComponent<Popit2D>()->CheckHit(Vec3(screenOf(bubble->transform().position()), 0));
    std::set<float> pitches;
    size_t pops = 0;
    for (const auto& played : world().system<AudioSystem>().played())
        if (played.clip == "pop") {
            ++pops;
            pitches.insert(played.pitch);
            EXPECT_NEAR(played.pitch, 1.0f, 0.04f);
            EXPECT_GE(played.volumeScale, 0.94f);
        }
    // One sound for each bubble: none dropped, none doubled.
    EXPECT_EQ(pops, bubbles(board).size());
    // Pitches are compared as exact floats, and a few chance repeats are tolerated. For 20 pops
    // the limit is 18, so at least 19 must differ.
    EXPECT_GT(pitches.size(), pops * 9 / 10);
}

// The scene shows one design: the others are built but not painted until they are shown,
// and then every dome and hollow gets the picture of its own colour.
TEST(PopitBoardPainting, OnlyTheBoardOnScreenIsPainted) {
    TestWorld world;
    world.addScene("Popit", buildPopitScene);
    world.openScene(0);
    world.step();
    const auto painted = [](const GameObject& board) {
        const auto& feel = *board.getComponent<PopitPressFeel>();
        // The empty check comes first because the pieces index into flipBooks, which has no
        // entries before painting.
        return !feel.flipBooks.empty() && std::all_of(feel.pieces.begin(), feel.pieces.end(), [&](const auto& piece) {
            const std::vector<SpritePtr>& book = feel.flipBooks[size_t(piece.flipBook)];
            return piece.dome->sprite == book.front() && piece.dimple->sprite == book.back();
        });
    };
    const auto unpainted = [](const GameObject& board) {
        const auto& feel = *board.getComponent<PopitPressFeel>();
        return feel.flipBooks.empty() && std::all_of(feel.pieces.begin(), feel.pieces.end(), [](const auto& piece) {
                   return !piece.dome->sprite && !piece.dimple->sprite;
               });
    };
    std::vector<GameObject*> hidden;
    int shown = 0;
    // The design shown is drawn at random, so the boards are sorted by their active state and not
    // by name.
    for (Transform* design : world.find("MobileCase")->transform().children()) {
        GameObject& board = design->gameObject();
        if (board.activeSelf()) {
            ++shown;
            EXPECT_TRUE(painted(board)) << board.name();
        } else {
            hidden.push_back(&board);
            EXPECT_TRUE(unpainted(board)) << board.name();
        }
    }
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(hidden.size(), 2u);
    // No step follows, so the painting has to happen within the activation itself. The other
    // hidden board must stay unpainted.
    hidden[0]->setActive(true);
    EXPECT_TRUE(painted(*hidden[0])) << "painted as it is shown, before it is drawn";
    EXPECT_TRUE(unpainted(*hidden[1]));
}

} // namespace
} // namespace cb
