/*
 * Moves one rewarded advert through loading, holding, showing and loading again.
 * StartInitializePlugIn starts the network, whose answer sets _isInit and begins the first load. A
 * load answer either stores the advert or schedules a retry. ShowRewardedAd stops time and sound,
 * and the reward, close and failure paths restore both through OnBackToGame. Network callbacks
 * that need the component hold a Handle and test it first, since the component may be gone by the
 * time they run.
 */
#include "game/foundation/Ads.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/Device.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/sdk/PrivacyRecord.hpp"
#include "game/foundation/ConsentHelper.hpp"
#include "game/foundation/DeviceTypeChecker.hpp"
#include "game/foundation/NetworkStatus.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Saved_Counter.hpp"

namespace thornveil {

using engine::AdNetwork;
using engine::Log;

engine::InstanceSlot<Ads> Ads::Instance;

// The event is built on first use, so it exists however early a subscriber asks for it.
engine::Event<bool>& Ads::onRewardedAdsWatched() {
  static engine::Event<bool> e;
  return e;
}
engine::Event<bool>& Ads::onBannerAdsShow() {
  static engine::Event<bool> e;
  return e;
}

// The game runs on Linux, which answers like the Android build and the editor do.
std::string Ads::GetRewardedAdsUnitId() { return rewardedAdsUnitIdAndroid; }
std::string Ads::GetBannerAdsUnitId() { return bannerAdsUnitIdAndroid; }

// Reads the number after "API-" in the first word that contains it: "Android OS 8.1.0 / API-27
// (x)" gives 27. Text without such a word gives 0.
int Ads::GetAndroidAPILevel(const std::string& operatingSystem) {
  std::istringstream in(operatingSystem);
  std::string token;
  while (in >> token) {
    auto at = token.find("API-");
    if (at == std::string::npos) continue;
    const char* first = token.data() + at + 4;
    const char* last = token.data() + token.size();
    int level = 0;
    auto r = std::from_chars(first, last, level);
    // The digits must run to the end of the word, so "API-27)" gives 0 rather than 27.
    return (r.ec == std::errc() && r.ptr == last && first != last) ? level : 0;
  }
  return 0;
}

bool Ads::IsAPI27Tablet() {
  return GetAndroidAPILevel(engine::Device::Facts().operatingSystem) == 27 &&
         DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::ENUM_Device_Type::Tablet;
}

void Ads::Awake() {
  if (Instance && Instance.Get() != this) {
    // Start tests this flag, so a second instance does not touch the network's settings.
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  Instance.Claim(this);
  DontDestroyOnLoad(&gameObject());
  _rewardedAd = nullptr;
  _isRewardedAdsLoading = false;
  _rewardedAdsRetryAttemped = 0;
  _isInit = false;
  _bannerAdsRetryAttemped = 0;
}

void Ads::Start() {
  if (duplicate_) return;
  // The handlers change time scale, volume and game state, so the events are asked for on the main
  // thread.
  AdNetwork::SetRaiseAdEventsOnMainThread(true);
}

void Ads::OnDestroy() {
  if (_rewardedAd) AdNetwork::Destroy(*_rewardedAd);
  Instance.Release(this);
}

bool Ads::StartInitializePlugIn() {
  Log::Info("Ads >> StartInitializePlugIn: starting the ad network.");
  Ads* ads = Instance.Get();
  if (!ads) return false;
  if (IsAPI27Tablet()) {
    Log::Info("Ads >> StartInitializePlugIn: SKIP. Adverts are off on this tablet.");
    return false;
  }
  // Checked before the hook and the count, so a refused start changes neither.
  if (!ConsentHelper::CanRequestAds()) {
    Log::Info("Ads >> StartInitializePlugIn: SKIP. No consent answer allows asking for adverts yet.");
    return false;
  }
  if (applyRequestConfiguration) applyRequestConfiguration();
  ++counts->sdkStarts;
  engine::Handle<Ads> self(ads);
  AdNetwork::Initialize([self](const std::vector<engine::AdapterStatus>& status) {
    if (self) self->OnAdNetworkInitialize(status);
  });
  // True means the start was requested. The network is ready for loads only once
  // OnAdNetworkInitialize has set _isInit.
  return true;
}

void Ads::OnAdNetworkInitialize(const std::vector<engine::AdapterStatus>& status) {
  _isInit = true;
  if (!_isRewardedAdsLoading) CreateRewardedAd();
  Log::Info("Ads >> OnAdNetworkInitialize: the ad network is up.");
  for (const auto& adapter : status)
    Log::Info("Ads >> adapter " + adapter.name + (adapter.ready ? ": ready" : ": not ready"));
}

void Ads::LoadRewardedAd() {
  if (_isRewardedAdsLoading || !_isInit) return;
  CreateRewardedAd();
}

// Drops the held advert first, then asks for a new one. Because the drop comes before the consent
// check, a refusal also leaves no old advert behind.
void Ads::CreateRewardedAd() {
  if (_rewardedAd) AdNetwork::Destroy(*_rewardedAd);
  _rewardedAd = nullptr;
  // A revoked consent stops loading until the player answers again.
  if (!ConsentHelper::CanRequestAds()) return;
  _isRewardedAdsLoading = true;
  // Each request remembers its own number, which the answer compares with the current one.
  const int generation = ++loadGeneration_;
  // Set before the load call, so that the request goes out under the player's current choice.
  engine::PrivacyRecord::Current().restrictedDataProcessing = Save::isDoNotSell() == 1;
  engine::AdRequest request;
  request.nonPersonalized = !ConsentHelper::IsConsent();
  engine::Handle<Ads> self(this);
  AdNetwork::LoadRewardedAd(
      GetRewardedAdsUnitId(), request,
      [self, generation](std::shared_ptr<engine::RewardedAd> ad, std::optional<std::string> error) {
        // If load 4 is pending and a discard raises the counter to 5, answer 4 stops here. Its
        // advert is destroyed because nobody else would hold it, and the loading flag is left
        // alone since it may belong to a newer load.
        if (!self || generation != self->loadGeneration_) {
          if (ad) AdNetwork::Destroy(*ad);
          return;
        }
        self->_isRewardedAdsLoading = false;
        if (!ad || error) {
          Log::Warning("Ads >> LoadRewardedAd: FAIL. " + error.value_or("no advert came back"));
          self->ScheduleReload();
          return;
        }
        self->_rewardedAd = std::move(ad);
        // Handlers are attached before anyone can show the advert, so its closing is not missed.
        self->RegisterEventHandlers(*self->_rewardedAd);
        Log::Info("Ads >> LoadRewardedAd: PASS. An advert is ready.");
        // The next failure starts again from the shortest delay.
        self->_rewardedAdsRetryAttemped = 0;
      });
}

void Ads::ScheduleReload() {
  // The step stops at MAX_RETRY_STEP, so repeated failures wait 2, 4, 8 and then 8 seconds again.
  // The limit of 6 in the next line is not reached while that constant is 3.
  _rewardedAdsRetryAttemped = std::clamp(_rewardedAdsRetryAttemped + 1, 0, MAX_RETRY_STEP);
  const float delay = static_cast<float>(std::pow(2.0, std::min(6, _rewardedAdsRetryAttemped)));
  // Cancelling first keeps one pending reload instead of a growing number.
  CancelInvoke(RELOAD_INVOKE);
  Invoke(RELOAD_INVOKE, delay, [this] { LoadRewardedAd(); });
}

void Ads::RegisterEventHandlers(engine::RewardedAd& ad) {
  engine::Handle<Ads> self(this);
  ad.onAdPaid = [](std::int64_t value, const std::string& currency) {
    Log::Info("Ads >> paid " + std::to_string(value) + " " + currency);
  };
  ad.onAdImpressionRecorded = [] { Log::Info("Ads >> impression recorded"); };
  ad.onAdClicked = [] { Log::Info("Ads >> clicked"); };
  ad.onAdFullScreenContentOpened = [] { Log::Info("Ads >> opened full screen"); };
  // OnBackToGame is static and runs outside the handle test, so the game resumes even when the
  // component has been destroyed. Only the reload needs the component.
  ad.onAdFullScreenContentClosed = [self] {
    Log::Info("Ads >> closed full screen");
    OnBackToGame();
    if (self) self->ScheduleReload();
  };
  ad.onAdFullScreenContentFailed = [self](const std::string& error) {
    Log::Warning("Ads >> failed to open full screen: " + error);
    OnBackToGame();
    if (self) self->ScheduleReload();
  };
}

void Ads::Toast(const char* key) {
  if (showToast) showToast(key);
}

// Shows the held advert, or reports false at once when there is none. A request made while an
// advert is already up is ignored and its callback is not called.
void Ads::ShowRewardedAd(std::function<void(bool)> callback) {
  if (isAdsDisplaying) return;
  ++counts->showRequests;
  if (IsAPI27Tablet()) {
    Toast(NetworkStatus::IsNetworkOkay() ? "ad_not_ready_warning" : "network_error_warning");
    OnRewardedAdCannotShow();
    if (callback) callback(false);
    return;
  }
  if (_rewardedAd && AdNetwork::CanShowAd(*_rewardedAd)) {
    isAdsDisplaying = true;
    if (auto* e = engine::Engine::CurrentOrNull()) e->SetTimeScale(0.0);
    engine::AudioListener::setVolume(0.0f);
    engine::Handle<Ads> self(this);
    try {
      // The callback is copied into the handler rather than moved, because the path below still
      // needs it if Show throws.
      AdNetwork::Show(_rewardedAd, [self, callback](const engine::AdReward& reward) {
        // Time and sound come back before the listeners and the callback run.
        OnBackToGame();
        onRewardedAdsWatched().Raise(true);
        ++counts->rewards;
        if (callback) callback(true);
        if (self) self->CancelInvoke(RELOAD_INVOKE);
        if (Save* save = SaveStatic::Save()) saved_counter::Raise(save->adWatched);
        Log::Info("Ads >> rewarded " + reward.type + " x" + std::to_string(reward.amount));
      });
      return;
    } catch (const std::exception& e) {
      // Falls through to the path without an advert, which undoes the pause and reports false.
      Log::Warning(std::string("Ads >> ShowRewardedAd: FAIL. ") + e.what());
    }
  }
  ++counts->noAd;
  OnRewardedAdCannotShow();
  if (callback) callback(false);
  Toast("ad_not_ready_warning");
  RetryLoadRewardedAd();
}

void Ads::OnRewardedAdCannotShow() {
  OnBackToGame();
  onRewardedAdsWatched().Raise(false);
}

void Ads::RetryLoadRewardedAd() {
  if (!NetworkStatus::IsNetworkOkay()) {
    Toast("network_error_warning");
    return;
  }
  Toast("ad_not_ready_warning");
  // With the network up, a load starts now instead of waiting for the scheduled one. Otherwise the
  // start itself is tried again through the lent hook.
  if (_isInit) {
    CancelInvoke(RELOAD_INVOKE);
    if (!_isRewardedAdsLoading) CreateRewardedAd();
    return;
  }
  if (initializeAds) initializeAds();
}

// Raising the generation makes any load in flight stale. The loading flag must be cleared here
// because a stale answer returns before clearing it, and later loads would stay blocked.
void Ads::DiscardRewardedAd() {
  CancelInvoke(RELOAD_INVOKE);
  ++loadGeneration_;
  _isRewardedAdsLoading = false;
  if (_rewardedAd) AdNetwork::Destroy(*_rewardedAd);
  _rewardedAd = nullptr;
}

// Safe to repeat, since it sets fixed values: time scale 1, volume 1 and no advert showing.
void Ads::OnBackToGame() {
  isAdsDisplaying = false;
  if (auto* e = engine::Engine::CurrentOrNull()) e->SetTimeScale(1.0);
  engine::AudioListener::setVolume(1.0f);
}

void Ads::HideBannerAd() { onBannerAdsShow().Raise(false); }

void Ads::RegisterSummary() {
  // The lambda reads its values when the summary asks for them, not at registration.
  engine::RunSummary::Contribute("ads", [] {
    const auto& net = AdNetwork::Recorded();
    int personalised = 0, restricted = 0;
    for (const auto& load : net.loads) {
      personalised += load.personalized ? 1 : 0;
      restricted += load.restricted ? 1 : 0;
    }
    const Ads* ads = Instance.Get();
    const Save* save = SaveStatic::Save();
    auto num = [](auto v) { return std::to_string(v); };
    std::string consentString = ConsentHelper::GetConsent();
    // Separates a player who has not answered from one who declined: an empty string is "none".
    std::string answer = consentString.empty()
                             ? "none"
                             : (ConsentHelper::IsConsentStringInPlayerPref(consentString) ? "accepted" : "declined");
    std::string out = "{\"consent\":\"";
    out += engine::Consent::Name(engine::Consent::Status());
    out += "\",\"answer\":\"" + answer + "\"";
    out += ",\"personalised\":" + std::string(ConsentHelper::IsConsent() ? "true" : "false");
    out += ",\"sdkStarts\":" + num(net.initializeCalls) + ",\"loads\":" + num(net.loads.size());
    out += ",\"personalisedLoads\":" + num(personalised) + ",\"restrictedLoads\":" + num(restricted);
    out += ",\"fills\":" + num(net.fills) + ",\"loadErrors\":" + num(net.loadErrors);
    out += ",\"loaded\":" + std::string(ads && ads->HasRewardedAd() ? "true" : "false");
    out += ",\"shows\":{\"requests\":" + num(counts->showRequests) + ",\"rewarded\":" + num(net.showsRewarded) +
           ",\"closed\":" + num(net.showsClosed) + ",\"failed\":" + num(net.showsFailed) +
           ",\"noAd\":" + num(counts->noAd) + "}";
    out += ",\"rewards\":" + num(counts->rewards) + ",\"adWatched\":" + num(save ? save->adWatched : 0);
    out += ",\"doNotSell\":" + num(Save::isDoNotSell());
    // Stays -1 and prints as -1.00 when there is no save or the current world is outside its data.
    float cooldown = -1;
    if (save && save->currentWorld >= 0 && save->currentWorld < static_cast<int>(save->datas.size()))
      cooldown = save->datas[static_cast<std::size_t>(save->currentWorld)].rewardedRequestCooldown;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", cooldown);
    out += std::string(",\"rewardedRequestCooldown\":") + buf + "}";
    return out;
  });
}

}  // namespace thornveil
