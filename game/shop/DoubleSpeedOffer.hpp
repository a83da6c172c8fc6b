#pragma once
// The small hint beside the speed toggle that advertises the discounted double speed while its
// offer runs: it shows the time left, keeps the offer's countdown going while shown, and a tap
// opens the double-speed offer.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"

namespace thornveil {

class DoubleSpeedOffer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _offerObject;
  engine::Handle<engine::Button> _offerButton;
  engine::Handle<engine::Text> _offerTimerText;

  // The saved record of the discounted offer, none while it never started. Looked up each time:
  // the saved list may move when it grows.
  static const Base_Timer_Inventory::Data* SaveData();

  void OnDoubleSpeedHintShow(bool isOfferPriceShow);
  void OnOfferButtonTap();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  long long shownSecond_ = -2;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
