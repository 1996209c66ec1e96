#pragma once
// On the reward wheel's needle, next to its trigger collider: the segment the needle comes
// to touch names the multiplier ("2x" to "5x"); any other name changes nothing.
#include "platform/engine.h"

class DoubleReward;

class CheckRewardType : public cb::Component {
public:
    cb::Ref<DoubleReward> ref_DoubleReward; // set in scene data

    // The multiplier a segment's name stands for, or 0 for any other name.
    static int MultiplierOf(const std::string& segmentName);

    void onTriggerEnter(cb::Collider& other) override;
};
