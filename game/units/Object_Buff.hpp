#pragma once
// The timed effects on one unit or resource node. So far the effect records and the clearing of
// damage over time; the tick, the summed getters and the events fill in with the units.
#include <vector>

#include "engine/core/Event.hpp"

namespace thornveil {

class Object_Buff {
 public:
  enum class BuffType : int {
    None = 0,
    BuffCasterSpeed = 1,
    BuffCasterDamage = 2,
    System = 3,
    Panic = 4,
    Burning = 5,
    Meteor = 6,
    Defense = 7,
    ReflectShield = 8,
    DoubleHit = 9,
    BowlingBash = 10,
    Moxie = 11,
    Chill = 12,
    RockOnKiller = 13,
    FireBomb = 14,
    Shrink = 15,
  };

  struct BuffData {
    BuffType buffType = BuffType::None;
    bool isRemoveWhenMoved = false;
    bool isStun = false;
    float movementSpeedBuff = 0.0f;
    float attackSpeedBuff = 0.0f;
    float damageBuff = 0.0f;
    float timer = 0.0f;
    float damageOverTime = 0.0f;
    float damageOverTimeFrequency = 0.0f;
    float currentDamageOverTimeFrequency = 0.0f;
    float pushPower = 0.0f;
    float pushPowerDecayRate = 0.0f;
    float defenseBuff = 0.0f;
    float reflectPercent = 0.0f;
    float scale = 0.0f;
  };

  engine::Event<float> onDamageOverTime;
  engine::Event<> onBuffDone;

  const std::vector<BuffData>& Buffs() const { return _buffs; }
  // Removes every effect that deals damage over time.
  void ClearDamageOverTimeDebuff();
  void ClearBuffType(BuffType buffType, bool isClearAll);

  std::vector<BuffData> _buffs;
};

}  // namespace thornveil
