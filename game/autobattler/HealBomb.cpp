/*
 * Ends a heal bomb's flight: on arrival it heals the allies in range, the thrower included, shows
 * the splash and goes back to its pool.
 */
#include "game/autobattler/HealBomb.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/HealBombParticlePooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

using autobattler_data::Ability;

void HealBomb::OnReachTarget() {
  WorkerSense* owner = Owner();
  // Without its thrower the bomb does nothing and waits out its own time.
  if (!owner) return;
  const Game_Database* database = AbilityEffect::Database();
  const AbilityData::Data* row = database ? database->abilityData.GetAbilityData(Ability::HealBomb) : nullptr;
  // Without a row both the range and the heal are 0, but the splash and the return still happen.
  const float range = row ? row->range : 0.0f;
  const glm::vec3 landing = transform().Position();
  for (WorkerSense* ally :
       UnitsWithin(*owner, landing, range, WorkerSense::TeamTargeting::SameTeam, WorkerSense::SelfTarget::Able)) {
    AbilityEffect::Heal(*ally, row ? row->fixedDamage : 0.0f);
  }
  if (HealBombParticlePooling* particles = HealBombParticlePooling::Instance.Get()) particles->Spawn(landing, range);
  // Comes last, when the landing point has been read and used.
  ReturnToPool();
}

}  // namespace thornveil
