#pragma once
// The king's end of the delivery road: a tap on the king moves every amount waiting at the
// throne into storage with flying icons and a sound, and opens the offline income when some
// waits.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class King_Tap : public engine::Component {
 public:
  using NoArg = void();
  using OnTapEvent = void();
  // A tap found nothing at the throne.
  static engine::Event<>& onKingTapNoPiles();
  // A collection ran.
  static engine::Event<>& onTapEvent();

  void OnKingTap(engine::GameObject* tapped);
  // Moves the floor into storage at ×1, or with isDouble at ×2 × the rewarded-ad multiplier.
  void OnTap(bool isDouble);
  void OnAutoOpenPassiveIncomePanel();
  void OnOneSecondPass();

  int DelayCount() const { return _delayCount; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenPassiveIncomeWhenWaiting(bool isWholeTap);

  int _delayCount = 0;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
