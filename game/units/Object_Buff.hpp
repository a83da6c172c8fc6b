#pragma once
// The timed effects on one unit or resource node: speed, damage, defence and reflect bonuses,
// stuns and pushes, shrinking and damage over time. Its owner ticks it each frame; the rest of
// the game reads the effects through the summed getters.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/WorkerBuffsInventory.hpp"

namespace thornveil {

class Object_Buff {
 public:
  static constexpr float PUSH_AND_STUN_DECAY_MULTIPLIER = 2.0f;
  static constexpr float PUSH_STOP_MOVE_DURATION = 0.25f;
  // A damage bonus asked for with timer -1 lasts this long: no end in practice.
  static constexpr float ENDLESS_TIMER = 10000000000.0f;
  static constexpr float STOP_MOVE_SPEED = -9999999.0f;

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

    // Adds the other record's amounts; timers, frequencies, decay and flags stay.
    void Apply(const BuffData& buffData);
  };

  using OnDamageOverTime = void(float damageOverTime, bool isTimeOut);
  using OnPush = void(bool isFinishPush);
  // A damage-over-time tick, or (0, true) when such an effect ends.
  engine::Event<float, bool> onDamageOverTime;
  // Raised with true when an effect ends while a push object is set.
  engine::Event<bool> onPush;
  engine::Event<> onBuffDone;

  void AddBuff(BuffData buff, bool isSkipSameBuffCheck, bool isApplySameBuff);
  void AddMovementSpeedBuff(BuffType buffType, float movementSpeedBuff, float timer, bool isRemoveWhenMoved,
                            bool isSkipSameBuffCheck, bool isApplySameBuff);
  void AddAttackSpeedBuff(BuffType buffType, float attackSpeedBuff, float timer, bool isRemoveWhenMoved,
                          bool isSkipSameBuffCheck, bool isApplySameBuff);
  void AddDamageBuff(BuffType buffType, float damageBuff, float timer, bool isRemoveWhenMoved, bool isApplySameBuff);
  void AddDamageOverTimeDebuff(BuffType buffType, float damageOverTime, float damageOverTimeFrequency, float timer);
  // Nothing while a push runs, unless isSkipCheckPushing. A zero direction pushes toward world
  // left or right by isPushLeft.
  void AddStunAndPushDebuff(BuffType buffType, engine::GameObject* pushObject, bool isPushLeft, float pushPower,
                            float timer, glm::vec3 pushDirection, bool isStun, bool isSkipCheckPushing);
  void AddDefenseBuff(BuffType buffType, float defenseBuff, float timer, bool isRemoveWhenMoved);
  void AddReflectShieldBuff(BuffType buffType, float reflectPercent, float timer, bool isRemoveWhenMoved);
  // Scales the object at once; the end of the effect gives it back its full size.
  void AddDebuffReduceScale(BuffType buffType, float scale, float timer, engine::GameObject* scaleObject,
                            bool isRemoveWhenMoved);

  // The per-frame tick; listeners of the three events may add or remove effects meanwhile.
  void OnUpdate();

  int GetBuffCount(BuffType buffType) const;
  // A copy of the first record of the type; none when there is no such record.
  std::optional<BuffData> GetBuffData(BuffType buffType) const;
  const std::vector<BuffData>& Buffs() const { return _buffs; }
  // The saved caster buffs the sums read: the source's when one is set and finds its record,
  // else the unit's own.
  WorkerBuffsInventory& GetWorkerBuffsInventory();
  const WorkerBuffsInventory& GetWorkerBuffsInventory() const;
  void SetWorkerBuffsInventory(WorkerBuffsInventory inventory) { _workerBuffsInventory = std::move(inventory); }
  // A worker's caster buffs live in its saved record, which moves when the save's list of
  // workers grows: the owner hands a look-up that finds the record again each time (none once
  // the record is gone), so a caster's buff on the record is what the effects read.
  using WorkerBuffsInventorySource = std::function<WorkerBuffsInventory*()>;
  void SetWorkerBuffsInventorySource(WorkerBuffsInventorySource source) {
    _workerBuffsInventorySource = std::move(source);
  }

  float GetMovementSpeedBuff() const;
  // Only the bonuses: the positive attack-speed values.
  float GetAttackSpeedBuff() const;
  // The slowdowns as a positive number.
  float GetAttackSpeedDebuff() const;
  float GetDamageBuff() const;
  float GetDamageOverTimeDebuff() const;
  float GetDefenseBuff() const;
  float GetReflectShieldBuff() const;
  bool IsStun() const;
  float GetStunDuration() const;
  // A push lasts until its record's timer ends, even after its power is spent.
  bool IsPush() const;
  bool IsBuff() const;
  bool IsDebuff() const;
  bool IsSpUpdateBlock() const;

  void ClearDoneMoveBuff();
  void ClearDamageOverTimeDebuff();
  void ClearPushDebuff();
  // Removes the type's records (all records with isClearAll), without restoring a scale.
  void ClearBuffType(BuffType buffType, bool isClearAll);

  engine::GameObject* PushObject() const { return _pushObject.Get(); }

 private:
  bool HasCasterBuff(WorkerBuffsInventory::BuffType type) const;

  engine::Handle<engine::GameObject> _pushObject;
  engine::Handle<engine::GameObject> _scaleObject;
  glm::vec3 _pushDirection{0.0f};
  bool _isPushLeft = false;
  std::vector<BuffData> _buffs;
  WorkerBuffsInventory _workerBuffsInventory;
  WorkerBuffsInventorySource _workerBuffsInventorySource;
};

}  // namespace thornveil
