#pragma once
// The main screen's double-speed switch: turns an owned boost on and off, shows the free boost's
// countdown and ends it, and leads to the free double-speed offer. It also tells the offer hint
// whether the discounted price is running.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Toggle.hpp"

namespace thornveil {

class IAP_Speed_Toggle : public Base_Toggle {
 public:
  using OnDoubleSpeedHint = void(bool isOfferPriceShow);
  static inline engine::Event<bool> onDoubleSpeedHint;
  // Last created wins; the summary and the developer tools read it.
  static inline engine::InstanceSlot<IAP_Speed_Toggle> Instance;

  engine::Handle<engine::Button> _adButton;
  engine::Handle<engine::GameObject> _freeSpeedBoostTimerObject;
  engine::Handle<engine::Text> _freeSpeedBoostTimerText;

  // Owned for good (either double-speed product bought). Every read re-checks the records,
  // refreshes the unlock and raises the hint event.
  bool IsAlreadyBought();
  static bool IsFreeDoubleSpeedBoostActive();
  bool IsDoubleSpeedUnlock() const { return _isDoubleSpeedUnlock; }
  bool IsUpdateEnabled() const { return _isUpdateEnabled; }

  // btnOn is shown while on: tapping it switches the boost off (or, during an unowned free
  // boost, opens the free offer). btnOff switches it on.
  void OnToggleOnButtonTap() override;
  void OnToggleOffButtonTap() override;
  void RefreshToggleVisual() override;
  void SetActiveToggle() override;

  void RefreshGameSpeed();
  void OnAdButtonTap();
  void OnGameStart();
  void OnFreeDoubleSpeedGranted();
  void CheckToEnableUpdate();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnIAPOtherBought(const std::string& uid);
  // The speed wiseman's reward: on, countdown running, redrawn; his own time is already added.
  void OnSuperSpeedGranted();
  void OnFreeDouleSpeedEnded();
  // Switches off without the free-offer detour of the on button.
  void SwitchOff();
  void PlayButtonSound();

  bool _isAlreadyBought = false;
  bool _isDoubleSpeedUnlock = false;
  bool _isUpdateEnabled = false;
  long long shownSecond_ = -2;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
