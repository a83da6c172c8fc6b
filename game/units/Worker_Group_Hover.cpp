#include "game/units/Worker_Group_Hover.hpp"

#include "game/presentation/Bubble_Height.hpp"

namespace thornveil {

void Worker_Group_Hover::OnActionOrderRequested(const Deck_Data::Step& step, int tier, bool isCleanUpStump,
                                                int farmTier, bool isHealing, int beastLv, const std::string& hint,
                                                bool isUpgrade, bool isMarble) {
  request = ReLogin_ReOrder_Data{step, tier, isCleanUpStump, farmTier, isHealing, beastLv, hint, isUpgrade, isMarble};
  hasRequest = true;
  onActionAutoOrder.Raise();
}

void Worker_Group_Hover::SetupFromPooling(engine::Image* workImage, engine::GameObject* tapListenerObject,
                                          engine::GameObject* pivotHover, Bubble_Height* bubbleHeight) {
  _workImage = workImage;
  _tapListenerObject = tapListenerObject;
  _pivotHover = pivotHover;
  _bubbleHeight = bubbleHeight;
  if (pivotHover) pivotHover->SetActive(false);
}

void Worker_Group_Hover::CleanFromPooling() {
  _workImage = {};
  _tapListenerObject = {};
  _pivotHover = {};
  _bubbleHeight = {};
}

}  // namespace thornveil
