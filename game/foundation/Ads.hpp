#pragma once
// The one rewarded-ad service: keeps one rewarded advert loaded from the ad network, reloads it
// with a bounded back-off after a failure or a showing, shows it on request with the game paused
// and silent, and reports the outcome through the caller's callback and onRewardedAdsWatched.
// Banners exist in the interface and stay off.
//
// Nothing asks the ad network before the player's consent answer allows it (obtained or not
// required); adverts are personalised only with consent, and every request carries the
// do-not-sell choice. Created in the loading scene and kept across scene loads; the first one
// created stays (a second destroys itself).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/sdk/AdNetwork.hpp"

namespace thornveil {

class Ads : public engine::Component {
 public:
  static engine::InstanceSlot<Ads> Instance;
  static constexpr bool IsMaximumAdWatchToday = false;
  static constexpr int MAX_RETRY_STEP = 3;
  static constexpr const char* RELOAD_INVOKE = "LoadRewardedAd";

  // Ad-unit ids of the ad network account.
  static inline engine::RunValue<std::string> rewardedAdsUnitIdAndroid = std::string("thornveil-rewarded-android-0001");
  static inline engine::RunValue<std::string> rewardedAdsUnitIdIOS = std::string("thornveil-rewarded-ios-0001");
  static inline engine::RunValue<std::string> bannerAdsUnitIdAndroid = std::string("thornveil-banner-android-0001");
  static inline engine::RunValue<std::string> bannerAdsUnitIdIOS = std::string("thornveil-banner-ios-0001");
  static std::string GetRewardedAdsUnitId();
  static std::string GetBannerAdsUnitId();

  static inline engine::RunValue<bool> isAdsDisplaying = false;
  static engine::Event<bool>& onRewardedAdsWatched();
  static engine::Event<bool>& onBannerAdsShow();

  // What later subsystems lend the service: the toast for a text key, the ad bootstrap's
  // request configuration and its once-per-run SDK start.
  static inline engine::RunValue<std::function<void(const std::string& key)>> showToast;
  static inline engine::RunValue<std::function<void()>> applyRequestConfiguration;
  static inline engine::RunValue<std::function<void()>> initializeAds;

  // Starts the ad SDK. False when it was not started: no service, an API-27 tablet, or no
  // consent answer that allows asking the ad network yet.
  static bool StartInitializePlugIn();
  void LoadRewardedAd();
  void RetryLoadRewardedAd();
  void ShowRewardedAd(std::function<void(bool)> callback);
  // The player revoked consent: the loaded advert goes and nothing reloads until a new answer.
  void DiscardRewardedAd();
  static void OnBackToGame();
  static void ShowBannerAd() {}
  static void HideBannerAd();

  static int GetAndroidAPILevel(const std::string& operatingSystem);
  static bool IsAPI27Tablet();

  bool HasRewardedAd() const { return _rewardedAd != nullptr; }
  bool IsRewardedAdsLoading() const { return _isRewardedAdsLoading; }
  int RewardedAdsRetryAttemped() const { return _rewardedAdsRetryAttemped; }
  bool IsInit() const { return _isInit; }

  // Run counts for the summary line.
  struct Counts {
    int sdkStarts = 0;
    int showRequests = 0;
    int noAd = 0;
    int rewards = 0;
  };
  static inline engine::RunValue<Counts> counts;
  static void RegisterSummary();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~Ads() override { Instance.Release(this); }

 private:
  void OnAdNetworkInitialize(const std::vector<engine::AdapterStatus>& status);
  void CreateRewardedAd();
  void ScheduleReload();
  void RegisterEventHandlers(engine::RewardedAd& ad);
  void OnRewardedAdCannotShow();
  void Toast(const char* key);

  std::shared_ptr<engine::RewardedAd> _rewardedAd;
  bool _isRewardedAdsLoading = false;
  int _rewardedAdsRetryAttemped = 0;
  bool _isInit = false;
  int _bannerAdsRetryAttemped = 0;
  // Bumped by each CreateRewardedAd and revoke: an older load's answer is dropped.
  int loadGeneration_ = 0;
  bool duplicate_ = false;
};

}  // namespace thornveil
