/*
 * Supplies the hover panel with a group's advert time through a hook set in Awake, and takes or
 * drops the fill bar of a pooled bubble.
 */
#include "game/shop/Worker_Group_Ads.hpp"

#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void Worker_Group_Ads::Awake() {
  // The hook captures nothing and finds the component from the group it is given, so a later Awake
  // can replace it without harm.
  Worker_Group_Hover::adTimeLeft = [](const Worker_Group* group) {
    const Worker_Group_Ads* ads = group ? group->gameObject().GetComponent<Worker_Group_Ads>() : nullptr;
    return ads ? ads->AdTimeLeft() : 0.0f;
  };
  SetEnabled(false);
}

void Worker_Group_Ads::SetupFromPooling(engine::GameObject* fillBarObject, engine::Image* fillAmountImage) {
  SetEnabled(false);
  adFillBarObject = engine::Handle<engine::GameObject>(fillBarObject);
  adFillAmountImage = engine::Handle<engine::Image>(fillAmountImage);
  if (fillBarObject) fillBarObject->SetActive(false);
  isAdUsable = false;
  timeLeft = 0.0f;
}

void Worker_Group_Ads::CleanFromPooling() {
  SetEnabled(false);
  isAdUsable = false;
  timeLeft = 0.0f;
  // Dropped so that this group no longer touches a bar it has given up.
  adFillBarObject = {};
  adFillAmountImage = {};
}

}  // namespace thornveil
