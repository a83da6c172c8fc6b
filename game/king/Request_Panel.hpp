#pragma once
// The panel where a worker group's order is accepted. So far only its accept event:
// (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <string>

#include "engine/core/Event.hpp"

namespace thornveil {

class Request_Panel {
 public:
  static inline engine::Event<std::string, std::string, int, int> onRequestPanelAccept;
};

}  // namespace thornveil
