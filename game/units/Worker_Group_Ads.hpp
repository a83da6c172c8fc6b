#pragma once
// The rewarded-request part of a group's bubble: the fill bar that would count down an ad
// offer. Switched off until rewarded requests exist; the bubble object lends it its fill bar
// while the group holds one.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Worker_Group;

class Worker_Group_Ads : public engine::Component {
 public:
  // Declared for the day the offers are switched on; nothing raises them while they are off.
  static engine::Event<Worker_Group*>& onTimeOut();
  static engine::Event<const std::string&, const std::string&, int, int>& onRewardedRequestPop();

  bool isAdUsable = false;
  float timeLeft = 0.0f;
  float maxTimerLeft = 0.0f;
  bool IsAdUsable() const { return isAdUsable; }
  float TimeLeft() const { return timeLeft; }
  float GetFillAmount() const { return maxTimerLeft > 0.0f ? timeLeft / maxTimerLeft : 0.0f; }
  engine::Handle<engine::GameObject> adFillBarObject;
  engine::Handle<engine::Image> adFillAmountImage;

  void Awake() override { SetEnabled(false); }
  // Switches itself off, keeps both parts with the bar hidden, and forgets any offer.
  void SetupFromPooling(engine::GameObject* fillBarObject, engine::Image* fillAmountImage);
  // The bubble object went back to its pool: off, no offer, no parts.
  void CleanFromPooling();
};

}  // namespace thornveil
