/*
 * Lays a swing out and deals its damage on touch. Attack keeps a handle to the attacker and poses
 * the swinging part; OnTriggerEnter reads that handle for each collider that comes in, so a touch
 * hurts only once Attack has named an attacker. The strength of the blow is asked for at the
 * touch, not when the swing is placed.
 */
#include "game/autobattler/CleaveAttack.hpp"

#include "game/autobattler/AbilityData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/LookAtTarget.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void CleaveAttack::Attack(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float size) {
  // While the object is off, the attacker and pose of an earlier swing stay as they were.
  if (!gameObject().ActiveInHierarchy()) return;
  _attacker = engine::Handle<Base_Object>(attacker);
  // Scaled first: the swing is placed in world terms and must stay where it is put.
  transform().SetLocalScale(glm::vec3(size));
  if (engine::GameObject* swing = _rotateObject.Get()) {
    // The swing is put at height 0, but endPosition keeps its own height: with a target at y = 2,
    // the direction given to Look has y = 2.
    const glm::vec3 at(startPosition.x, 0.0f, startPosition.z);
    swing->transform().SetPosition(at);
    swing->transform().SetRotation(LookAtTarget::Look(endPosition - at));
  }
}

void CleaveAttack::OnTriggerEnter(engine::Collider& other) {
  Worker* worker = other.gameObject().GetComponent<Worker>();
  WorkerSense* unit = worker ? worker->GetWorkerSense() : nullptr;
  Base_Object* owner = _attacker.Get();
  WorkerSense* sense = owner ? owner->GetWorkerSense() : nullptr;
  if (!unit || !sense ||
      !sense->IsAutoBattlerTargetCompatable(
          WorkerSense::BypassDecorationCheck::NotBypass, unit, WorkerSense::TeamTargeting::NotSameTeam,
          WorkerSense::SkipTerrainCheck::NotSkip, false, WorkerSense::SelfTarget::NotAble))
    return;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const AbilityData* abilities = holder && holder->GameDatabase ? &holder->GameDatabase->abilityData : nullptr;
  const float damage = sense->GetDamage();
  // Without a database the attacker's damage goes through unchanged.
  unit->TakeDamage(abilities ? abilities->GetDamage(damage, autobattler_data::Ability::Cleave) : damage, sense, false,
                   false);
}

}  // namespace thornveil
