#include "game/king/Dailyman_Text_Hint.hpp"

namespace thornveil {

engine::InstanceSlot<Dailyman_Text_Hint> Dailyman_Text_Hint::Instance;

engine::Event<>& Dailyman_Text_Hint::onKingSpeechDone() {
  static engine::Event<> e;
  return e;
}

}  // namespace thornveil
