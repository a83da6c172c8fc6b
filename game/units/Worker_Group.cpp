#include "game/units/Worker_Group.hpp"

#include <algorithm>

namespace thornveil {

void Worker_Group::RefreshStaminaData(const Stamina_List& table, float fillAmount) {
  _staminaData = table.GetData(std::clamp(fillAmount, 0.0f, 1.0f));
  _staminaDataPreviously = table.GetData(std::clamp(fillAmount + PREVIOUS_STAMINA_STEP, 0.0f, 1.0f));
}

void Worker_Group::IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromAutoBattler, bool isFromBuyIap) {
  onJobDone.Raise(worker, isUseFarmGroupTier, isFromAutoBattler, isFromBuyIap);
}

}  // namespace thornveil
