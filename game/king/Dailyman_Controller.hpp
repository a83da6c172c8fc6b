#pragma once
// The king's unlock announcer. So far the event raised when the shop unlocks and the readying
// of a feature key.
#include <string>

#include "engine/core/Event.hpp"

namespace thornveil {

class Dailyman_Controller {
 public:
  static engine::Event<>& onUnlockIAP();
  // Puts the key on the save's ready-to-unlock list unless it is there or unlocked already; the
  // announcement that unlocks it comes later.
  static void ReadyToUnlock(const std::string& unlockFeature);
};

}  // namespace thornveil
