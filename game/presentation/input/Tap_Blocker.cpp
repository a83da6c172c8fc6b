/*
 * Pairs a flag with a blocking object: BlockNow sets both and schedules OnHideBlocker, which
 * clears both.
 */
#include "game/presentation/input/Tap_Blocker.hpp"

#include "game/data/GameSettingData.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Tap_Blocker> Tap_Blocker::Instance;

void Tap_Blocker::Awake() {
  Instance.Claim(this);
  panelShown_ = Base_Panel::onShowPanel().Subscribe([this] { OnPanelShow(); });
}

void Tap_Blocker::OnDestroy() {
  panelShown_.Reset();
  Instance.Release(this);
}

void Tap_Blocker::BlockNow(float timer) {
  if (settingData && settingData->isAutomaticOrder) return;
  _isTapBlocking = true;
  if (objTapBlock) objTapBlock->SetActive(true);
  // Drops the earlier hide so the newest call decides the end: BlockNow(1.5), then BlockNow(0.5)
  // 0.2 seconds later, ends at 0.7.
  CancelInvoke("OnHideBlocker");
  // Engine time, not the game speed: Invoke runs on the frame clock.
  Invoke("OnHideBlocker", timer, [this] { OnHideBlocker(); });
}

void Tap_Blocker::OnHideBlocker() {
  _isTapBlocking = false;
  if (objTapBlock) objTapBlock->SetActive(false);
}

void Tap_Blocker::Unblock() {
  CancelInvoke("OnHideBlocker");
  OnHideBlocker();
}

void Tap_Blocker::OnPanelShow() {
  // Hides the object only; the flag stays set until the timer or Unblock.
  if (objTapBlock) objTapBlock->SetActive(false);
}

}  // namespace thornveil
