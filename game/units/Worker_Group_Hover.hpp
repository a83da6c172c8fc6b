#pragma once
// The order bubble of a worker group. So far only the events the tutorial follows:
// (workerType, requestContents, requestOrder, currentWorkerAmount), and hiding it.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Worker_Group_Hover : public engine::Component {
 public:
  bool isShowing = false;
  void TurnOffHover() { isShowing = false; }
  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWorkerGroupRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWorkerGroupRequestBubbleTap;
};

}  // namespace thornveil
