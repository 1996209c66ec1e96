#pragma once
// The mobile ad SDK, as the game sees it (namespace cb::ads):
//   MobileAds                     initialisation, the main-thread executor, the network
//   BannerView                    a docked banner
//   InterstitialAd, RewardedAd    full-screen formats, created then loaded
//   RewardedInterstitialAd,
//   AppOpenAd                     full-screen formats handed over by their load callback
//   AdRequest                     keywords and consent flags of one load
//   AdSimulation                  the desktop network behind it all
//
// Threads: the game calls everything on the main thread. The SDK answers on a thread of
// its own: the initialisation callback, the load callbacks, the reward callback and every
// event (AdEvent) run there. Handlers may write log lines there; anything that touches
// game state goes through MobileAds::runOnMainThread, which runs it on the main thread at
// the next frame's pointer-event step, before the game's onUpdate.
#include "platform/ads/Ad.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
