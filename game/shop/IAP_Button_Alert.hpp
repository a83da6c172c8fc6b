#pragma once
// The shop button's red badge: the account's unseen offers, plus one until the shop was opened.
#include "engine/core/Event.hpp"
#include "game/presentation/panels/Base_Alert.hpp"

namespace thornveil {

class IAP_Button_Alert : public Base_Alert {
 public:
  // The number the badge stands for; 0 or less hides it.
  static int Count();
  void Recount();

  void Awake() override;
  void OnEnable() override { Recount(); }
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
