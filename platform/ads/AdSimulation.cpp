/*
 * Plays the ad network inside the world: requests are decided at once on the main thread, and
 * their answers are posted to the SDK thread, loads after a random delay. Each update() then
 * advances the SDK clock, docks or removes banner strips, and either advances the full-screen
 * picture or looks for a tap on a strip. Both sides meet in presentation_, which holds at most one
 * picture; while it is filled, other ads are refused and the game gets no input. Random draws are
 * made before posting, so the generator is used only by the calling thread.
 */
#include "platform/ads/AdSimulation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/ads/AdViews.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"

namespace cb::ads {

namespace {

constexpr size_t kPublisherDigits = 16;
constexpr size_t kUnitDigits = 10;

// The cast is needed because isdigit is undefined for negative char values. Empty text passes, so
// the caller has to check the length.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool grantsReward(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

const char* titleOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Rewarded";
    case AdFormat::RewardedInterstitial:
        return "Rewarded interstitial";
    case AdFormat::AppOpen:
        break;
    }
    return "App open";
}

// A tap begun this frame: the primary pointer's press or a new touch, wherever it is.
std::vector<Vec2> tapsThisFrame(const Input& input) {
    std::vector<Vec2> taps;
    if (input.pointerPressedThisFrame()) taps.push_back(input.pointerPosition());
    for (const Touch& touch : input.touches())
        if (touch.phase == TouchPhase::Began) taps.push_back(touch.position);
    return taps;
}

} // namespace

// The fill rate and SDK mode are read from options_, since the parameter has been moved from by
// then; options_ must stay declared ahead of those members.
AdSimulation::AdSimulation(World& world, AdSimulationOptions options)
    : world_(world), options_(std::move(options)), fillRate_(clampedFillRate(options_.fillRate, 1.0)),
      random_(uint64_t(world.random().next())), sdk_(options_.mode) {}

AdSimulationOptions AdSimulation::optionsFor(World& world) {
    world.settings().declare(kFillRateSetting, 1.0);
    AdSimulationOptions options;
    options.mode = world.headless() ? SdkThread::Mode::LockStep : SdkThread::Mode::RealTime;
    options.fillRate = world.settings().number(kFillRateSetting, 1.0);
    return options;
}

AdSimulation& AdSimulation::install(World& world, AdSimulationOptions options) {
    auto simulation = std::make_unique<AdSimulation>(world, std::move(options));
    // Taken before the move empties the pointer. The network owns its place in MobileAds from then
    // on, so the reference is good only until another one is installed or MobileAds goes.
    AdSimulation& installed = *simulation;
    MobileAds::of(world).setNetwork(std::move(simulation));
    return installed;
}

bool AdSimulation::isValidUnitId(std::string_view unitId) {
    const std::string_view prefix = kUnitIdPrefix;
    if (!unitId.starts_with(prefix)) return false;
    const std::string_view rest = unitId.substr(prefix.size());
    // The length test comes first and makes the index valid: 16 digits, a slash and 10 digits are
    // 27 characters, with the slash at index 16 and the second number starting at 17.
    return rest.size() == kPublisherDigits + 1 + kUnitDigits && rest[kPublisherDigits] == '/' &&
           allDigits(rest.substr(0, kPublisherDigits)) && allDigits(rest.substr(kPublisherDigits + 1));
}

// ---------------------------------------------------------------- fill

double AdSimulation::clampedFillRate(double rate, double fallback) const {
    // Must precede the clamp, which would let NaN through because all its comparisons are false.
    // Infinity also gives the fallback, whereas 1.7 is clamped to 1.
    if (!std::isfinite(rate)) {
        logLine("Ad fill rate must be a number from 0 to 1; keeping " + std::to_string(fallback));
        return fallback;
    }
    const double clamped = std::clamp(rate, 0.0, 1.0);
    if (clamped != rate)
        logLine("Ad fill rate " + std::to_string(rate) + " is outside 0 to 1; using " + std::to_string(clamped));
    return clamped;
}

// The current rate is the fallback, so a non-finite value changes nothing.
void AdSimulation::setFillRate(double rate) { fillRate_ = clampedFillRate(rate, fillRate_); }

void AdSimulation::scriptLoad(AdFormat format, LoadOutcome outcome) { scripted_[format].push_back(std::move(outcome)); }

LoadOutcome AdSimulation::decideLoad(AdFormat format, const std::string& unitId) {
    // Checked before the script, so a load with an invalid id does not use up a scripted outcome.
    if (!isValidUnitId(unitId)) return LoadOutcome::noFill("Invalid ad unit id.");
    std::deque<LoadOutcome>& script = scripted_[format];
    if (!script.empty()) {
        LoadOutcome outcome = std::move(script.front());
        script.pop_front();
        return outcome;
    }
    // The draw is from 0 up to but not including 1, so with the strict comparison a rate of 0
    // never fills.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < fillRate_ ? LoadOutcome::fill()
                                                                                 : LoadOutcome::noFill();
}

double AdSimulation::drawLatency() {
    // The distribution requires low <= high, so a maximum below the minimum is raised to it: 2 and
    // 1 give a delay of 2.
    const double low = std::max(0.0, options_.minLatencySeconds);
    const double high = std::max(low, options_.maxLatencySeconds);
    return std::uniform_real_distribution<double>(low, high)(random_);
}

AdValue AdSimulation::drawPaidValue() {
    // A fixed value skips the draw, which also shifts the random numbers that later requests get.
    if (options_.paidValue) return *options_.paidValue;
    return {"USD", std::uniform_int_distribution<int64_t>(500, 25000)(random_)};
}

std::vector<AdSimulation::LoadRecord> AdSimulation::loads() const {
    std::lock_guard lock(loadsMutex_);
    return loads_;
}

// ---------------------------------------------------------------- requests

void AdSimulation::initialize(std::function<void(const InitializationStatus&)> done) {
    if (!done) return;
    sdk_.post(drawLatency(), [done = std::move(done)] { done(InitializationStatus{}); });
}

void AdSimulation::load(const std::shared_ptr<Ad>& ad, const AdRequest& request) {
    {
        std::lock_guard lock(loadsMutex_);
        // Recorded before the outcome is decided, so loads that fail are listed too.
        loads_.push_back({ad->format(), ad->unitId(), request, std::this_thread::get_id()});
    }
    trackBanner(ad);
    const LoadOutcome outcome = decideLoad(ad->format(), ad->unitId());
    // The captured shared pointer keeps the ad alive until its answer has run, even if the game
    // lets go of it.
    sdk_.post(drawLatency(), [ad, outcome, value = drawPaidValue()] {
        if (!outcome.filled) {
            ad->reportFailedToLoad({outcome.error});
            return;
        }
        ad->reportLoaded();
        // A banner is on screen as soon as it has loaded.
        if (ad->format() != AdFormat::Banner) return;
        ad->reportImpression();
        ad->reportPaid(value);
    });
}

// Only a Loaded ad gets past the switch; Created, Loading and FailedToLoad fall under default. An
// ad refused because another is showing stays Loaded and can be shown later.
std::optional<AdError> AdSimulation::refusal(const Ad& ad) const {
    switch (ad.state()) {
    case AdState::Destroyed:
        return AdError{"The ad was destroyed."};
    case AdState::Showing:
    case AdState::Shown:
        return AdError{"The ad has already been shown."};
    case AdState::Loaded:
        break;
    default:
        return AdError{"The ad is not ready."};
    }
    if (presentation_) return AdError{"Another ad is already showing."};
    return std::nullopt;
}

void AdSimulation::show(const std::shared_ptr<Ad>& ad) {
    // A repeated show of the ad on screen is ignored; refusal() would otherwise report it as
    // failed.
    if (presentation_ && presentation_->ad == ad) return;
    if (const std::optional<AdError> error = refusal(*ad)) {
        sdk_.post(0, [ad, error = *error] { ad->reportFailedToShow(error); });
        return;
    }
    ad->beginPresentation();
    present(ad, grantsReward(ad->format()) ? options_.rewardedCountdownSeconds : options_.countdownSeconds, false);
    // One task sends all three events, which keeps them in this order.
    sdk_.post(0, [ad, value = drawPaidValue()] {
        ad->reportOpening();
        ad->reportImpression();
        ad->reportPaid(value);
    });
}

// ---------------------------------------------------------------- on screen

double AdSimulation::now() const { return world_.time().unscaledTime; }

// A negative countdown becomes 0, which lets the next advance make the picture closable. landing
// marks the page behind a tapped banner, as opposed to an ad that was shown.
void AdSimulation::present(const std::shared_ptr<Ad>& ad, double countdown, bool landing) {
    Presentation p{ad, nullptr, now(), std::max(0.0, countdown), false, landing};
    p.view = &AdViews::openFullScreen(world_, titleOf(ad->format()), countdownCaption(p, p.countdown));
    presentation_ = std::move(p);
}

std::string AdSimulation::countdownCaption(const Presentation& p, double remaining) const {
    // Rounded up, so 2.5 seconds reads "3 s" and 0 does not appear while time remains.
    const std::string seconds = std::to_string(int(std::ceil(remaining)));
    return (grantsReward(p.ad->format()) ? "Reward in " : "Close in ") + seconds + " s";
}

void AdSimulation::update() {
    sdk_.advanceTo(now());
    dockBanners();
    if (presentation_)
        advancePresentation();
    else
        openTappedBanner();
    // While a picture covers the game, every tap is the ad's, the closing one included:
    // toys and controls below never see it.
    if (presentation_ || closedThisFrame_) world_.input().consume();
    // Cleared only after the input check: closing empties presentation_, so without this flag the
    // closing tap would reach the game.
    closedThisFrame_ = false;
}

// A tap closes the picture only in a frame after the countdown has ended, so a tap made
// during the countdown never closes it.
void AdSimulation::advancePresentation() {
    Presentation& p = *presentation_;
    // Here the picture goes without a closed event, since the player did not dismiss it.
    if (p.ad->isDestroyed() || !p.view) {
        closePresentation(false);
        return;
    }
    if (p.closable) {
        if (!tapsThisFrame(world_.input()).empty()) closePresentation(true);
        return;
    }
    // Uses unscaled time, so the game's time scale does not stretch the countdown. With 5 seconds
    // opened at 10, time 12.5 leaves 2.5, and at 15 the picture becomes closable.
    const double remaining = p.countdown - (now() - p.openedAt);
    if (remaining > 0) {
        AdViews::setCaption(*p.view, countdownCaption(p, remaining));
        return;
    }
    // Once set, later frames return above, so the reward is posted once per presentation.
    p.closable = true;
    if (grantsReward(p.ad->format())) {
        sdk_.post(0, [ad = p.ad, reward = options_.reward] { ad->reportReward(reward); });
        AdViews::setCaption(*p.view, "Reward earned. Tap to close");
    } else {
        AdViews::setCaption(*p.view, "Tap to close");
    }
}

// The picture goes at the end of the frame, so the closing tap still lands on it rather
// than on the game's controls underneath.
void AdSimulation::closePresentation(bool notify) {
    // Emptying the slot invalidates the reference advancePresentation() holds into it, so that
    // method must return right after this call.
    Presentation p = std::move(*presentation_);
    presentation_.reset();
    closedThisFrame_ = true;
    if (GameObject* view = p.view.get()) world_.destroy(*view);
    // A landing page left its banner Loaded, so there is no showing state to end. For a destroyed
    // ad the call has no effect.
    if (!p.landing) p.ad->endPresentation();
    if (notify) sdk_.post(0, [ad = p.ad] { ad->reportClosed(); });
}

void AdSimulation::trackBanner(const std::shared_ptr<Ad>& ad) {
    auto banner = std::dynamic_pointer_cast<BannerView>(ad);
    if (!banner) return;
    const bool known = std::any_of(banners_.begin(), banners_.end(),
                                   [&](const BannerSlot& slot) { return slot.banner.lock() == banner; });
    // A banner loaded again keeps its slot; a second one would dock a second strip.
    if (!known) banners_.push_back({banner, nullptr});
}

// A banner shows while it is loaded; destroyed or released, its strip goes.
void AdSimulation::dockBanners() {
    for (BannerSlot& slot : banners_) {
        const std::shared_ptr<BannerView> banner = slot.banner.lock();
        // Loading again leaves the Loaded state, so the strip goes until the new answer arrives.
        const bool visible = banner && banner->isLoaded();
        if (visible && !slot.view) {
            slot.view = &AdViews::dockBanner(world_, banner->position(), banner->size());
        } else if (!visible && slot.view) {
            world_.destroy(*slot.view);
            slot.view.reset();
        }
    }
    // Erased only after the loop, which still needs the slot to destroy the strip of a released
    // banner.
    std::erase_if(banners_, [](const BannerSlot& slot) { return slot.banner.expired(); });
}

void AdSimulation::openTappedBanner() {
    const std::vector<Vec2> taps = tapsThisFrame(world_.input());
    for (const BannerSlot& slot : banners_) {
        if (!slot.view) continue;
        const Rect strip = AdViews::bannerScreenRect(*slot.view);
        if (std::none_of(taps.begin(), taps.end(), [&](Vec2 tap) { return strip.contains(tap); })) continue;
        const std::shared_ptr<BannerView> banner = slot.banner.lock();
        if (!banner) continue;
        // With a countdown of 0, the next update makes the page closable and a tap in the one
        // after can close it. beginPresentation() is not called, so the banner stays Loaded and
        // docked.
        present(banner, 0, true);
        sdk_.post(0, [banner] { banner->reportOpening(); });
        // Only one picture fits, so the first tapped strip in tracking order wins.
        return;
    }
}

} // namespace cb::ads
