#include "game/units/Worker_Group_Ads.hpp"

namespace thornveil {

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
