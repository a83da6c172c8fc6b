#pragma once
// Puff pools that show nothing while the loading overlay is up or the cheat panel clears
// resources at speed: both would otherwise fill the screen with hundreds of puffs at once.
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Kind.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"

namespace thornveil {

template <class Self>
class Guarded_Particle_Pooling : public Pooling_Kind<Self, PoolRegistration::FirstWins> {
 public:
  static bool IsHeldBack() { return Loading_Screen_Dont_Destroy::isStillOnLoadingScreen || Debugger::isCheatFastKillingResource; }
  void Spawn(glm::vec3 position, float scale) override {
    if (IsHeldBack()) return;
    Pooling::Spawn(position, scale);
  }
};

}  // namespace thornveil
