#pragma once
// Shows the HUD shop button once the shop is unlocked. At the unlock itself the shop window is
// opened unseen and hidden at once, so its timed offers start and the shop counts as seen.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class IAP_Button_Condition : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objIAPButton;

  void ShowButton();
  void OnUnlockIAP();

  void Awake() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
