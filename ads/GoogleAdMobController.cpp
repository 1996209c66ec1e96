/*
 * Requests, shows and logs five kinds of advertisement for one controller that outlives scene
 * changes. The constructor fills the ids and settings, onCreate claims the single instance, and
 * onStart initialises the SDK, whose answer leads to the first batch of requests. Banner,
 * interstitial and rewarded objects are stored as soon as they are requested, so a set field does
 * not mean loaded; the rewarded interstitial and app-open fields are set only after a successful
 * load. Event handlers write their log line directly and pass changes of the controller's state
 * through MainThreadHandoff.
 */
#include "ads/GoogleAdMobController.h"

#include <charconv>
#include <cmath>
#include <utility>

using cb::ads::AdError;
using cb::ads::AdEvent;
using cb::ads::AdValue;
using cb::ads::Reward;

namespace {

namespace Setting {
constexpr const char* BannerId = "adBannerUnitId";
constexpr const char* InterstitialId = "adInterstitialUnitId";
constexpr const char* RewardedId = "adRewardedUnitId";
constexpr const char* RewardedInterstitialId = "adRewardedInterstitialUnitId";
constexpr const char* AppOpenId = "adAppOpenUnitId";
constexpr const char* BannerPosition = "adBannerPosition";
constexpr const char* RequestKeyword = "adRequestKeyword";
} // namespace Setting

// Test units of the simulated network; the real ids are deployment settings.
constexpr const char* kTestBannerId = "cb-app-pub-6175029384716203/2048193756";
constexpr const char* kTestInterstitialId = "cb-app-pub-6175029384716203/5930174628";
constexpr const char* kTestRewardedId = "cb-app-pub-6175029384716203/8361940275";
constexpr const char* kTestRewardedInterstitialId = "cb-app-pub-6175029384716203/1749362850";
constexpr const char* kTestAppOpenId = "cb-app-pub-6175029384716203/4826051937";
constexpr const char* kSampleKeyword = "calm-toys-sample";

// positionSetting accepts 0 up to this value, so Center has to stay the highest position; one
// added after it would be refused until this constant follows.
constexpr int kLastPosition = static_cast<int>(cb::ads::AdPosition::Center);

// The default decimal form of a double: the shortest text that reads back as the same value.
std::string decimal(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 always hold it and the
    // error code can be ignored. to_chars writes no terminating zero, which is why the string is
    // built from both ends. An amount of 10.0 becomes "10", where std::to_string would give
    // "10.000000".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string paidLine(const std::string& message, const AdValue& value) {
    return message + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.value);
}

// Accepts whatever arguments the event carries and ignores them, so one helper serves events of
// different signatures. The line is moved into the handler, which must own it because the event
// can fire after the caller has returned.
template <class... Args> void logs(AdEvent<Args...>& event, std::string line) {
    event.add([line = std::move(line)](const Args&...) { GoogleAdMobController::PrintStatus(line); });
}

// The handler owns the prefix and joins it to the error's message only when the event fires.
void logsError(AdEvent<AdError>& event, std::string prefix) {
    event.add([prefix = std::move(prefix)](const AdError& error) {
        GoogleAdMobController::PrintStatus(prefix + error.message);
    });
}

void logsPaid(AdEvent<AdValue>& event, std::string message) {
    event.add([message = std::move(message)](const AdValue& value) {
        GoogleAdMobController::PrintStatus(paidLine(message, value));
    });
}

cb::ads::AdPosition positionSetting(const cb::BuildSettings& settings) {
    const double number = settings.number(Setting::BannerPosition);
    // The setting is read as a double, so the range is tested before the cast: converting a double
    // that does not fit an int is undefined. 3 passes, -1 and 7 fail the range, 2.5 fails because
    // its floor is 2, and NaN fails the first comparison.
    if (number >= 0 && number <= kLastPosition && number == std::floor(number))
        return static_cast<cb::ads::AdPosition>(int(number));
    // The range in this text is written out by hand and has to follow kLastPosition.
    cb::logLine("Build setting adBannerPosition must be a whole number from 0 to 6; docking the banner at the top");
    return cb::ads::AdPosition::Top;
}

} // namespace

cb::Ref<GoogleAdMobController> GoogleAdMobController::instance;
// The static reference belongs to no single controller, so clearing it is registered separately.
// onCreate would take a live leftover for the rightful instance and destroy the newcomer.
CB_PROCESS_VALUES_RESET(GoogleAdMobController, [] { GoogleAdMobController::instance.reset(); });

// Each setting is declared with its default before it is read. The position is declared as a
// number because positionSetting reads it with number(). The ids are copied into public fields and
// used at each request, so a later change of a field affects the next request, not an
// advertisement already created.
GoogleAdMobController::GoogleAdMobController(cb::BuildSettings& settings) {
    settings.declare(Setting::BannerId, kTestBannerId);
    settings.declare(Setting::InterstitialId, kTestInterstitialId);
    settings.declare(Setting::RewardedId, kTestRewardedId);
    settings.declare(Setting::RewardedInterstitialId, kTestRewardedInterstitialId);
    settings.declare(Setting::AppOpenId, kTestAppOpenId);
    settings.declare(Setting::BannerPosition, 0.0);
    settings.declare(Setting::RequestKeyword, kSampleKeyword);
    Banner_Id = settings.string(Setting::BannerId);
    Interstitial_Id = settings.string(Setting::InterstitialId);
    RewardedAd_Id = settings.string(Setting::RewardedId);
    RewardedInterstitial_Id = settings.string(Setting::RewardedInterstitialId);
    OpenApp_Id = settings.string(Setting::AppOpenId);
    adPosition = positionSetting(settings);
    requestKeyword_ = settings.string(Setting::RequestKeyword);
}

void GoogleAdMobController::PrintStatus(const std::string& message) { cb::logLine(message); }

// ---------------------------------------------------------------- lifetime

void GoogleAdMobController::onCreate() {
    // An empty reference, or one to this very object, falls through and claims the instance.
    // Otherwise the whole game object goes, with any other component on it, and the early return
    // leaves the first controller in place.
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAcrossScenes(gameObject());
}

void GoogleAdMobController::onStart() {
    if (instance.get() != this) return; // a second copy, on its way out
    // Replaces whatever the field held before, so the first batch includes the banner unless the
    // field is cleared before initialisation completes.
    IsBannerShowing = true;
    // The handoff is made here, on the main thread, and captured instead of a raw this: the answer
    // comes later from another thread, and if the controller is gone by then the follow-up is
    // dropped.
    ads().initialize([handoff = handoff()](const cb::ads::InitializationStatus&) {
        PrintStatus("Initialization complete.");
        handoff([](GoogleAdMobController& self) { self.requestAfterInitialisation(); });
    });
}

// The rewarded interstitial is not part of this batch. ShowRewardedInterstitialAd reports "not
// ready" until RequestAndLoadRewardedInterstitialAd has been called and its load has succeeded.
void GoogleAdMobController::requestAfterInitialisation() {
    if (IsBannerShowing) RequestBannerAd();
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    // The first menu asks for the app-open advertisement once per launch: have one ready.
    RequestAndLoadAppOpenAd();
}

cb::ads::MobileAds& GoogleAdMobController::ads() const { return cb::ads::MobileAds::of(world()); }

GoogleAdMobController::MainThreadHandoff GoogleAdMobController::handoff() {
    return {&ads(), cb::Ref<GoogleAdMobController>(this)};
}

void GoogleAdMobController::MainThreadHandoff::operator()(Work work) const {
    // The queued lambda copies the reference and does not capture this, since the handoff object
    // may be gone when the work runs. The reference is tested at that moment and not when queuing,
    // because the controller can be destroyed in between.
    ads->runOnMainThread([controller = controller, work = std::move(work)] {
        if (controller) work(*controller);
    });
}

// The preferences are read anew for each request, so a changed consent takes effect from the next
// one. With privacyAccepted 1 and GDPR 1 both flags are false; with GDPR 0, or privacyAccepted 0,
// both are true.
cb::ads::AdRequest GoogleAdMobController::freshRequest() const {
    const cb::PrefsStore& prefs = world().prefs();
    const bool consentingAdult = prefs.getInt("privacyAccepted") >= 1 && prefs.getInt("GDPR") == 1;
    return {{requestKeyword_}, !consentingAdult, !consentingAdult};
}

// ---------------------------------------------------------------- banner

void GoogleAdMobController::RequestBannerAd() {
    PrintStatus("Requesting Banner ad.");
    // DestroyBannerAd leaves the field set, so destroy() can be called here a second time on the
    // same view and has to tolerate that.
    if (bannerView) bannerView->destroy();
    bannerView = cb::ads::BannerView::create(ads(), Banner_Id, cb::ads::AdSize::banner(), adPosition);
    // Handlers are attached before load() because the answer comes on another thread and could
    // otherwise arrive with nobody listening. The interstitial and rewarded requests keep the same
    // order.
    attachBannerHandlers(*bannerView);
    bannerView->load(freshRequest());
}

void GoogleAdMobController::attachBannerHandlers(cb::ads::BannerView& ad) {
    logs(ad.loaded, "Banner ad loaded.");
    logsError(ad.failedToLoad, "Banner ad failed to load with error: ");
    logs(ad.opening, "Banner ad opening.");
    logs(ad.closed, "Banner ad closed.");
    logsPaid(ad.paid, "Banner ad received a paid event.");
}

void GoogleAdMobController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

// ---------------------------------------------------------------- interstitial

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = cb::ads::InterstitialAd::create(ads(), Interstitial_Id);
    attachInterstitialHandlers(*interstitialAd);
    interstitialAd->load(freshRequest());
}

void GoogleAdMobController::attachInterstitialHandlers(cb::ads::InterstitialAd& ad) {
    logs(ad.loaded, "Interstitial ad loaded.");
    logsError(ad.failedToLoad, "Interstitial ad failed to load with error: ");
    logs(ad.opening, "Interstitial ad opening.");
    logs(ad.closed, "Interstitial ad closed.");
    logs(ad.impressionRecorded, "Interstitial ad recorded an impression.");
    logs(ad.failedToShow, "Interstitial ad failed to show.");
    logsPaid(ad.paid, "Interstitial ad received a paid event.");
}

void GoogleAdMobController::ShowInterstitialAd() {
    // Not loaded includes a request still under way: a call during loading destroys that object
    // through the request below and starts over. No reload follows a successful show; a later call
    // that finds nothing loaded requests one and shows nothing itself.
    if (interstitialAd && interstitialAd->isLoaded()) {
        interstitialAd->show();
        return;
    }
    RequestAndLoadInterstitialAd();
    PrintStatus("Interstitial ad is not ready yet.");
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->destroy();
}

// ---------------------------------------------------------------- rewarded

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    PrintStatus("Requesting Rewarded ad.");
    rewardedAd = cb::ads::RewardedAd::create(ads(), RewardedAd_Id); // the previous one is dropped, not destroyed
    // Each advertisement object gets its own completion slot. The handlers of a dropped
    // advertisement keep the old slot alive, so its late reward still runs the callback bound by
    // its own show and cannot use up the new one's.
    rewardedCompletion_ = std::make_shared<std::function<void()>>();
    attachRewardedHandlers(*rewardedAd, rewardedCompletion_);
    rewardedAd->load(freshRequest());
}

void GoogleAdMobController::attachRewardedHandlers(cb::ads::RewardedAd& ad, const RewardedCompletion& completion) {
    logs(ad.loaded, "Reward ad loaded.");
    logs(ad.failedToLoad, "Reward ad failed to load.");
    logs(ad.opening, "Reward ad opening.");
    logsError(ad.failedToShow, "Reward ad failed to show with error: ");
    logs(ad.closed, "Reward ad closed.");
    ad.userEarnedReward.add([handoff = handoff(), completion](const Reward& reward) {
        PrintStatus("User earned Reward ad reward: " + decimal(reward.amount));
        // Taken out first: the completion may start another show.
        handoff([completion](GoogleAdMobController&) {
            // The exchange empties the slot, so a second reward event of the same advertisement
            // runs nothing. ShowRewardedAd writes the slot on the main thread and this work reads
            // it there, so no lock is needed.
            if (const std::function<void()> complete = std::exchange(*completion, {})) complete();
        });
    });
    logs(ad.impressionRecorded, "Reward ad recorded an impression.");
    logsPaid(ad.paid, "Rewarded ad received a paid event.");
}

void GoogleAdMobController::ShowRewardedAd(std::function<void()> completeCallBack,
                                           std::function<void()> notRewardeAvailable_call) {
    // Tests for an object, not for a loaded one. Nothing in this class clears the field, so the
    // fallback below is for the time before the first rewarded request.
    if (rewardedAd) {
        // Copied here, before the move below may empty the parameter.
        rewardedAdComplete = completeCallBack;
        // A loaded advertisement presents once: this show is the one its reward pays. A show of
        // one not loaded (on screen already, shown, failed) presents nothing and binds nothing.
        if (rewardedAd->isLoaded() && rewardedCompletion_) *rewardedCompletion_ = std::move(completeCallBack);
        rewardedAd->show();
        return;
    }
    if (notRewardeAvailable_call) notRewardeAvailable_call();
    RequestAndLoadRewardedAd();
    PrintStatus("Rewarded ad is not ready yet.");
}

void GoogleAdMobController::ShowRewardedAdd() {
    // The completion is a callable that does nothing; the fallback is null, which ShowRewardedAd
    // tests before calling.
    ShowRewardedAd([] {}, nullptr);
}

// ---------------------------------------------------------------- rewarded interstitial

void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
    PrintStatus("Requesting Rewarded Interstitial ad.");
    cb::ads::RewardedInterstitialAd::load(
        ads(), RewardedInterstitial_Id, freshRequest(),
        [handoff = handoff()](std::shared_ptr<cb::ads::RewardedInterstitialAd> ad, const AdError* error) {
            // Returning here leaves the field untouched, so a failed load does not discard an
            // advertisement that arrived earlier.
            if (error) {
                PrintStatus("Rewarded Interstitial ad load failed with error: " + error->message);
                return;
            }
            PrintStatus("Rewarded Interstitial ad loaded.");
            // Capturing the shared pointer by value keeps the advertisement alive until the main
            // thread stores it. The handlers are attached in the same step, so they are in place
            // before a show can find the advertisement in the field.
            handoff([ad](GoogleAdMobController& self) {
                self.rewardedInterstitialAd = ad;
                self.attachRewardedInterstitialHandlers(*ad);
            });
        });
}

void GoogleAdMobController::attachRewardedInterstitialHandlers(cb::ads::RewardedInterstitialAd& ad) {
    const MainThreadHandoff toMain = handoff();
    // Shared by dismissal and failed presentation: either way the field is emptied, and showing
    // again takes a new request. The handlers run on the SDK's thread, so they pass this through
    // toMain and do not touch the field themselves.
    const Work forget = [](GoogleAdMobController& self) { self.rewardedInterstitialAd.reset(); };
    logs(ad.opening, "Rewarded Interstitial ad presented.");
    ad.closed.add([toMain, forget] {
        PrintStatus("Rewarded Interstitial ad dismissed.");
        toMain(forget);
    });
    ad.failedToShow.add([toMain, forget](const AdError& error) {
        PrintStatus("Rewarded Interstitial ad failed to present with error: " + error.message);
        toMain(forget);
    });
    logsPaid(ad.paid, "Rewarded Interstitial ad received a paid event.");
    logs(ad.impressionRecorded, "Rewarded Interstitial ad recorded an impression.");
}

void GoogleAdMobController::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        PrintStatus("Rewarded Interstitial ad is not ready yet.");
        return;
    }
    rewardedInterstitialAd->show(
        [](const Reward& reward) { PrintStatus("Rewarded Interstitial ad Rewarded : " + decimal(reward.amount)); });
}

// ---------------------------------------------------------------- app open

void GoogleAdMobController::RequestAndLoadAppOpenAd() {
    PrintStatus("Requesting App Open ad.");
    cb::ads::AppOpenAd::load(ads(), OpenApp_Id, cb::ads::ScreenOrientation::Portrait, freshRequest(),
                             [handoff = handoff()](std::shared_ptr<cb::ads::AppOpenAd> ad, const AdError* error) {
                                 if (error) {
                                     PrintStatus("App Open ad failed to load with error: " + error->message);
                                     return;
                                 }
                                 PrintStatus("App Open ad loaded. Please background the app and return.");
                                 // Only stores the advertisement; its handlers are attached in
                                 // ShowAppOpenAd, just before it is shown.
                                 handoff([ad](GoogleAdMobController& self) { self.appOpenAd = ad; });
                             });
}

void GoogleAdMobController::ShowAppOpenAd() {
    // Returns without a log line or a new request, both when one is on screen and when none has
    // been loaded.
    if (isShowingAppOpenAd || !appOpenAd) return;
    attachAppOpenHandlers(*appOpenAd);
    appOpenAd->show();
}

void GoogleAdMobController::attachAppOpenHandlers(cb::ads::AppOpenAd& ad) {
    const MainThreadHandoff toMain = handoff();
    const Work finished = [](GoogleAdMobController& self) { self.appOpenAdFinished(); };
    ad.closed.add([toMain, finished] {
        PrintStatus("App Open ad dismissed.");
        toMain(finished);
    });
    ad.failedToShow.add([toMain, finished](const AdError& error) {
        PrintStatus("App Open ad failed to present with error: " + error.message);
        toMain(finished);
    });
    ad.opening.add([toMain] {
        PrintStatus("App Open ad opened.");
        toMain([](GoogleAdMobController& self) { self.isShowingAppOpenAd = true; });
    });
    logs(ad.impressionRecorded, "App Open ad recorded an impression.");
    logsPaid(ad.paid, "App Open ad received a paid event.");
}

void GoogleAdMobController::appOpenAdFinished() {
    // Cleared before the null test: if the field was already emptied, a flag left true would block
    // every later ShowAppOpenAd.
    isShowingAppOpenAd = false;
    if (!appOpenAd) return;
    // The field is emptied after destroy(), unlike those of the banner and the interstitial, so
    // ShowAppOpenAd does nothing until another one has been requested and loaded.
    appOpenAd->destroy();
    appOpenAd.reset();
}
