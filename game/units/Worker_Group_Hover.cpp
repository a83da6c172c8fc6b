#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void Worker_Group_Hover::OnActionOrderRequested(const Deck_Data::Step& step, int tier, bool isCleanUpStump,
                                                int farmTier, bool isHealing, int beastLv, const std::string& hint,
                                                bool isUpgrade, bool isMarble) {
  request = ReLogin_ReOrder_Data{step, tier, isCleanUpStump, farmTier, isHealing, beastLv, hint, isUpgrade, isMarble};
  hasRequest = true;
  onActionAutoOrder.Raise();
}

}  // namespace thornveil
