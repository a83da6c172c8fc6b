#pragma once
// The rewarded-ad controller: the global daily allowance (unlimited), the banner, and the
// rewarded ad itself. No ad network is configured, so a rewarded ad is answered by the headless
// service on the next frame, as a network's answer would come back: watched unless a test says
// otherwise. Reached through Instance (last created wins; cleared when that one goes).
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Ads : public engine::Component {
 public:
  static engine::InstanceSlot<Ads> Instance;
  static constexpr bool IsMaximumAdWatchToday = false;

  // No ad network is configured: the SDK start and the banner are recorded only.
  static inline engine::RunValue<int> startInitializeCount = 0;
  static inline engine::RunValue<bool> isBannerShown = false;
  static void StartInitializePlugIn() { ++startInitializeCount; }
  static void HideBannerAd() { isBannerShown = false; }
  static void ShowBannerAd() {}
  // A rewarded ad is on screen.
  static inline engine::RunValue<bool> isAdsDisplaying = false;
  // The player is back from an ad: its wait ends and the game runs at normal time again.
  static void OnBackToGame();

  // What the headless service answers: the ad was watched to the end, or not.
  static inline engine::RunValue<bool> isRewardedAdWatched = true;
  // How many rewarded ads were asked for in this run.
  static inline engine::RunValue<int> rewardedAdRequestCount = 0;

  // Shows a rewarded ad; onResult hears on a later frame whether it was watched to the end.
  void ShowRewardedAd(std::function<void(bool)> onResult);

  void Awake() override;
  void OnDestroy() override;
  ~Ads() override { Instance.Release(this); }
};

}  // namespace thornveil
