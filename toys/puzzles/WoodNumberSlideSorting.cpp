/*
 * Runs a sliding number puzzle on two records of the board: each tile's position in the scene, and
 * its sibling index in the grid, which the order and parity tests read. Opening shuffle and
 * reshuffle both pass through Arrange, which swaps tiles, repairs parity and refreshes links. A
 * player's move goes from onUpdate to TryMove, which tweens the positions but trades the indices
 * at once. currentclicktimer holds presses back while tiles travel, because a move takes its
 * targets from where the tiles stand.
 */
#include "toys/puzzles/WoodNumberSlideSorting.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "input/ScreenCast.h"
#include "platform/tween.h"
#include "platform/tween/TweenSystem.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "toys/puzzles/WoodenTileSlide.h"

void WoodNumberSlideSorting::onCreate() { startSequence(shuffleTiles(), "shuffleTiles"); }

WoodenTileSlide* WoodNumberSlideSorting::slideOf(const cb::Ref<cb::GameObject>& tile) const {
    return tile ? tile->getComponent<WoodenTileSlide>() : nullptr;
}

cb::Sequence WoodNumberSlideSorting::shuffleTiles() {
    const std::vector<size_t> order = RandomOrder();
    co_await cb::waitSeconds(0.1);
    // Filled by grid index, not list index, and before Arrange starts moving tiles. A place whose
    // tile has no slide component keeps the zero vector.
    placePositions_.assign(Tiles.size(), cb::Vec3(0));
    for (const auto& tile : Tiles)
        if (WoodenTileSlide* slide = slideOf(tile); slide && slide->GridIndex() < int(Tiles.size()))
            placePositions_[size_t(slide->GridIndex())] = slide->transform().localPosition();
    Arrange(order);
}

std::vector<size_t> WoodNumberSlideSorting::RandomOrder() {
    // The world's generator: seeded from the clock, or from --seed so a run can be replayed.
    std::vector<std::pair<int, size_t>> keyed;
    // Keys 50, 7 and 30 for three tiles sort into the order 1, 2, 0.
    for (size_t i = 0; i < Tiles.size(); ++i) keyed.emplace_back(world().random().range(0, INT_MAX), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> order;
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

// The result is a chain of swaps from the current arrangement, not `order` itself. With A, B, C at
// home and the order 2, 0, 1, the steps give C B A, then C A B, then B A C. Links are computed
// last because each swap makes them stale.
void WoodNumberSlideSorting::Arrange(const std::vector<size_t>& order) {
    size_t i = 0;
    for (const size_t t : order) {
        WoodenTileSlide* tile = slideOf(Tiles[t]);
        WoodenTileSlide* other = slideOf(Tiles[i]);
        ++i;
        if (tile && other) SwapTiles(*tile, *other);
    }
    MakeSolvable();
    SetTileNeighbour();
}

void WoodNumberSlideSorting::Reshuffle() {
    // placePositions_ stays empty until the opening shuffle has recorded the places.
    if (placePositions_.size() != Tiles.size()) return;
    // Where each tile is seen now, even halfway through a slide. Arrange swaps positions too, so
    // these are taken first and restored afterwards as the start of the new slide.
    std::vector<cb::Vec3> from;
    for (const auto& tile : Tiles) {
        if (tile) world().system<cb::TweenSystem>().kill(*tile); // a slide still on its way
        from.push_back(tile ? tile->transform().localPosition() : cb::Vec3(0));
    }
    Arrange(RandomOrder());
    for (size_t t = 0; t < Tiles.size(); ++t) {
        WoodenTileSlide* tile = slideOf(Tiles[t]);
        if (!tile || tile->GridIndex() >= int(placePositions_.size())) continue;
        tile->transform().setLocalPosition(from[t]);
        cb::tween::localMove(tile->transform(), placePositions_[size_t(tile->GridIndex())], kReshuffleSeconds)
            .setEase(cb::Ease::InOutQuad);
    }
    currentclicktimer = float(world().time().time + kReshuffleSeconds);
    // The solving move may have scheduled an announcement that has not run yet; it would appear
    // over the new game.
    cancelInvoke("CelebrateInOrder");
    if (solvedText) solvedText->gameObject().setActive(false);
    moveCount = 0;
    MoveCounter(0);
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried("woodhit", 0.8f);
}

// Position and index change together, so the picture and the grid order still agree. Swapping a
// tile with itself changes nothing.
void WoodNumberSlideSorting::SwapTiles(WoodenTileSlide& a, WoodenTileSlide& b) {
    const cb::Vec3 pa = a.transform().localPosition();
    a.transform().setLocalPosition(b.transform().localPosition());
    b.transform().setLocalPosition(pa);
    a.SwapGridPlace(b);
}

void WoodNumberSlideSorting::MakeSolvable() {
    // The extra swap leaves the empty slot where it is, so only the permutation's side of the
    // parity test flips.
    if (IsSolvable()) return;
    // One more transposition of two numbered tiles flips the permutation's parity.
    WoodenTileSlide* numbered[2] = {nullptr, nullptr};
    int found = 0;
    for (const auto& tile : Tiles) {
        if (tile == EmptyTileObj || !slideOf(tile)) continue;
        numbered[found++] = slideOf(tile);
        if (found == 2) break;
    }
    if (found == 2) SwapTiles(*numbered[0], *numbered[1]);
}

bool WoodNumberSlideSorting::IsSolvable() const {
    const int places = int(Tiles.size());
    // The inverse of the tiles' indices: for each place, the home of the tile standing there. An
    // entry left at -1 ends the cycle walk below.
    std::vector<int> homeOfPlace(size_t(places), -1);
    int emptyHome = -1, emptyPlace = -1;
    for (int home = 0; home < places; ++home) {
        const WoodenTileSlide* tile = slideOf(Tiles[size_t(home)]);
        if (!tile || tile->GridIndex() >= places) return false;
        homeOfPlace[size_t(tile->GridIndex())] = home;
        if (Tiles[size_t(home)] == EmptyTileObj) {
            emptyHome = home;
            emptyPlace = tile->GridIndex();
        }
    }
    if (emptyHome < 0) return false;
    // Parity of the permutation from its cycles: a cycle of length n is n - 1 transpositions.
    int transpositions = 0;
    std::vector<bool> seen(size_t(places), false);
    for (int start = 0; start < places; ++start) {
        int length = 0;
        for (int p = start; p >= 0 && !seen[size_t(p)]; p = homeOfPlace[size_t(p)]) {
            seen[size_t(p)] = true;
            ++length;
        }
        if (length > 0) transpositions += length - 1;
    }
    // A slide is one transposition and moves the slot one step, so both parities flip together and
    // their equality survives every move. With the slot at place 14 and its neighbour at 15, there
    // is 1 transposition and distance 1: solvable. With only places 0 and 1 exchanged, there is 1
    // transposition and distance 0: not solvable.
    const int columns = WoodenTileSlide::kColumns;
    const int distance = std::abs(emptyPlace / columns - emptyHome / columns) + std::abs(emptyPlace % columns - emptyHome % columns);
    return transpositions % 2 == distance % 2;
}

bool WoodNumberSlideSorting::IsInOrder() const {
    for (size_t home = 0; home < Tiles.size(); ++home) {
        const WoodenTileSlide* tile = slideOf(Tiles[home]);
        if (!tile || tile->GridIndex() != int(home)) return false;
    }
    return true;
}

void WoodNumberSlideSorting::SetTileNeighbour() {
    for (const auto& tile : Tiles)
        if (WoodenTileSlide* slide = slideOf(tile)) slide->SetNeighbour();
}

void WoodNumberSlideSorting::MoveCounter(int count) {
    moveCount += count;
    if (moveText) moveText->text = " Move : " + std::to_string(moveCount);
}

void WoodNumberSlideSorting::onUpdate() {
    const cb::Input& input = world().input();
    if (!input.pointerPressedThisFrame() || world().time().time < double(currentclicktimer)) return;
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera) return;
    // A point pick on the board's plane z = 0, which faces the camera.
    cb::Vec3 point = input.pointerScreenPoint();
    // The depth from the camera to the plane: a camera at z = -10 gives 10.
    point.z = -camera->transform().position().z;
    const cb::RaycastHit2D hit = cb::ScreenCast::pointCast(world(), point);
    // The cooldown starts even when the press hits nothing. At 0.5 seconds it outlasts the 0.2
    // second slide, so the next move reads settled positions.
    currentclicktimer = float(world().time().time + kClickCooldown);
    if (hit) TryMove(*hit.gameObject());
}

void WoodNumberSlideSorting::TryMove(cb::GameObject& hit) {
    WoodenTileSlide* empty = slideOf(EmptyTileObj);
    WoodenTileSlide* tile = hit.getComponent<WoodenTileSlide>();
    if (!empty || !tile) return;
    // Both positions are read before either slide starts, as each tile heads for the other's old
    // place.
    const cb::Vec3 p = hit.transform().position();
    const cb::Vec3 e = empty->transform().position();
    // The links alone are not enough: places 3 and 4 are linked by index although they lie at
    // opposite ends of two rows. The distance rules out such far pairs.
    if (glm::length(cb::Vec2(e) - cb::Vec2(p)) >= kReach) return;
    if (!empty->CheckHitTileInMyNeightbour(tile)) return;
    tile->MoveTileToDestination(e);
    empty->MoveTileToDestination(p);
    // Indices must be traded before the links are recomputed, since SetNeighbour works from
    // GridIndex.
    tile->SwapGridPlace(*empty);
    tile->SetNeighbour();
    empty->SetNeighbour();
    MoveCounter(1);
    // Celebrated once the last tile has landed and knocked.
    if (IsInOrder()) invoke("CelebrateInOrder", WoodenTileSlide::kSlideSeconds + 0.05, [this] { CelebrateInOrder(); });
}

// Runs 0.25 seconds after the solving move, because TryMove detects the order from indices that
// are already final while the tiles still slide.
void WoodNumberSlideSorting::CelebrateInOrder() {
    cb::logLine("Board in order after " + std::to_string(moveCount) + " moves");
    if (solvedText) {
        solvedText->text = "In order in " + std::to_string(moveCount) + (moveCount == 1 ? " move!" : " moves!");
        solvedText->gameObject().setActive(true);
        cb::Transform& label = solvedText->transform();
        label.setLocalScale(cb::Vec3(0.4f));
        cb::tween::scale(label, cb::Vec3(1), 0.45).setEase(cb::Ease::OutBack);
    }
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShot("level-complete", 1.0f);
    if (UI_SettingController::IsHapticOnn) world().haptics().pulse(cb::HapticType::Success, false, false);
}
