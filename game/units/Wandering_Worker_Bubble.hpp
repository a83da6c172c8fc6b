#pragma once
// The hire bubble of a wandering worker. So far only the events the tutorial follows:
// (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <string>

#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Wandering_Worker_Bubble {
 public:
  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWanderingRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWanderingRequestBubbleTap;
};

}  // namespace thornveil
