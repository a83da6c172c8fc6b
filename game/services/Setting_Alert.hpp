#pragma once
// The HUD settings button's badge: how many social rewards are still to take.
#include "engine/core/Event.hpp"
#include "game/presentation/panels/Base_Alert.hpp"

namespace thornveil {

class Save;

class Setting_Alert : public Base_Alert {
 public:
  static constexpr int NOTIFICATION_AMOUNT = 3;

  void OnRefreshNotification(int type = 0);
  // Whether the saved first tutorial is done.
  static bool IsTutorialDone(const Save& save);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
