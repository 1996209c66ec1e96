#pragma once
// The bubble-wrap sheet: every touch bursts the bubble under it in a short flip-book, with a
// pop and a light pulse, and a counter shows the bursts since the scene opened. Once every
// bubble has burst, lifting the finger refills the sheet in a quick ripple of intact looks.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui.h"

class BubbleWraperManager : public cb::Component {
public:
    std::vector<cb::SpritePtr> bubblePopAnimatedSprites;       // burst frames, in order
    std::vector<cb::SpritePtr> bubblePopAnimatedHealtySprites; // intact looks, one drawn per refill
    std::vector<cb::Ref<cb::SpriteRenderer>> bubbleSprArr;     // the sheet's bubbles, in refill order
    cb::Ref<cb::ui::Text> hitcounterText;

    int hitcounter = 0;   // bursts since the scene opened
    int counterclear = 0; // bursts started since the last refill began

    void MobileInput();
    void CheckHit(cb::Vec3 position);
    cb::Sequence ButtonPressDownAnimation(cb::Ref<cb::GameObject> hitOutObj);
    cb::Sequence ButtonPressRealseDownAnimation();

    void onStart() override;
    void onUpdate() override;

private:
    int indexOf(const cb::GameObject& bubble) const;
    void burst(cb::GameObject& bubble);
    void restore(int index);
    void countBurst();

    std::vector<uint64_t> runningBurst_; // per entry of bubbleSprArr, its flip-book (0: none)
};
