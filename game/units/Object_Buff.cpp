#include "game/units/Object_Buff.hpp"

namespace thornveil {

void Object_Buff::ClearDamageOverTimeDebuff() {
  std::erase_if(_buffs, [](const BuffData& b) { return b.damageOverTime > 0.0f; });
}

void Object_Buff::ClearBuffType(BuffType buffType, bool isClearAll) {
  if (isClearAll)
    _buffs = {};
  else
    std::erase_if(_buffs, [&](const BuffData& b) { return b.buffType == buffType; });
  onBuffDone.Raise();
}

}  // namespace thornveil
