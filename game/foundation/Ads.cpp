#include "game/foundation/Ads.hpp"

#include "engine/core/Engine.hpp"

namespace thornveil {

engine::InstanceSlot<Ads> Ads::Instance;

void Ads::OnBackToGame() {
  isAdsDisplaying = false;
  if (auto* e = engine::Engine::CurrentOrNull()) e->SetTimeScale(1.0);
}

void Ads::Awake() { Instance.Claim(this); }

void Ads::OnDestroy() { Instance.Release(this); }

void Ads::ShowRewardedAd(std::function<void(bool)> onResult) {
  ++rewardedAdRequestCount;
  // The answer is read now, as the service decided it when the ad was asked for.
  const bool watched = isRewardedAdWatched;
  // Like any SDK answer it arrives through the main-thread queue, never inside this call.
  Owner().Post([onResult = std::move(onResult), watched] {
    if (onResult) onResult(watched);
  });
}

}  // namespace thornveil
