#include "game/autobattler/AbilityEffect.hpp"

#include "game/autobattler/AutoBattler.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/AnyBuffParticlePooling.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

namespace {

// A fighter is reached through its body's collider; its small movement probe would make every
// contact count twice.
WorkerSense* ThroughBody(WorkerSense* unit, const engine::Collider& other) {
  return unit && unit->myMovementDetectCollider.Get() == &other ? nullptr : unit;
}

}  // namespace

const Game_Database* AbilityEffect::Database() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameDatabase.get() : nullptr;
}

const AbilityData::Data* AbilityEffect::Row(autobattler_data::Ability ability) {
  const Game_Database* database = Database();
  return database ? database->abilityData.GetAbilityData(ability) : nullptr;
}

WorkerSense* AbilityEffect::WorkerOf(engine::Collider& other) {
  Worker* worker = other.gameObject().GetComponent<Worker>();
  return ThroughBody(worker ? worker->GetWorkerSense() : nullptr, other);
}

WorkerSense* AbilityEffect::TaggedSense(engine::Collider& other) {
  // A body that joins a battle takes the fighters' tag in place of the village's.
  return other.Tag() == WorkerSense::FIGHTER_TAG ? SenseOf(other) : nullptr;
}

WorkerSense* AbilityEffect::SenseOf(engine::Collider& other) {
  return ThroughBody(other.gameObject().GetComponent<WorkerSense>(), other);
}

bool AbilityEffect::IsTarget(const WorkerSense& owner, const WorkerSense* unit, WorkerSense::TeamTargeting team) {
  return unit && owner.IsAutoBattlerTargetCompatable(WorkerSense::BypassDecorationCheck::NotBypass, unit, team,
                                                     WorkerSense::SkipTerrainCheck::NotSkip, false,
                                                     WorkerSense::SelfTarget::NotAble);
}

void AbilityEffect::FadeFromBlack(WorkerSense& unit, float seconds) {
  Worker* worker = unit.TheWorker();
  if (Worker_Hurt* hurt = worker ? worker->WorkerHurt() : nullptr)
    if (Red_Sprite* tint = hurt->RedSprite())
      tint->PlayFadeColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), seconds, std::nullopt, false);
}

void AbilityEffect::Heal(WorkerSense& unit, float amount) {
  unit.Heal(amount, 0.0f, false);
  if (const Game_Database* database = Database())
    unit.ActionSpriteOverlay(Presentation_Database::ToVec(database->healSkinColor),
                             AutoBattler::HEAL_ROUND_HEAL_FADE_TIMER);
}

void AbilityEffect::ShowBuff(WorkerSense& unit) {
  if (auto* glow = unit.gameObject().GetComponentInChildren<WorkerStatueBuff>()) glow->ForceSetActive(true);
  if (AnyBuffParticlePooling* particles = AnyBuffParticlePooling::Instance.Get())
    particles->Spawn(unit.transform().Position(), 1.0f);
}

void AbilityEffect::Shrink(WorkerSense& unit, const AbilityData::Data& row) {
  Base_Object* body = unit.Body();
  Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
  if (!buffs) return;
  using B = Object_Buff::BuffType;
  engine::GameObject* scaled = body->ScalerTransform() ? body->ScalerTransform() : &body->gameObject();
  buffs->AddDebuffReduceScale(B::Shrink, SettingConst::SHRINK_SCALE, row.duration, scaled, false);
  buffs->AddDamageBuff(B::Shrink, row.value, row.duration, false, false);
  buffs->AddAttackSpeedBuff(B::Shrink, row.value, row.duration, false, true, false);
  buffs->AddDefenseBuff(B::Shrink, row.value, row.duration, false);
  buffs->AddMovementSpeedBuff(B::Shrink, row.value, row.duration, false, false, false);
  body->SetEnabled(true);
}

}  // namespace thornveil
