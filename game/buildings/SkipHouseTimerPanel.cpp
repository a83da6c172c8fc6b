/*
 * Ties a rewarded ad to one house, which SetupHouse must name before the ad succeeds for any heal
 * to happen.
 */
#include "game/buildings/SkipHouseTimerPanel.hpp"

#include "game/buildings/House_Queue.hpp"

namespace thornveil {

engine::InstanceSlot<SkipHouseTimerPanel> SkipHouseTimerPanel::Instance;

void SkipHouseTimerPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
}

void SkipHouseTimerPanel::OnDestroy() {
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

void SkipHouseTimerPanel::SetupHouse(House_Queue* houseQueue) { _houseQueue = engine::Handle<House_Queue>(houseQueue); }

void SkipHouseTimerPanel::OnAdSuccess(bool isSuccess) {
  BasePanelStyle2::OnAdSuccess(isSuccess);
  if (!isSuccess) return;
  // The house may be gone by the time the ad ends; the panel then still hides, without healing.
  if (House_Queue* queue = _houseQueue.Get()) queue->ForceHeal(true, false, false);
  HidePanel(false, false, 0.5f, false, true, false);
}

}  // namespace thornveil
