#pragma once
// The toy box of the selection screen: a scroll view of toy tiles, three to a row, laid out
// by the grid whatever the number of toys. Tapping a tile selects its entry in the
// UISelection (which shows its page in the preview) and plays "pop" through the menu's sound
// library, so the sound switch and the sounds button silence it; dragging scrolls instead.
// Until a toy is chosen the preview shows the first toy's page, whose play button chooses it.
// For scene builders, inside their build scope; sizes are canvas units of the 1080 x 1920
// portrait layout.
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"
#include "scenes/ToyCatalog.h"

class SoundManager;
class UISelection;

namespace cb {

class GameObject;

namespace ui {
class ScrollView;
}

struct ToyBoxLayout {
    // The visible window: `width` wide, from `top` below the parent's top down to `bottom` above
    // its bottom, so taller screens see more rows and a 3:4 tablet keeps the space below free.
    float width = 1000;
    float top = -980;
    float bottom = 340;
    float tile = 280;
    float gap = 40;
    int columns = 3;
};

inline constexpr float kTileNameSize = 42; // canvas units
// The width of the name on a tile `side` across.
inline float tileNameWidth(float side) { return side - 20; }

// The font size of a tile's name `width` wide: kTileNameSize, or smaller where one of its
// words would not fit the width (a name breaks between words, never inside one).
float tileNameSize(const std::string& name, float width);

// Adds the box under `parent`, one tile per toy; each tile's page goes into `preview` and
// both into selection.Buttons, in the order of `toys`. Returns the scroll view.
ui::ScrollView& addToyBox(GameObject& parent, GameObject& preview, UISelection& selection,
                          const std::vector<MenuEntry>& toys, SoundManager& taps, const ToyBoxLayout& layout = {});

} // namespace cb
