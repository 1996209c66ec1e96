/*
 * Drives the haptics backend against a virtual SDL controller and checks the motor strengths it
 * sends. The fixture attaches the pad first, a test then performs requests, and the pad's callback
 * appends each low and high pair to a shared list that the test reads back. Where SDL offers no
 * controller support or virtual pad, the tests are skipped.
 */
#include "platform/backend/sdl/SdlHapticsBackend.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace cb {
namespace {

// A virtual gamepad that records the rumble it is asked for.
class RumblePadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        // SDL keeps this pointer, so the list has to outlive the pad; TearDown detaches the pad
        // while the fixture still exists.
        desc.userdata = &rumbles_;
        // SDL takes a plain C function pointer, so the lambda cannot capture and reaches the list
        // through userdata. Returning 0 reports success.
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            static_cast<std::vector<std::pair<Uint16, Uint16>>*>(userdata)->emplace_back(low, high);
            return 0;
        };
        padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
        if (padIndex_ < 0) GTEST_SKIP() << SDL_GetError();
    }

    void TearDown() override {
        backend_.reset(); // closes the pad before it goes
        if (padIndex_ >= 0) SDL_JoystickDetachVirtual(padIndex_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::unique_ptr<SdlHapticsBackend> backend_ = std::make_unique<SdlHapticsBackend>();
    std::vector<std::pair<Uint16, Uint16>> rumbles_;
    int padIndex_ = -1;
};

TEST_F(RumblePadTest, RumblesOnlyWhenTheRequestAllowsIt) {
    backend_->perform({HapticType::Selection, true, false});
    EXPECT_TRUE(rumbles_.empty());

    backend_->perform({HapticType::Selection, false, true});
    backend_->perform({HapticType::Warning, false, true});
    ASSERT_EQ(rumbles_.size(), 2u);
    EXPECT_GT(rumbles_[0].second, 0);
    // A warning is felt more strongly than a selection tick.
    EXPECT_GT(rumbles_[1].first, rumbles_[0].first);
}

// The first request makes the pad rumble once, so the count can only stay at 1 if the second
// request reaches no pad.
TEST_F(RumblePadTest, AnUnpluggedPadIsLetGo) {
    backend_->perform({HapticType::Success, false, true});
    ASSERT_EQ(rumbles_.size(), 1u);
    SDL_JoystickDetachVirtual(padIndex_);
    // Keeps TearDown from detaching the same pad again.
    padIndex_ = -1;
    backend_->perform({HapticType::Success, false, true});
    EXPECT_EQ(rumbles_.size(), 1u);
}

} // namespace
} // namespace cb
