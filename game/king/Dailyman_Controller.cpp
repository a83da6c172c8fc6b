#include "game/king/Dailyman_Controller.hpp"

namespace thornveil {

engine::Event<>& Dailyman_Controller::onUnlockIAP() {
  static engine::Event<> e;
  return e;
}

}  // namespace thornveil
