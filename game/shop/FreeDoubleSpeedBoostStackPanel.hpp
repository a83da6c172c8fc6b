#pragma once
// The day's free double speed: one rewarded ad a day adds 900 s of boost (stacking to an hour);
// once it is used, the cooldown button leads to the paid double-speed offer instead.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class FreeDoubleSpeedBoostStackPanel : public BasePanelStyle2 {
 public:
  // Last created wins.
  static inline engine::InstanceSlot<FreeDoubleSpeedBoostStackPanel> Instance;
  // A free boost was earned; the speed toggle grants it.
  static inline engine::Event<> onFreeDoubleSpeedBoostGranted;

  engine::Handle<engine::Text> _timerText;
  engine::Handle<engine::Text> _cooldownText;
  engine::Handle<engine::Button> _cooldownButton;

  // Today's free boost is used until the daily reset.
  static bool IsUsedToday();
  bool IsCooldownShown() const { return _isCooldownShown; }
  bool IsUpdateEnabled() const { return _isUpdateEnabled; }

  void Setup();
  void RefreshTimer();
  void OnAdButtonTap() override;
  void OnAdSuccess(bool isSuccess) override;
  void OnCooldownButtonTap();
  void OnBackButtonTap() override;
  void OnNoAdButtonTap() override;
  void OnHidePanelCompleteAnimation() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~FreeDoubleSpeedBoostStackPanel() override { Instance.Release(this); }

 private:
  void CloseWithDecline();

  bool _isCooldownShown = false;
  bool _isUpdateEnabled = false;
  long long shownTimer_ = -2;
  long long shownCooldown_ = -2;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
