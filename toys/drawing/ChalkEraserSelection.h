#pragma once
// The chalkboard's tool bar: four chalk colours (items 0 to 3) and the eraser (item 4). The
// chosen item stands raised; the chalk keeps its last colour while the eraser is in hand.
#include <vector>

#include "platform/engine.h"

namespace cb {
class SpherePainter;
}

class ChalkEraserSelection : public cb::Component {
public:
    static constexpr int kEraser = 4;
    static constexpr float kLoweredY = 115;
    static constexpr float kRaisedY = 165;

    std::vector<cb::Ref<cb::GameObject>> selectionItemObj; // five items
    cb::Ref<cb::GameObject> eraserObj;
    cb::Ref<cb::GameObject> chalkObj;
    std::vector<cb::Color> chalkColor;
    cb::Ref<cb::GameObject> defaultCheck;
    cb::Ref<cb::SpherePainter> spherePainter;
    std::vector<cb::Ref<cb::GameObject>> paintingSetups; // 0: chalk, 1: eraser

    void SelectItem(int index);

    void onCreate() override { SelectItem(0); }

private:
    void moveItem(cb::GameObject& item, float y, double seconds);
    void showSetup(size_t index, bool on);
    void chooseChalk(int index);
};
