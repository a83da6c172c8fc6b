#pragma once
// The order bubble of a worker group. So far only the events the tutorial follows:
// (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <string>

#include "engine/core/Event.hpp"

namespace thornveil {

class Worker_Group_Hover {
 public:
  static inline engine::Event<std::string, std::string, int, int> onRequestBubbleShow;
  static inline engine::Event<std::string, std::string, int, int> onRequestBubbleTap;
};

}  // namespace thornveil
