#pragma once
// The game's single ad controller. It starts the ad SDK, keeps a banner, an interstitial
// and a rewarded advertisement loaded (and an app-open one for the first menu), offers the
// show operations to the menus and buttons, and writes one fixed log line for every
// request and every event. It lives across scenes and is reached through `instance`; a
// second copy removes itself.
//
// Threads: the SDK answers on a thread of its own. There a handler only writes its log
// line; whatever changes this controller or calls game code (storing an advertisement that
// arrived, the app-open flag and clean-up, the follow-up requests, the rewarded
// completion) is handed to the main thread and runs at the start of the next frame. So
// every operation here, and the callbacks given to ShowRewardedAd, run on the main thread.
//
// Requests carry the build's keyword and the player's consent state: they are personalised
// only for a player who accepted the privacy policy with a declared age above 16
// ("privacyAccepted" at least 1 and "GDPR" = 1); anyone else, including a player who has
// not passed the gate yet, gets non-personalised requests marked under the age of consent.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"

class GoogleAdMobController : public cb::Component {
public:
    static cb::Ref<GoogleAdMobController> instance;

    // The ad unit ids, the banner position and the request keyword start as the build's
    // settings (declared here with the network's test values); scene data may change the
    // ids and the position before the controller starts.
    explicit GoogleAdMobController(cb::BuildSettings& settings);

    std::string Banner_Id;
    std::string Interstitial_Id;
    std::string RewardedAd_Id;
    std::string RewardedInterstitial_Id;
    std::string OpenApp_Id;
    cb::ads::AdPosition adPosition = cb::ads::AdPosition::Top;
    bool IsBannerShowing = false;

    std::shared_ptr<cb::ads::BannerView> bannerView;
    std::shared_ptr<cb::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<cb::ads::RewardedAd> rewardedAd;
    std::shared_ptr<cb::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<cb::ads::AppOpenAd> appOpenAd;
    // The completion of the latest ShowRewardedAd. A reward pays the completion bound to the
    // show that presented its advertisement, whatever was shown after it.
    std::function<void()> rewardedAdComplete;
    bool isShowingAppOpenAd = false;

    // Fire and forget: show if ready, otherwise log "not ready" (and request a new one).
    void ShowInterstitialAd();
    void ShowAppOpenAd();
    // completeCallBack runs when the player has earned the reward; notRewardeAvailable_call
    // (may be empty) runs at once when there is no rewarded advertisement.
    void ShowRewardedAd(std::function<void()> completeCallBack, std::function<void()> notRewardeAvailable_call);
    void ShowRewardedAdd();
    void ShowRewardedInterstitialAd();

    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    // The field keeps the destroyed object.
    void DestroyBannerAd();
    void DestroyInterstitialAd();

    // Any thread.
    static void PrintStatus(const std::string& message);

    void onCreate() override;
    void onStart() override;

private:
    using Work = std::function<void(GoogleAdMobController&)>;

    // Runs work on this controller on the main thread at the next frame, if the controller
    // still exists then. Made on the main thread, called from any.
    struct MainThreadHandoff {
        cb::ads::MobileAds* ads;
        cb::Ref<GoogleAdMobController> controller;
        void operator()(Work work) const;
    };

    void requestAfterInitialisation();
    cb::ads::AdRequest freshRequest() const;
    MainThreadHandoff handoff();
    cb::ads::MobileAds& ads() const;
    void attachBannerHandlers(cb::ads::BannerView& ad);
    void attachInterstitialHandlers(cb::ads::InterstitialAd& ad);
    // The completion of the show that presents a rewarded advertisement: one per loaded object,
    // set by a show of it while loaded, taken by its reward.
    using RewardedCompletion = std::shared_ptr<std::function<void()>>;
    void attachRewardedHandlers(cb::ads::RewardedAd& ad, const RewardedCompletion& completion);
    void attachRewardedInterstitialHandlers(cb::ads::RewardedInterstitialAd& ad);
    void attachAppOpenHandlers(cb::ads::AppOpenAd& ad);
    void appOpenAdFinished();

    std::string requestKeyword_;
    RewardedCompletion rewardedCompletion_;
};
