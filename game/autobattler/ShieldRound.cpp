#include "game/autobattler/ShieldRound.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/ChildCollider.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"

namespace thornveil {

void ShieldRound::Awake() {
  if (!_childCollider) return;
  engine::Handle<ShieldRound> self(this);
  _subscription = _childCollider->onTriggerEntered.Subscribe([self](engine::Collider& other) {
    if (self) self->OnTriggerEntered(other);
  });
}

void ShieldRound::OnDestroy() { _subscription.Reset(); }

void ShieldRound::Setup(Base_Object* owner, float scale) {
  _attacker = engine::Handle<Base_Object>(owner);
  if (engine::GameObject* scaler = _scaler.Get()) scaler->transform().SetLocalScale(glm::vec3(scale));
}

void ShieldRound::OnTriggerEntered(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = _attacker ? _attacker->GetWorkerSense() : nullptr;
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::SameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShieldRound);
  const float value = row ? row->value : 0.0f;
  const float duration = row ? row->duration : 0.0f;
  // A second contact finds the Defense entry and only renews its time.
  if (Base_Object* body = unit->Body()) {
    if (Object_Buff* buffs = body->ObjectBuff())
      buffs->AddDefenseBuff(Object_Buff::BuffType::Defense, value, duration, false);
    body->SetEnabled(true);
  }
  AbilityEffect::ShowBuff(*unit);
  if (const Game_Database* database = AbilityEffect::Database())
    unit->ActionSpriteOverlay(Presentation_Database::ToVec(database->waterThrowColor), duration);
}

}  // namespace thornveil
