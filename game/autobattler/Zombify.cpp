/*
 * Counts down the Zombify ability's value, then plays a poof, spawns a random zombie on the
 * caster's side where this object stands, and gives the object back to its pool. DelaySpawn starts
 * the routine, which carries the caster as a handle across the wait.
 */
#include "game/autobattler/Zombify.hpp"

#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/ZombifyPooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void Zombify::DelaySpawn(WorkerSense* caster) {
  // A countdown still running is stopped first, so repeated calls leave one pending zombie, not
  // several.
  StopRoutine(_delaySpawn);
  _delaySpawn = {};
  _delaySpawn = StartRoutine(DelaySpawnSequence(engine::Handle<WorkerSense>(caster)));
}

engine::Routine Zombify::DelaySpawnSequence(engine::Handle<WorkerSense> caster) {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Without a database the delay is 0, so the loop below is skipped and the spawn follows without
  // waiting a frame.
  float delay = holder && holder->GameDatabase
                    ? holder->GameDatabase->abilityData.GetValue(autobattler_data::Ability::Zombify)
                    : 0.0f;
  // The ring fills in plain frame time, so at another game speed it runs ahead or behind.
  if (showCastTime.Get()) showCastTime(transform().Position(), delay, false);
  while (delay > 0.0f) {
    delay = TimerUpdate::Update(delay, 1.0f);
    co_await engine::WaitFrame{};
  }
  // Read after the wait, so the zombie appears where the object is now, not where the countdown
  // began.
  const glm::vec3 at = transform().Position();
  if (ZombiePoofParticlePooling* poof = ZombiePoofParticlePooling::Instance.Get()) poof->Spawn(at, 1.0f);
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  // If the caster has gone meanwhile, no zombie comes, but the poof has played and the object is
  // still returned.
  if (battle && caster)
    battle->SpawnUnit(caster->isAutoBattlerPlayer, nullptr, AutoBattlerData::GetRandomZombie(), at, true);
  _delaySpawn = {};
  // The object's own returner is used only if it has a pool; otherwise ZombifyPooling takes the
  // object back.
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>(); returner && returner->Pool())
    returner->ForceReturn();
  else if (ZombifyPooling* pool = ZombifyPooling::Instance.Get())
    pool->Return(&gameObject());
}

}  // namespace thornveil
