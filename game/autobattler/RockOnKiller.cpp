/*
 * Runs a falling rock from drop to strike. Setup turns the collider off and schedules OnSpawnRock,
 * which turns it on and asks the battle for a rock unit at that spot. From then on OnTriggerEnter
 * knocks back and hurts the foes it meets, reading the caster and ability that Setup stored, and
 * starts the timer for the return to the pool.
 */
#include "game/autobattler/RockOnKiller.hpp"

#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/KnockBack.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void RockOnKiller::Awake() {
  if (!_collder) _collder = engine::Handle<engine::Collider>(gameObject().GetComponent<engine::Collider>());
}

void RockOnKiller::Setup(WorkerSense* attacker, autobattler_data::Ability ability) {
  // Falling, it must not strike yet.
  if (engine::Collider* collider = _collder.Get()) collider->SetEnabled(false);
  _caster = engine::Handle<WorkerSense>(attacker);
  _ability = ability;
  // A rock set up again before it lands would otherwise land twice and ask for two rock units.
  CancelInvoke(ON_SPAWN_ROCK);
  Invoke(ON_SPAWN_ROCK, SPAWN_ROCK_TIMER, [this] { OnSpawnRock(); });
}

void RockOnKiller::OnSpawnRock() {
  if (engine::Collider* collider = _collder.Get()) collider->SetEnabled(true);
  const glm::vec3 at = transform().Position();
  if (State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(at, 1.0f);
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  WorkerSense* caster = _caster.Get();
  // Without a battle or a caster no unit is spawned, though the collider is already on and the
  // puff shown.
  if (battle && caster)
    battle->SpawnUnit(caster->isAutoBattlerPlayer, nullptr, autobattler_data::Character::Rock, at, true);
}

void RockOnKiller::SetReturnToPoolTimer() {
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>())
    returner->SetTimer(RETURN_TO_POOL_TIMER, true, true);
}

void RockOnKiller::OnTriggerEnter(engine::Collider& other) {
  Worker* worker = other.gameObject().GetComponent<Worker>();
  WorkerSense* unit = worker ? worker->GetWorkerSense() : nullptr;
  WorkerSense* caster = _caster.Get();
  // Decoration units count by their side: a rock never knocks its own side's rocks about.
  if (!unit || !caster ||
      !caster->IsAutoBattlerTargetCompatable(
          WorkerSense::BypassDecorationCheck::Bypass, unit, WorkerSense::TeamTargeting::NotSameTeam,
          WorkerSense::SkipTerrainCheck::Skip, false, WorkerSense::SelfTarget::NotAble))
    return;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const AbilityData* abilities = holder && holder->GameDatabase ? &holder->GameDatabase->abilityData : nullptr;
  const AbilityData::Data* row = abilities ? abilities->GetAbilityData(_ability) : nullptr;
  // The knock comes before the damage, since a killing blow may send the body back to its pool.
  // With no row its value and duration are both 0.
  KnockBack::Strike(*unit, Object_Buff::BuffType::RockOnKiller,
                    KnockBack::Away(transform().Position(), unit->transform().Position()), row ? row->value : 0.0f,
                    row ? row->duration : 0.0f);
  // Without a database the caster's own damage is dealt unchanged.
  unit->TakeDamage(abilities ? abilities->GetDamage(caster->GetDamage(), _ability) : caster->GetDamage(), caster, false,
                   false);
  // Within this class only a strike starts this timer, so a rock that hits no one doesn't start it
  // here.
  SetReturnToPoolTimer();
}

}  // namespace thornveil
