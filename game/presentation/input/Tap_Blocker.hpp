#pragma once
// A full-screen blocker shown for a few seconds after a panel button, so a second tap cannot
// land before the first one's result is on screen.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class GameSettingData;

class Tap_Blocker : public engine::Component {
 public:
  static constexpr float PANEL_TAP_YES_BLOCK_TIMER = 1.5f;
  static engine::InstanceSlot<Tap_Blocker> Instance;

  engine::Handle<engine::GameObject> objTapBlock;
  // The tuning values; automatic orders switch the blocker off.
  const GameSettingData* settingData = nullptr;

  bool IsTapBlocking() const { return _isTapBlocking; }
  void BlockNow(float timer = 0.5f);
  void Unblock();
  void OnHideBlocker();
  void OnPanelShow();

  void Awake() override;
  void OnDestroy() override;
  ~Tap_Blocker() override { Instance.Release(this); }

 private:
  bool _isTapBlocking = false;
  engine::Subscription panelShown_;
};

}  // namespace thornveil
