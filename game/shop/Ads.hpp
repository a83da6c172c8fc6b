#pragma once
// The rewarded-ad controller. For now the global daily allowance, which is unlimited.
namespace thornveil {

class Ads {
 public:
  static constexpr bool IsMaximumAdWatchToday = false;

  // No ad network is configured: the SDK start and the banner are recorded only.
  static inline int startInitializeCount = 0;
  static inline bool isBannerShown = false;
  static void StartInitializePlugIn() { ++startInitializeCount; }
  static void HideBannerAd() { isBannerShown = false; }
  static void ShowBannerAd() {}
};

}  // namespace thornveil
