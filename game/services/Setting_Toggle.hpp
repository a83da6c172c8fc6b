#pragma once
// One switch of the settings panel; its value lives in the preference store.
#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"
#include "game/presentation/panels/Base_Toggle.hpp"

namespace thornveil {

class Setting_Toggle : public Base_Toggle {
 public:
  bool isSfx = false;
  bool isBgm = false;
  bool isShake = false;
  bool isNotification = false;
  bool isDoNotSell = false;
  engine::Event<> onToggleTap;

  void OnToggleOnButtonTap() override;
  void OnToggleOffButtonTap() override;
  void RefreshToggleVisual() override;
  void SetActiveToggle() override;
  void RefreshToggleText() override;
  // Re-applies the stored value, written back as exactly 0 or 1. Silent: no tap sound, and the
  // change event only when the value had to change.
  void OnGameStart();

  void Awake() override;
  void OnDestroy() override;

  bool IsOn() const;
  static inline engine::RunValue<bool> isQuietRefresh = false;

 private:
  void Store(int value);
  bool HasKey() const;
  float Stored() const;
  void Tap(int value);
  engine::Subscriptions subs_;
};

}  // namespace thornveil
