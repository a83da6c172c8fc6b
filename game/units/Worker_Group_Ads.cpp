/*
 * Gives a group's ad timer its two event channels and its pool hand-over; setup and clean-up both
 * leave the component disabled with no offer and zero time, but only setup keeps the bar and
 * image.
 */
#include "game/units/Worker_Group_Ads.hpp"

namespace thornveil {

engine::Event<Worker_Group*>& Worker_Group_Ads::onTimeOut() {
  // Built on the first call, so a subscriber that runs during static start-up still gets a
  // constructed event.
  static engine::Event<Worker_Group*> e;
  return e;
}

engine::Event<const std::string&, const std::string&, int, int>& Worker_Group_Ads::onRewardedRequestPop() {
  static engine::Event<const std::string&, const std::string&, int, int> e;
  return e;
}

void Worker_Group_Ads::SetupFromPooling(engine::GameObject* fillBarObject, engine::Image* fillAmountImage) {
  SetEnabled(false);
  adFillBarObject = fillBarObject;
  adFillAmountImage = fillAmountImage;
  if (fillBarObject) fillBarObject->SetActive(false);
  isAdUsable = false;
  timeLeft = 0.0f;
}

void Worker_Group_Ads::CleanFromPooling() {
  SetEnabled(false);
  isAdUsable = false;
  timeLeft = 0.0f;
  adFillBarObject = {};
  adFillAmountImage = {};
}

}  // namespace thornveil
