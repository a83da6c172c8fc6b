/*
 * Timed effects are kept as a flat list of records, and one record can carry several amounts at
 * once. The Add methods fill a record and hand it to AddBuff, which either refreshes a record of
 * the same type or appends a new one. OnUpdate counts the timers down, raises damage ticks, moves
 * the pushed object and drops records that have run out. The summed getters work from the list on
 * each call, so removing a record takes its amounts away with no undo step. The pushed and scaled
 * objects are held outside the records, so one of each is tracked at a time.
 */
#include "game/units/Object_Buff.hpp"

#include <algorithm>
#include <cmath>

#include "game/data/GameSettingData.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"

namespace thornveil {

namespace {
using BuffType = Object_Buff::BuffType;

// Falls back to default-built settings while none are loaded, so the getters can be called at that
// stage too.
const GameSettingData& Settings() {
  static const GameSettingData defaults;
  const GameSettingData* loaded = Presentation_Database::Settings();
  return loaded ? *loaded : defaults;
}
}  // namespace

void Object_Buff::BuffData::Apply(const BuffData& o) {
  movementSpeedBuff += o.movementSpeedBuff;
  attackSpeedBuff += o.attackSpeedBuff;
  damageBuff += o.damageBuff;
  damageOverTime += o.damageOverTime;
  pushPower += o.pushPower;
  defenseBuff += o.defenseBuff;
  reflectPercent += o.reflectPercent;
  scale += o.scale;
}

// With the check on, a new effect meets the first record of its type and the longer timer wins: 3
// s left against a new 5 s gives 5 s, against a new 2 s stays 3 s. The amounts are added only with
// isApplySameBuff; otherwise the new ones are dropped. The new record's flags are dropped in both
// cases. Skipping the check lets several records of one type run side by side.
void Object_Buff::AddBuff(BuffData buff, bool isSkipSameBuffCheck, bool isApplySameBuff) {
  if (!isSkipSameBuffCheck) {
    for (auto& b : _buffs) {
      if (b.buffType != buff.buffType) continue;
      b.timer = std::max(b.timer, buff.timer);
      if (isApplySameBuff) b.Apply(buff);
      return;
    }
  }
  _buffs.push_back(buff);
}

void Object_Buff::AddMovementSpeedBuff(BuffType buffType, float movementSpeedBuff, float timer,
                                       bool isRemoveWhenMoved, bool isSkipSameBuffCheck, bool isApplySameBuff) {
  BuffData b;
  b.buffType = buffType;
  b.movementSpeedBuff = movementSpeedBuff;
  b.timer = timer;
  b.isRemoveWhenMoved = isRemoveWhenMoved;
  AddBuff(b, isSkipSameBuffCheck, isApplySameBuff);
}

void Object_Buff::AddAttackSpeedBuff(BuffType buffType, float attackSpeedBuff, float timer, bool isRemoveWhenMoved,
                                     bool isSkipSameBuffCheck, bool isApplySameBuff) {
  BuffData b;
  b.buffType = buffType;
  b.attackSpeedBuff = attackSpeedBuff;
  b.timer = timer;
  b.isRemoveWhenMoved = isRemoveWhenMoved;
  AddBuff(b, isSkipSameBuffCheck, isApplySameBuff);
}

void Object_Buff::AddDamageBuff(BuffType buffType, float damageBuff, float timer, bool isRemoveWhenMoved,
                                bool isApplySameBuff) {
  BuffData b;
  b.buffType = buffType;
  b.damageBuff = damageBuff;
  // OnUpdate treats a timer at or below zero as run out, so -1 must be swapped for a huge value to
  // last. Floats near that value lie 1024 apart, so taking a frame's time off one leaves it
  // unchanged.
  b.timer = timer == -1.0f ? ENDLESS_TIMER : timer;
  b.isRemoveWhenMoved = isRemoveWhenMoved;
  AddBuff(b, false, isApplySameBuff);
}

void Object_Buff::AddDamageOverTimeDebuff(BuffType buffType, float damageOverTime, float damageOverTimeFrequency,
                                          float timer) {
  BuffData b;
  b.buffType = buffType;
  b.damageOverTime = damageOverTime;
  b.damageOverTimeFrequency = damageOverTimeFrequency;
  // The countdown starts full, so the first damage comes one whole interval after the effect
  // lands. Repeating the effect while it runs can only lengthen its timer; the damage and the
  // current countdown stay.
  b.currentDamageOverTimeFrequency = damageOverTimeFrequency;
  b.timer = timer;
  AddBuff(b, false, false);
}

// Adds two records of the same type: a short movement stop, then the stun and push. The stop has
// to go first, because its same-type check would otherwise find the push record and merge into it,
// losing the stop. The push record skips that check and so stays separate.
void Object_Buff::AddStunAndPushDebuff(BuffType buffType, engine::GameObject* pushObject, bool isPushLeft,
                                       float pushPower, float timer, glm::vec3 pushDirection, bool isStun,
                                       bool isSkipCheckPushing) {
  if (IsPush() && !isSkipCheckPushing) return;
  AddMovementSpeedBuff(buffType, STOP_MOVE_SPEED, PUSH_STOP_MOVE_DURATION, true, false, false);
  _pushObject = pushObject;
  _pushDirection = pushDirection;
  _isPushLeft = isPushLeft;
  BuffData b;
  b.buffType = buffType;
  b.timer = timer;
  b.isStun = isStun;
  b.pushPower = pushPower;
  // The decay is proportional to the power, so a push is spent after half a second whatever its
  // strength: power 6 loses 12 per second. A power of zero gives a zero rate, which IsPush does
  // not count as a push.
  b.pushPowerDecayRate = pushPower * PUSH_AND_STUN_DECAY_MULTIPLIER;
  AddBuff(b, true, false);
}

void Object_Buff::AddDefenseBuff(BuffType buffType, float defenseBuff, float timer, bool isRemoveWhenMoved) {
  BuffData b;
  b.buffType = buffType;
  b.defenseBuff = defenseBuff;
  b.timer = timer;
  b.isRemoveWhenMoved = isRemoveWhenMoved;
  AddBuff(b, false, false);
}

void Object_Buff::AddReflectShieldBuff(BuffType buffType, float reflectPercent, float timer, bool isRemoveWhenMoved) {
  BuffData b;
  b.buffType = buffType;
  b.reflectPercent = reflectPercent;
  b.timer = timer;
  b.isRemoveWhenMoved = isRemoveWhenMoved;
  AddBuff(b, false, false);
}

void Object_Buff::AddDebuffReduceScale(BuffType buffType, float scale, float timer, engine::GameObject* scaleObject,
                                       bool isRemoveWhenMoved) {
  // The scale is set outright, not multiplied onto the current one, so repeated calls do not
  // shrink the object further. Without an object the record is still added.
  if (scaleObject) scaleObject->transform().SetLocalScale(glm::vec3(1.0f) * scale);
  _scaleObject = scaleObject;
  BuffData b;
  b.buffType = buffType;
  b.scale = scale;
  b.timer = timer;
  b.isRemoveWhenMoved = isRemoveWhenMoved;
  AddBuff(b, false, false);
}

// Runs from the back, so erasing record i does not shift those still to be visited. Within one
// pass a record's damage tick comes before its expiry test, so a tick due in the last frame is
// still raised.
void Object_Buff::OnUpdate() {
  // Records are reached by index only: a listener may add or remove records, which moves them.
  for (int i = static_cast<int>(_buffs.size()) - 1; i >= 0; --i) {
    // A listener called for the previous record may have removed several, leaving this index past
    // the end.
    if (i >= static_cast<int>(_buffs.size())) return;
    {
      BuffData& b = _buffs[static_cast<std::size_t>(i)];
      b.timer = TimerUpdate::Update(b.timer, 1.0f);
      b.currentDamageOverTimeFrequency = TimerUpdate::Update(b.currentDamageOverTimeFrequency, 1.0f);
    }
    if (_buffs[static_cast<std::size_t>(i)].currentDamageOverTimeFrequency <= 0.0f &&
        _buffs[static_cast<std::size_t>(i)].damageOverTime > 0.0f) {
      BuffData& b = _buffs[static_cast<std::size_t>(i)];
      // The countdown is reset and the damage copied out before the event, because a listener that
      // adds a record can reallocate the list and leave b dangling.
      b.currentDamageOverTimeFrequency = b.damageOverTimeFrequency;
      float damage = b.damageOverTime;
      onDamageOverTime.Raise(damage, false);
    }
    if (i >= static_cast<int>(_buffs.size())) return;
    if (_buffs[static_cast<std::size_t>(i)].pushPower > 0.0f && _pushObject) {
      BuffData& b = _buffs[static_cast<std::size_t>(i)];
      // The push runs on real frame time: a faster game does not push further.
      float dt = Game_Clock::FrameDelta();
      b.pushPower -= dt * b.pushPowerDecayRate;
      glm::vec3 direction = _pushDirection;
      // Compares the squared length, so directions shorter than 0.00001 count as zero. The
      // direction is not normalised: a length of 2 moves the object twice as far.
      if (glm::dot(direction, direction) < 1e-10f) direction = _isPushLeft ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
      engine::Transform& t = _pushObject->transform();
      t.SetPosition(t.Position() + direction * dt * b.pushPower);
    }
    if (_buffs[static_cast<std::size_t>(i)].timer > 0.0f) continue;

    // A copy, since the record is erased before its events are raised; listeners then see the list
    // without it.
    BuffData ended = _buffs[static_cast<std::size_t>(i)];
    if (_scaleObject && ended.buffType == BuffType::Shrink) {
      _scaleObject->transform().SetLocalScale(glm::vec3(1.0f));
      _scaleObject.Reset();
    }
    _buffs.erase(_buffs.begin() + i);
    if (ended.damageOverTime > 0.0f) onDamageOverTime.Raise(0.0f, true);
    if (_pushObject) onPush.Raise(true);
    onBuffDone.Raise();
  }
}

int Object_Buff::GetBuffCount(BuffType buffType) const {
  return static_cast<int>(std::count_if(_buffs.begin(), _buffs.end(), [&](const BuffData& b) {
    return b.buffType == buffType;
  }));
}

std::optional<Object_Buff::BuffData> Object_Buff::GetBuffData(BuffType buffType) const {
  for (auto& b : _buffs)
    if (b.buffType == buffType) return b;
  return std::nullopt;
}

// The source is asked again on each call because the saved record can move, so the returned
// reference should not be kept.
WorkerBuffsInventory& Object_Buff::GetWorkerBuffsInventory() {
  if (_workerBuffsInventorySource)
    if (WorkerBuffsInventory* saved = _workerBuffsInventorySource()) return *saved;
  return _workerBuffsInventory;
}

const WorkerBuffsInventory& Object_Buff::GetWorkerBuffsInventory() const {
  // The cast only lets both overloads share one look-up; that path changes no member.
  return const_cast<Object_Buff*>(this)->GetWorkerBuffsInventory();
}

// Only the presence of the saved buff matters here; the size of its bonus is read from the
// settings.
bool Object_Buff::HasCasterBuff(WorkerBuffsInventory::BuffType type) const {
  return GetWorkerBuffsInventory().GetData(type) != nullptr;
}

// Slowdowns count here as negative amounts. STOP_MOVE_SPEED is so large that ordinary bonuses
// cannot lift the sum back above zero.
float Object_Buff::GetMovementSpeedBuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs) sum += b.movementSpeedBuff;
  if (HasCasterBuff(WorkerBuffsInventory::BuffType::BuffCasterSpeed))
    sum += Settings().speedBuffCasterMovementSpeedMultiplier;
  return sum;
}

float Object_Buff::GetAttackSpeedBuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs)
    if (b.attackSpeedBuff > 0.0f) sum += b.attackSpeedBuff;
  if (HasCasterBuff(WorkerBuffsInventory::BuffType::BuffCasterSpeed))
    sum += Settings().speedBuffCasterAttackSpeedMultiplier;
  return sum;
}

float Object_Buff::GetAttackSpeedDebuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs)
    if (b.attackSpeedBuff < 0.0f) sum += -b.attackSpeedBuff;
  return sum;
}

float Object_Buff::GetDamageBuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs) sum += b.damageBuff;
  if (HasCasterBuff(WorkerBuffsInventory::BuffType::BuffCasterDamage))
    sum += Settings().damageBuffCasterDamageMultiplier;
  return sum;
}

float Object_Buff::GetDamageOverTimeDebuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs) sum += b.damageOverTime;
  return sum;
}

float Object_Buff::GetDefenseBuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs) sum += b.defenseBuff;
  return sum;
}

float Object_Buff::GetReflectShieldBuff() const {
  float sum = 0.0f;
  for (auto& b : _buffs) sum += b.reflectPercent;
  return sum;
}

bool Object_Buff::IsStun() const {
  return std::any_of(_buffs.begin(), _buffs.end(), [](const BuffData& b) { return b.isStun; });
}

float Object_Buff::GetStunDuration() const {
  for (auto& b : _buffs)
    if (b.isStun) return b.timer;
  return 0.0f;
}

bool Object_Buff::IsPush() const {
  // Tests the decay rate because it stays fixed while pushPower runs down.
  return std::any_of(_buffs.begin(), _buffs.end(), [](const BuffData& b) { return b.pushPowerDecayRate > 0.0f; });
}

// Decided by the type of the records, not by their amounts; caster buffs held only in the saved
// inventory do not count.
bool Object_Buff::IsBuff() const {
  return std::any_of(_buffs.begin(), _buffs.end(), [](const BuffData& b) {
    return b.buffType == BuffType::Defense || b.buffType == BuffType::BuffCasterSpeed ||
           b.buffType == BuffType::BuffCasterDamage || b.buffType == BuffType::ReflectShield;
  });
}

bool Object_Buff::IsDebuff() const {
  return std::any_of(_buffs.begin(), _buffs.end(), [](const BuffData& b) {
    return b.buffType == BuffType::Burning || b.buffType == BuffType::Meteor;
  });
}

bool Object_Buff::IsSpUpdateBlock() const { return GetBuffCount(BuffType::DoubleHit) > 0; }

// Drops the records without raising any event, as do the two clears below; only ClearBuffType
// reports.
void Object_Buff::ClearDoneMoveBuff() {
  std::erase_if(_buffs, [](const BuffData& b) { return b.isRemoveWhenMoved; });
}

void Object_Buff::ClearDamageOverTimeDebuff() {
  std::erase_if(_buffs, [](const BuffData& b) { return b.damageOverTime > 0.0f; });
}

void Object_Buff::ClearPushDebuff() {
  // The rate is tested as well, so a push whose power is already spent is removed too.
  std::erase_if(_buffs, [](const BuffData& b) { return b.pushPower > 0.0f || b.pushPowerDecayRate > 0.0f; });
}

void Object_Buff::ClearBuffType(BuffType buffType, bool isClearAll) {
  if (isClearAll)
    _buffs = {};
  else
    std::erase_if(_buffs, [&](const BuffData& b) { return b.buffType == buffType; });
  // Raised even when no record matched. With isClearAll the type is ignored.
  onBuffDone.Raise();
}

}  // namespace thornveil
