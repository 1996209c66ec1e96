/*
 * Checks that a Haptics object forwards pulses to its backend in call order, drops them while
 * switched off or without a backend, and returns to its enabled state on reset. The fixture hands
 * a recording backend over to Haptics and keeps a raw pointer to it. Tests then send pulses
 * through Haptics and compare what the recorder holds with the expected list.
 */
#include "platform/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cb {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() {
        auto backend = std::make_unique<RecordingHapticsBackend>();
        // Taken before the move below, which leaves the unique_ptr null.
        recorded_ = backend.get();
        haptics_.setBackend(std::move(backend));
    }

    const std::vector<HapticRequest>& recorded() const { return recorded_->requests(); }

    Haptics haptics_;
    // Not owned: it dangles once haptics_ lets go of this backend, so a test that sets another one
    // must not call recorded() afterwards.
    RecordingHapticsBackend* recorded_ = nullptr;
};

TEST_F(HapticsTest, PassesTypeAndOptionsToTheBackendInOrder) {
    haptics_.pulse(HapticType::Selection);
    haptics_.pulse(HapticType::SoftImpact, true, false);
    haptics_.pulse(HapticType::Success, false, true);
    haptics_.pulse(HapticType::Warning, true, true);

    // Options left out of a pulse arrive as false, as the Selection entry shows.
    const std::vector<HapticRequest> expected{
        {HapticType::Selection, false, false},
        {HapticType::SoftImpact, true, false},
        {HapticType::Success, false, true},
        {HapticType::Warning, true, true},
    };
    EXPECT_EQ(recorded(), expected);
}

TEST_F(HapticsTest, SwitchingOffMutesEveryLaterRequestUntilSwitchedOn) {
    EXPECT_TRUE(haptics_.hapticsEnabled());

    // Turning haptics off: the Warning pulse is the last one felt.
    haptics_.pulse(HapticType::Warning, false, true);
    haptics_.setHapticsEnabled(false);
    EXPECT_FALSE(haptics_.hapticsEnabled());
    haptics_.pulse(HapticType::Selection);
    haptics_.pulse(HapticType::SoftImpact, true, true);

    // Turning it on: the Success pulse is the first one felt again.
    haptics_.setHapticsEnabled(true);
    haptics_.pulse(HapticType::Success, false, true);

    const std::vector<HapticRequest> expected{
        {HapticType::Warning, false, true},
        {HapticType::Success, false, true},
    };
    EXPECT_EQ(recorded(), expected);
}

TEST_F(HapticsTest, ResetRestoresTheLaunchStateAndKeepsTheBackend) {
    haptics_.setHapticsEnabled(false);
    haptics_.reset();

    EXPECT_TRUE(haptics_.hapticsEnabled());
    // Compares addresses, so an equal but newly made backend would fail here.
    EXPECT_EQ(haptics_.backend(), recorded_);
    haptics_.pulse(HapticType::Selection);
    EXPECT_EQ(recorded().size(), 1u);
}

TEST(HapticsWithoutBackend, DropsRequestsUntilABackendIsSet) {
    Haptics haptics;
    haptics.pulse(HapticType::Warning);

    auto backend = std::make_unique<RecordingHapticsBackend>();
    RecordingHapticsBackend* recorded = backend.get();
    haptics.setBackend(std::move(backend));
    haptics.pulse(HapticType::SoftImpact);

    // The Warning sent earlier is lost, not queued for delivery once a backend arrives.
    const std::vector<HapticRequest> expected{{HapticType::SoftImpact, false, false}};
    EXPECT_EQ(recorded->requests(), expected);
}

} // namespace
} // namespace cb
