/*
 * Lends the senses a getter that looks up the current hunter pool at each call.
 */
#include "game/godpowers/ZombieHunterPooling.hpp"

#include "game/units/WorkerSense.hpp"

namespace thornveil {

void ZombieHunterPooling::Awake() {
  Pooling_Kind::Awake();
  WorkerSense::zombieHunterPool = []() -> Pooling* { return Instance.Get(); };
}

}  // namespace thornveil
