#pragma once
// The hire bubble of a wandering worker. So far only the events the tutorial follows:
// (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <string>

#include "engine/core/Event.hpp"

namespace thornveil {

class Wandering_Worker_Bubble {
 public:
  static inline engine::Event<std::string, std::string, int, int> onRequestBubbleShow;
  static inline engine::Event<std::string, std::string, int, int> onRequestBubbleTap;
};

}  // namespace thornveil
