/*
 * Heals a boss's saved record on a timer; Setup supplies the record's lookup and switches the
 * component on, and Update switches it off.
 */
#include "game/beasts/BeastHealing.hpp"

#include <algorithm>

#include "game/beasts/BossRegenerationParticlePooling.hpp"
#include "game/foundation/TimerUpdate.hpp"

namespace thornveil {

void BeastHealing::Awake() { SetEnabled(false); }

void BeastHealing::Setup(bool isActive, std::function<BossInventory::Data*()> bossSaveData) {
  _bossSaveData = std::move(bossSaveData);
  const BossInventory::Data* record = BossSaveData();
  // A maximum of 2000 gives 10 points per heal, and no record gives 0.
  _healAmount = record ? record->maxHp * HP_PERCENTAGE_PER_HEAL : 0.0f;
  SetEnabled(isActive);
}

void BeastHealing::Update() {
  BossInventory::Data* record = BossSaveData();
  if (!record) return;
  if (record->isDead) {
    SetEnabled(false);
    return;
  }
  _timer = TimerUpdate::UpdateIncrease(_timer, 1.0f);
  if (_timer < TIMER_PER_HEAL) return;
  _timer = 0.0f;
  record->hp = std::clamp(record->hp + _healAmount, 0.0f, record->maxHp);
  // Noted before the event, because a handler could make the record list grow and leave this
  // pointer stale.
  const bool whole = record->hp >= record->maxHp;
  if (BossRegenerationParticlePooling* pool = BossRegenerationParticlePooling::Instance.Get())
    pool->Spawn(transform().Position() + glm::vec3(0.0f, 0.0f, PARTICLE_OFFSET), PARTICLE_SCALE);
  onHealed.Raise();
  if (whole) SetEnabled(false);
}

}  // namespace thornveil
