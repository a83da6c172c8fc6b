#pragma once
// The order bubble of a worker group: the request it offers, the events the tutorial follows
// (workerType, requestContents, requestOrder, currentWorkerAmount), and hiding it. Showing the
// bubble and its tap come with the request bubbles.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/ReLogin_ReOrder_Data.hpp"

namespace thornveil {

class Worker_Group_Hover : public engine::Component {
 public:
  bool isShowing = false;
  // The request last offered to the group: its step and the eight values its panel reads.
  ReLogin_ReOrder_Data request;
  bool hasRequest = false;
  // A request arrived; the automatic orders tap it.
  engine::Event<> onActionAutoOrder;

  void OnActionOrderRequested(const Deck_Data::Step& step, int tier, bool isCleanUpStump, int farmTier, bool isHealing,
                              int beastLv, const std::string& hint, bool isUpgrade, bool isMarble);
  void TurnOffHover() { isShowing = false; }
  bool IsBubbleEnable() const { return isShowing; }
  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWorkerGroupRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWorkerGroupRequestBubbleTap;
};

}  // namespace thornveil
