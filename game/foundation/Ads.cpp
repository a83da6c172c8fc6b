#include "game/foundation/Ads.hpp"

#include "engine/core/Engine.hpp"

namespace thornveil {

void Ads::OnBackToGame() {
  isAdsDisplaying = false;
  if (auto* e = engine::Engine::CurrentOrNull()) e->SetTimeScale(1.0);
}

}  // namespace thornveil
