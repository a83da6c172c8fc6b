#include "game/shop/Rewarded_Request_Controller.hpp"

#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void Rewarded_Request_Controller::TryToTurnToRewardedRequestBubble(Worker_Group*) {}

void Rewarded_Request_Controller::Awake() {
  Instance.Claim(this);
  Worker_Group_Hover::tryToTurnToRewardedRequestBubble = [](Worker_Group* group) {
    if (Rewarded_Request_Controller* controller = Instance.Get()) controller->TryToTurnToRewardedRequestBubble(group);
  };
}

}  // namespace thornveil
