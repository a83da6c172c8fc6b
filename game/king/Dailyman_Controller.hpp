#pragma once
// The king's unlock announcer. So far only the event raised when the shop unlocks.
#include "engine/core/Event.hpp"

namespace thornveil {

class Dailyman_Controller {
 public:
  static engine::Event<>& onUnlockIAP();
};

}  // namespace thornveil
