#pragma once
// The nail-polish brush: a finger drag slides it over the hand in a horizontal plane (screen
// x to world x, screen y to world z between -8 and -1.6, its height kept), relative to where
// the finger went down; on release it glides home over half a second and the brushing sound
// stops. The colour buttons and the random-colour button dip it in a new colour: the
// painter's colour and the bristles' (the brush's first child) together.
#include <vector>

#include "platform/engine.h"

namespace cb {
class SpherePainter;
}

class BrushPaintMovement : public cb::Component {
public:
    static constexpr float kMinZ = -8.0f;
    static constexpr float kMaxZ = -1.6f;
    static constexpr double kGlideHomeSeconds = 0.5;

    float speedModifier = 0.01f; // world units per screen pixel
    bool mouseDownActive = false;
    cb::Vec3 mousePrviosclickPos{0};
    bool IsNailPolishBrush = false;
    std::vector<cb::Color> BrushColorArr;
    cb::Vec3 startpos{0};
    cb::Ref<cb::SpherePainter> spherePainter;

    void ActiveSeletedColor(int colorindex);
    void SelectRandomColor();

    void onCreate() override;
    void onUpdate() override;

private:
    void pressed(cb::Vec3 pointer);
    void released();
    void dragTo(cb::Vec3 pointer);
    void applyColor(cb::Color colour);
    cb::Renderer* bristles() const;
};
