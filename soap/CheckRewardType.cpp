/*
 * Turns the name of a touched wheel segment into a multiplier and hands it to DoubleReward, where
 * the latest recognised touch replaces the one before.
 */
#include "soap/CheckRewardType.h"

#include "soap/DoubleReward.h"

int CheckRewardType::MultiplierOf(const std::string& segmentName) {
    if (segmentName == "2x") return 2;
    if (segmentName == "3x") return 3;
    if (segmentName == "4x") return 4;
    if (segmentName == "5x") return 5;
    return 0;
}

void CheckRewardType::onTriggerEnter(cb::Collider& other) {
    const std::string& name = other.gameObject().name();
    cb::logLine(name);
    const int multiplier = MultiplierOf(name);
    if (multiplier != 0 && ref_DoubleReward) ref_DoubleReward->rewardMultiplier = multiplier;
}
