#include "game/autobattler/FireBomb.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/FireBombParticlePooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"

namespace thornveil {

using autobattler_data::Ability;

void FireBomb::OnReachTarget() {
  WorkerSense* owner = Owner();
  // Without its thrower the bomb does nothing and waits out its own time.
  if (!owner) return;
  const Game_Database* database = AbilityEffect::Database();
  const AbilityData::Data* found = database ? database->abilityData.GetAbilityData(Ability::FireBomb) : nullptr;
  const AbilityData::Data row = found ? *found : AbilityData::Data{};
  const glm::vec3 landing = transform().Position();
  const glm::vec4 colour = database ? Presentation_Database::ToVec(database->thunderDamagedColor) : glm::vec4(1.0f);
  for (WorkerSense* foe : UnitsWithin(*owner, landing, row.range, WorkerSense::TeamTargeting::NotSameTeam,
                                      WorkerSense::SelfTarget::NotAble)) {
    // The burn is set first: the blast may kill the foe and send its body back to its pool.
    if (Base_Object* body = foe->Body())
      body->AddDamageOverTimeDebuff(Object_Buff::BuffType::FireBomb, row.fixedDamage, row.value, row.duration);
    foe->ActionSpriteOverlay(colour, row.duration);
    foe->TakeDamage(row.fixedDamage, owner, false, false);
  }
  if (FireBombParticlePooling* particles = FireBombParticlePooling::Instance.Get())
    particles->Spawn(landing, row.range);
  ReturnToPool();
}

}  // namespace thornveil
