#include "game/autobattler/AutoBattlerData.hpp"

namespace thornveil {

engine::AnimatorControllerPtr AutoBattlerData::GetRuntimeAnimatorController() const {
  return LazyController(runtimeAnimatorController, runtimeAnimatorControllerAA, Life());
}

}  // namespace thornveil
