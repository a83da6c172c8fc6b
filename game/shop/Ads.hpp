#pragma once
// The rewarded-ad controller. For now the global daily allowance, which is unlimited.
#include "engine/core/RunValue.hpp"
namespace thornveil {

class Ads {
 public:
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
};

}  // namespace thornveil
