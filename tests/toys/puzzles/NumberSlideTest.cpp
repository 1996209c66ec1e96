/*
 * Tests a sliding puzzle of fifteen numbered tiles and an empty slot, from taps and refused moves
 * to solving and reshuffling, and also a piece that knocks when it lands. A tile's place is its
 * child index under the grid and its home is its index in the board's Tiles, so a move changes the
 * first and leaves the second. Since the board shuffles itself after it is built, tests that need
 * a known position lay the tiles out again with arrange, which also renews the neighbour links. An
 * accepted or missed tap starts a half-second cool-down, so the waits between taps are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/ui.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "toys/puzzles/WoodNumberSlideSorting.h"
#include "toys/puzzles/WoodTileTrigger.h"
#include "toys/puzzles/WoodenTileSlide.h"

using namespace cb;

namespace {

constexpr float kSpacing = 1.5f;
constexpr int kEmptyHome = WoodenTileSlide::kPlaces - 1;

// Places run row by row from the top left: 0 is (-2.25, 2.25), 6 is (0.75, 0.75) and 15 is (2.25,
// -2.25).
Vec3 placeOf(int index) {
    return {(float(index % 4) - 1.5f) * kSpacing, (1.5f - float(index / 4)) * kSpacing, 0};
}

// The samples are a constant that nobody listens to; the tests look at which clip or object was
// played.
std::shared_ptr<AudioClip> silentClip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(9600, 0.1f);
    return clip;
}

// Sixteen places 1.5 units apart under an orthographic camera, "1" to "15" and "Empty" in
// home order, a sound library with the knock, and the two labels.
class SlideBoard : public ::testing::Test {
protected:
    TestWorld world;
    WoodNumberSlideSorting* board = nullptr;
    Camera* camera = nullptr;

    void build(uint64_t seed = 7) {
        // Seeding comes before the board exists, so the shuffle that follows draws the same
        // numbers each time.
        world.random().seed(seed);
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 6;
        addLibrary();
        world.buildScope([&] {
            GameObject& grid = world.createObject("Tiles");
            board = &grid.addComponent<WoodNumberSlideSorting>();
            for (int i = 0; i < WoodenTileSlide::kPlaces; ++i) {
                // Creation order gives each tile its first child index, so at this point home,
                // place and index in Tiles agree, and the name is the home plus one.
                GameObject& tile = world.createObject(i == kEmptyHome ? "Empty" : std::to_string(i + 1), &grid.transform());
                tile.transform().setLocalPosition(placeOf(i));
                // Slightly smaller than the spacing of 1.5, so neighbouring colliders stay 0.1
                // apart and a tap on a centre meets one tile.
                tile.addComponent<BoxCollider2D>().setSize(Vec2(1.4f));
                tile.addComponent<WoodenTileSlide>();
                board->Tiles.emplace_back(tile);
            }
            board->EmptyTileObj = board->Tiles.back();
            GameObject& canvas = ui::UiFactory::canvas(world, "Canvas", 1).gameObject();
            board->moveText = ui::UiFactory::text("Move Text", canvas, " Move : 0", 40);
            board->solvedText = ui::UiFactory::text("Solved Text", canvas, "", 40);
            board->solvedText->gameObject().setActive(false);
        });
        world.stepSeconds(0.15); // the shuffle has run
    }

    void addLibrary() {
        GameObject& library = world.createObject("SoundManager");
        library.addComponent<AudioSource>();
        SoundManager& sounds = library.addComponent<SoundManager>();
        for (const char* name : {"woodhit", "level-complete"}) sounds.clips.push_back({name, silentClip(name)});
    }

    // Finds a tile by where it belongs, through Tiles, which must keep its build order. at() finds
    // whichever tile stands at a place now: once "15" has slid into the corner, at(15) and
    // home(14) are the same tile.
    WoodenTileSlide& home(int h) { return *board->Tiles[size_t(h)]->getComponent<WoodenTileSlide>(); }
    WoodenTileSlide& at(int place) {
        Transform& grid = board->gameObject().transform();
        return *grid.child(place)->gameObject().getComponent<WoodenTileSlide>();
    }

    // Puts the tile of home h at place arrangement[h], then links every tile afresh.
    void arrange(const std::vector<int>& arrangement) {
        std::vector<int> homeAt(arrangement.size());
        // Inverts the list from place by home to home by place. The input must be a permutation;
        // with a duplicate, some place would keep the default home 0.
        for (size_t h = 0; h < arrangement.size(); ++h) homeAt[size_t(arrangement[h])] = int(h);
        // Places are filled from 0 upwards because moving a child shifts those behind its new
        // index. The tile for place p comes from p or later, so places already filled stay put.
        for (size_t place = 0; place < homeAt.size(); ++place) {
            WoodenTileSlide& tile = home(homeAt[place]);
            tile.transform().setSiblingIndex(int(place));
            tile.transform().setLocalPosition(placeOf(int(place)));
        }
        // Links describe who stands beside whom, so they are rebuilt after the last tile has
        // moved.
        board->SetTileNeighbour();
    }
    void arrangeHome() {
        std::vector<int> identity(WoodenTileSlide::kPlaces);
        for (int i = 0; i < WoodenTileSlide::kPlaces; ++i) identity[size_t(i)] = i;
        arrange(identity);
    }
    // The arrangement one move short of home: the empty slot at `emptyPlace`, the tile whose
    // home that is in the bottom-right corner.
    void arrangeWithEmptyAt(int emptyPlace) {
        std::vector<int> places(WoodenTileSlide::kPlaces);
        for (int i = 0; i < WoodenTileSlide::kPlaces; ++i) places[size_t(i)] = i;
        // With 11, the empty slot goes to place 11 and tile "12" to the corner; with 15 the swap
        // changes nothing and the board is in order.
        std::swap(places[size_t(emptyPlace)], places[size_t(kEmptyHome)]);
        arrange(places);
    }

    void tapPlace(int place) {
        // Aims at whatever stands at the place now. The empty slot has a collider too, so it can
        // be tapped like a tile.
        world.tap(Vec2(camera->worldToScreenPoint(at(place).transform().position())));
        world.step();
    }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (int p = 0; p < WoodenTileSlide::kPlaces; ++p) names.push_back(at(p).gameObject().name());
        return names;
    }
    size_t played(const std::string& clip) {
        const auto& all = world.system<AudioSystem>().played();
        return size_t(std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; }));
    }
};

TEST_F(SlideBoard, ATileBesideTheEmptySlotSlidesIntoItKnocksOnceAndCountsTheMove) {
    build();
    arrangeHome();
    // Both positions and the reference to the tile are taken before the tap, because afterwards
    // at(14) returns the empty slot.
    const Vec3 emptyAt = home(kEmptyHome).transform().position();
    const Vec3 tileAt = at(14).transform().position();
    WoodenTileSlide& fifteen = at(14);
    // Counted beforehand so that the check below sees the pulses of this move alone.
    const size_t pulsesBefore = world.pulses().size();

    tapPlace(14);
    world.stepSeconds(WoodenTileSlide::kSlideSeconds + 0.05);

    EXPECT_EQ(fifteen.GridIndex(), 15);
    EXPECT_EQ(home(kEmptyHome).GridIndex(), 14);
    EXPECT_NEAR(glm::distance(fifteen.transform().position(), emptyAt), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(home(kEmptyHome).transform().position(), tileAt), 0.0f, 1e-4f);
    EXPECT_EQ(board->moveText->text, " Move : 1");
    EXPECT_EQ(played("woodhit"), 1u);
    ASSERT_EQ(world.pulses().size(), pulsesBefore + 1);
    EXPECT_EQ(world.pulses().back().type, HapticType::SoftImpact);
}

struct Refusal {
    const char* name;
    int emptyPlace;
    // Neighbouring numbers need not be neighbouring places: 12 opens the bottom row and 11 closes
    // the row above, 4.5 units across and 1.5 up, which gives the 4.74 noted below.
    int tappedPlace;
    bool linkDiagonal; // give the empty slot a kept link to the tapped (diagonal) tile
};
// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class SlideRefusals : public SlideBoard, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SlideRefusals, TheBoardDoesNotMove) {
    const Refusal& c = GetParam();
    build();
    arrangeWithEmptyAt(c.emptyPlace);
    // Set after the arranging, which would have replaced it. Place 10 lies 1.5 left and 1.5 up
    // from 15, so the move has to be refused on distance even though a link exists.
    if (c.linkDiagonal) home(kEmptyHome).top_Neighbour = &at(c.tappedPlace);
    const std::vector<std::string> before = order();

    tapPlace(c.tappedPlace);
    world.stepSeconds(0.3);

    // Comparing the whole order also catches a swap that was made without being counted.
    EXPECT_EQ(order(), before);
    EXPECT_EQ(board->moveCount, 0);
    EXPECT_EQ(played("woodhit"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    NumberSlide, SlideRefusals,
    ::testing::Values(Refusal{"TwoAwayInTheRow", 15, 13, false},
                      Refusal{"DiagonalWithAKeptLink", 15, 10, true}, // 2.12 units away
                      Refusal{"RowCrossingLinkAtARowEnd", 12, 11, false}, // 4.74 units away
                      Refusal{"TheEmptySlotItself", 15, 15, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SlideBoard, ASecondTapWithinHalfASecondIsIgnoredAndOneAfterItMoves) {
    build();
    arrangeHome();
    tapPlace(14); // empty slot now at 14
    world.stepSeconds(0.25);
    tapPlace(13); // within the cool-down
    world.stepSeconds(0.1);
    EXPECT_EQ(board->moveCount, 1);
    EXPECT_EQ(at(13).gameObject().name(), "14");

    // Now about 0.55 s after the first tap but 0.3 s after the refused one. The tap is accepted,
    // so a refused tap does not start the cool-down again.
    world.stepSeconds(0.2);
    tapPlace(13);
    world.stepSeconds(0.3);
    EXPECT_EQ(board->moveCount, 2);
    EXPECT_EQ(at(13).gameObject().name(), "Empty");
    EXPECT_EQ(board->moveText->text, " Move : 2");
}

TEST_F(SlideBoard, AMissStartsTheCooldownToo) {
    build();
    arrangeHome();
    // The lowest colliders end at y = -2.25 - 0.7 = -2.95 and the view reaches down to -6, so the
    // tap is on screen but hits no tile.
    world.tap(Vec2(camera->worldToScreenPoint({0, -5.5f, 0}))); // below the board
    world.step();
    tapPlace(14);
    world.stepSeconds(0.3);
    EXPECT_EQ(board->moveCount, 0);
}

TEST_F(SlideBoard, TheLastMoveHomeIsCelebratedWithTheMoveCount) {
    build();
    arrangeWithEmptyAt(11); // tile 16's place holds "12": one slide down brings it home
    EXPECT_FALSE(board->IsInOrder());
    EXPECT_FALSE(board->solvedText->gameObject().activeSelf());

    // "12" stands in the corner, directly under the empty place 11, and slides from y = -2.25 to
    // -0.75.
    tapPlace(15);
    world.stepSeconds(0.3);

    EXPECT_TRUE(board->IsInOrder());
    EXPECT_TRUE(board->solvedText->gameObject().activeSelf());
    EXPECT_EQ(board->solvedText->text, "In order in 1 move!");
    EXPECT_EQ(played("level-complete"), 1u);
    ASSERT_FALSE(world.pulses().empty());
    EXPECT_EQ(world.pulses().back().type, HapticType::Success);
}

TEST_F(SlideBoard, AReshuffleAfterTheBoardIsInOrderSlidesEveryTileToItsNewPlaceForAFreshGame) {
    build();
    arrangeWithEmptyAt(11);
    tapPlace(15);
    world.stepSeconds(0.3);
    ASSERT_TRUE(board->IsInOrder());
    ASSERT_TRUE(board->solvedText->gameObject().activeSelf());

    // The new order, the counter and the labels take effect within the call, while the tiles
    // travel to their places over kReshuffleSeconds. The checks up to the wait therefore see new
    // places with old positions.
    board->Reshuffle();
    EXPECT_EQ(board->moveCount, 0);
    EXPECT_EQ(board->moveText->text, " Move : 0");
    EXPECT_FALSE(board->solvedText->gameObject().activeSelf());
    EXPECT_FALSE(board->IsInOrder());
    EXPECT_TRUE(board->IsSolvable());
    EXPECT_EQ(home(0).transform().localPosition(), placeOf(0)) << "it slides from where it stood";
    EXPECT_GE(board->currentclicktimer, world.time().time + WoodNumberSlideSorting::kReshuffleSeconds - 1e-3)
        << "taps wait for the slide";

    world.stepSeconds(WoodNumberSlideSorting::kReshuffleSeconds + 0.05);
    for (int place = 0; place < WoodenTileSlide::kPlaces; ++place) {
        const Vec3 p = at(place).transform().localPosition(), want = placeOf(place);
        EXPECT_NEAR(p.x, want.x, 1e-4f) << "place " << place;
        EXPECT_NEAR(p.y, want.y, 1e-4f) << "place " << place;
    }
    // The new board plays: a tile beside the empty slot slides and counts.
    const int empty = home(kEmptyHome).GridIndex();
    // Chooses a neighbour in the same row: in the left column the one to the right, otherwise the
    // one to the left. With the empty slot at 12 that is 13, at 15 it is 14.
    tapPlace(empty % 4 == 0 ? empty + 1 : empty - 1);
    world.stepSeconds(0.3);
    EXPECT_EQ(board->moveCount, 1);
}

TEST_F(SlideBoard, AReshuffleDuringASlideLandsEveryTileOnItsPlace) {
    build();
    // The shuffled start is kept here, so the empty slot has to be looked up before a tile beside
    // it can be tapped.
    const int empty = home(kEmptyHome).GridIndex();
    tapPlace(empty % 4 == 0 ? empty + 1 : empty - 1);
    world.stepSeconds(0.05); // the slide is under way
    // Two movements now compete for the same tiles. The tile caught in mid-slide must end on its
    // newest place, not on the target of the interrupted move.
    board->Reshuffle();
    board->Reshuffle(); // and a second press at once
    world.stepSeconds(WoodNumberSlideSorting::kReshuffleSeconds + 0.3);
    for (int place = 0; place < WoodenTileSlide::kPlaces; ++place) {
        const Vec3 p = at(place).transform().localPosition(), want = placeOf(place);
        EXPECT_NEAR(p.x, want.x, 1e-4f) << "place " << place;
        EXPECT_NEAR(p.y, want.y, 1e-4f) << "place " << place;
    }
    // The interrupted move was under way before the reset and must not be counted after it.
    EXPECT_EQ(board->moveCount, 0);
}

// Solvable by sliding, counted the textbook way: with the empty slot's row counted from the
// bottom (1 to 4), an arrangement can be solved when inversions + row is odd.
bool solvableByInversions(const std::vector<std::string>& order) {
    // Works from names alone and does not ask the board, so it can contradict the board's own idea
    // of what is solvable.
    std::vector<int> numbers;
    int emptyRowFromBottom = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        // Place 15 is in row 4 - 3 = 1 and place 0 in row 4 - 0 = 4.
        if (order[p] == "Empty") emptyRowFromBottom = 4 - int(p) / 4;
        else numbers.push_back(std::stoi(order[p]));
    }
    // An inversion is a larger number standing before a smaller one. A sideways slide changes
    // neither the inversions nor the row; an upward or downward slide passes three numbers, which
    // changes the inversions by an odd amount, and moves the row by one. The parity of the sum is
    // therefore the same after any move.
    int inversions = 0;
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j) inversions += numbers[i] > numbers[j];
    // The home order has 0 inversions and row 1, sum 1, so it is solvable. Exchanging "14" and
    // "15" adds one inversion, sum 2, and that board cannot be solved.
    return (inversions + emptyRowFromBottom) % 2 == 1;
}

TEST(NumberSlideShuffle, EveryShuffleCanBeSolvedAndTheShufflesDiffer) {
    // One world serves all the seeds, so each board is removed before the next is built.
    TestWorld world;
    std::vector<std::string> first;
    int distinct = 0, inOrder = 0;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        world.random().seed(seed);
        WoodNumberSlideSorting* board = nullptr;
        GameObject* grid = nullptr;
        // Built without camera, colliders, labels or sounds, since the shuffle is all that is
        // examined here.
        world.buildScope([&] {
            grid = &world.createObject("Tiles");
            board = &grid->addComponent<WoodNumberSlideSorting>();
            for (int i = 0; i < WoodenTileSlide::kPlaces; ++i) {
                GameObject& tile = world.createObject(i == kEmptyHome ? "Empty" : std::to_string(i + 1), &grid->transform());
                tile.transform().setLocalPosition(placeOf(i));
                tile.addComponent<WoodenTileSlide>();
                board->Tiles.emplace_back(tile);
            }
            board->EmptyTileObj = board->Tiles.back();
        });
        world.stepSeconds(0.15);
        std::vector<std::string> names;
        // Read before the grid is destroyed; the names are copied, so they outlast the tiles.
        for (int p = 0; p < WoodenTileSlide::kPlaces; ++p) names.push_back(grid->transform().child(p)->gameObject().name());
        ASSERT_TRUE(solvableByInversions(names)) << "seed " << seed;
        if (first.empty()) first = names;
        // Counts shuffles that differ from the one of seed 1, not shuffles that differ from each
        // other. Seed 1 cannot differ from itself, so the highest possible value is 1999 and the
        // bound below tolerates eight repeats.
        distinct += names != first;
        inOrder += board->IsInOrder();
        world.destroy(*grid);
        // Lets the destruction take effect before the next board is created under the same names.
        world.step();
    }
    EXPECT_GT(distinct, 1990);
    EXPECT_LT(inOrder, 3);
}

TEST(WoodKnock, APieceTaggedWoodTileKnocksOnTheTriggerOnlyWithSoundOn) {
    for (bool soundOn : {true, false}) {
        TestWorld world;
        // Set before the piece can land, since the switch has to be in place when the contact
        // happens.
        UI_SettingController::IsSoundOnn = soundOn;
        GameObject& floor = world.createObject("Tray Edge");
        floor.transform().setPosition({0, -2, 0});
        floor.addComponent<BoxCollider2D>().setSize({10, 1});
        floor.addComponent<WoodTileTrigger>();
        GameObject& piece = world.createObject("Piece");
        piece.setTag("woodTile");
        // The piece starts with its lower edge at -0.5 and the floor's upper edge is at -2 + 0.5 =
        // -1.5, so it falls one unit before they meet.
        piece.addComponent<BoxCollider2D>().setSize({1, 1});
        piece.addComponent<Rigidbody2D>();
        piece.addComponent<AudioSource>().setClip(silentClip("knock"));
        world.stepSeconds(1.5);
        const auto& played = world.system<AudioSystem>().played();
        // The sound comes from the piece's own AudioSource, so it is recognised by the object that
        // played it.
        const bool knocked = std::any_of(played.begin(), played.end(), [](const auto& p) { return p.object == "Piece"; });
        EXPECT_EQ(knocked, soundOn) << "sound on: " << soundOn;
    }
    // The switch is static and the last round left it off; without this, later tests in the same
    // process would start with sound off.
    UI_SettingController::IsSoundOnn = true;
}

} // namespace
