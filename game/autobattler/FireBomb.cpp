#include "game/autobattler/FireBomb.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/FireBombParticlePooling.hpp"
#include "game/autobattler/HealBomb.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"

namespace thornveil {

using autobattler_data::Ability;

void FireBomb::Setup(Base_Object* attacker, glm::vec3 startPosition, bool isRenderShadow) {
  if (!gameObject().ActiveInHierarchy()) return;
  _attacker = engine::Handle<Base_Object>(attacker);
  transform().SetPosition({startPosition.x, 0.0f, startPosition.z});
  if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(isRenderShadow);
}

void FireBomb::OnReachTarget() {
  Base_Object* attacker = _attacker.Get();
  WorkerSense* owner = attacker ? attacker->GetWorkerSense() : nullptr;
  // Without its thrower the bomb does nothing and waits out its own time.
  if (!owner) return;
  const Game_Database* database = AbilityEffect::Database();
  const AbilityData::Data* found = database ? database->abilityData.GetAbilityData(Ability::FireBomb) : nullptr;
  const AbilityData::Data row = found ? *found : AbilityData::Data{};
  const glm::vec3 landing = transform().Position();
  const glm::vec4 colour = database ? Presentation_Database::ToVec(database->thunderDamagedColor) : glm::vec4(1.0f);
  for (WorkerSense* foe : HealBomb::UnitsWithin(*owner, landing, row.range, WorkerSense::TeamTargeting::NotSameTeam,
                                                WorkerSense::SelfTarget::NotAble)) {
    // The burn is set first: the blast may kill the foe and send its body back to its pool.
    if (Base_Object* body = foe->Body())
      body->AddDamageOverTimeDebuff(Object_Buff::BuffType::FireBomb, row.fixedDamage, row.value, row.duration);
    foe->ActionSpriteOverlay(colour, row.duration);
    foe->TakeDamage(row.fixedDamage, owner, false, false);
  }
  if (FireBombParticlePooling* particles = FireBombParticlePooling::Instance.Get())
    particles->Spawn(landing, row.range);
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>()) returner->ForceReturn();
}

}  // namespace thornveil
