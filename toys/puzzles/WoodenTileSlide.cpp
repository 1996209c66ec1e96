#include "toys/puzzles/WoodenTileSlide.h"

#include <utility>

#include "platform/tween.h"
#include "sound/SoundManager.h"

void WoodenTileSlide::onStart() { RB = getComponent<cb::Rigidbody2D>(); }

WoodenTileSlide* WoodenTileSlide::placeAt(int index) const {
    const cb::Transform* grid = transform().parent();
    if (!grid || index < 0 || index >= grid->childCount()) return nullptr;
    return grid->child(index)->gameObject().getComponent<WoodenTileSlide>();
}

void WoodenTileSlide::SetNeighbour() {
    const int k = GridIndex();
    if (k + 1 < kPlaces) Right_Neighbour = placeAt(k + 1);
    if (k - 1 >= 0) Left_Neighbour = placeAt(k - 1);
    if (k + kColumns < kPlaces) bottom_Neighbour = placeAt(k + kColumns);
    if (k - kColumns >= 0) top_Neighbour = placeAt(k - kColumns);
}

bool WoodenTileSlide::CheckHitTileInMyNeightbour(const WoodenTileSlide* woodenTileSlide) const {
    if (!woodenTileSlide) return false;
    for (const auto* link : {&Right_Neighbour, &Left_Neighbour, &top_Neighbour, &bottom_Neighbour})
        if (link->get() == woodenTileSlide) return true;
    return false;
}

void WoodenTileSlide::MoveTileToDestination(cb::Vec3 nextDestinationPos) {
    cb::tween::move(transform(), nextDestinationPos, kSlideSeconds).onComplete([] {
        // The two slides of a move end together: the first one knocks, the second finds it sounding.
        SoundManager* library = SoundManager::Instance.get();
        if (library && !library->IsPlaying()) library->PlayAudio("woodhit", false, true);
    });
}

void WoodenTileSlide::SwapGridPlace(WoodenTileSlide& other) {
    int mine = GridIndex();
    int theirs = other.GridIndex();
    if (mine == theirs || transform().parent() != other.transform().parent()) return;
    WoodenTileSlide* lower = this;
    WoodenTileSlide* upper = &other;
    if (mine > theirs) {
        std::swap(lower, upper);
        std::swap(mine, theirs);
    }
    // Moving the later one forward shifts the earlier one up by one; moving that one back
    // to the later place shifts the rest back where they were.
    upper->transform().setSiblingIndex(mine);
    lower->transform().setSiblingIndex(theirs);
}
