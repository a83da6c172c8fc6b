#pragma once
// The order bubble of a worker group. So far only the events the tutorial follows:
// (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <string>

#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Worker_Group_Hover {
 public:
  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWorkerGroupRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWorkerGroupRequestBubbleTap;
};

}  // namespace thornveil
