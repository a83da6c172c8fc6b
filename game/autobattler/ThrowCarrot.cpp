#include "game/autobattler/ThrowCarrot.hpp"

#include <cmath>

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/ThrowCarrotHitParticlePooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/LookAtTarget.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/KnockBack.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

using autobattler_data::Ability;

void ThrowCarrot::Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power,
                       bool /*isChargeAttack*/, bool /*isSpIncrease*/) {
  if (!gameObject().ActiveInHierarchy()) return;
  const glm::vec3 at(startPosition.x, 0.0f, startPosition.z);
  transform().SetPosition(at);
  const glm::vec3 toward(endPosition.x - at.x, 0.0f, endPosition.z - at.z);
  // An end straight above or at the start gives no ground direction: the item leaves along +x.
  // Normalized rather than turned by angle, so a throw down the column runs exactly along it.
  const glm::vec3 heading = toward.x == 0.0f && toward.z == 0.0f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::normalize(toward);
  transform().SetRotation(LookAtTarget::Look(heading));
  Launch(attacker, heading, power);
}

void ThrowCarrot::ApplySkin(const AbilitySkinData::Data& data) {
  if (engine::SpriteRenderer* renderer = _renderer.Get()) {
    // Until the skin's picture has loaded the template's own stays.
    if (const engine::SpritePtr sprite = data.GetSkinSprite()) renderer->ShowSprite(sprite.get());
    // A picture drawn by the item's own object keeps the flight's place and turn.
    if (&renderer->gameObject() != &gameObject()) {
      engine::Transform& t = renderer->transform();
      t.SetLocalPosition(data.position);
      t.SetLocalRotation(glm::quat(data.rotation[3], data.rotation[0], data.rotation[1], data.rotation[2]));
      t.SetLocalScale(data.scale);
    }
  }
  if (engine::ParticleSystem* trail = _particleSystem.Get()) {
    trail->startColor = Presentation_Database::ToVec(data.startColor);
    trail->colorOverLifetime = data.ColorOverLifetime();
  }
}

void ThrowCarrot::SetReturnToPoolTimer() {
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>())
    returner->SetTimer(RETURN_TO_POOL_TIMER, true, true);
}

void ThrowCarrot::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::WorkerOf(other);
  WorkerSense* owner = Owner();
  if (!unit || !owner ||
      !owner->IsAutoBattlerTargetCompatable(
          WorkerSense::BypassDecorationCheck::NotBypass, unit, WorkerSense::TeamTargeting::NotSameTeam,
          WorkerSense::SkipTerrainCheck::Skip, false, WorkerSense::SelfTarget::NotAble))
    return;
  const Game_Database* database = AbilityEffect::Database();
  // Eggs and carrots alike hit by the carrot's numbers.
  const AbilityData::Data* row = database ? database->abilityData.GetAbilityData(Ability::Carrot) : nullptr;
  const float damage = database ? database->abilityData.GetDamage(owner->GetDamage(), Ability::Carrot) : 0.0f;
  KnockBack::Strike(*unit, Object_Buff::BuffType::Meteor,
                    KnockBack::Away(transform().Position(), unit->transform().Position()), row ? row->value : 0.0f,
                    row ? row->duration : 0.0f);
  if (ThrowCarrotHitParticlePooling* particles = ThrowCarrotHitParticlePooling::Instance.Get())
    particles->Spawn(unit->transform().Position(), 1.0f);
  unit->TakeDamage(damage, owner, false, false);
  SetReturnToPoolTimer();
}

}  // namespace thornveil
