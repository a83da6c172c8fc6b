#pragma once
// The panel where a worker group's order is accepted. So far only its accept event:
// (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <string>

#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Request_Panel {
 public:
  static inline Scene_Events::OnRequest& onRequestPanelAccept = Scene_Events::onRequestPanelAccept;
};

}  // namespace thornveil
