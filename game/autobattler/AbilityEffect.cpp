#include "game/autobattler/AbilityEffect.hpp"

#include <string>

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
constexpr const char* WORKER_TAG = "Worker";
}  // namespace

const Game_Database* AbilityEffect::Database() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameDatabase.get() : nullptr;
}

const AbilityData::Data* AbilityEffect::Row(autobattler_data::Ability ability) {
  const Game_Database* database = Database();
  return database ? database->abilityData.GetAbilityData(ability) : nullptr;
}

WorkerSense* AbilityEffect::BodyContact(WorkerSense* unit, const engine::Collider& other) {
  // A fighter shows its body trigger and its small movement probe on one object: only the body
  // counts, or every contact would count twice. A unit without a body of its own yet is reached
  // through anything but its probe.
  if (!unit) return nullptr;
  if (unit->myCollider) return unit->myCollider.Get() == &other ? unit : nullptr;
  return unit->myMovementDetectCollider.Get() == &other ? nullptr : unit;
}

WorkerSense* AbilityEffect::WorkerOf(engine::Collider& other) {
  Worker* worker = other.gameObject().GetComponent<Worker>();
  return BodyContact(worker ? worker->GetWorkerSense() : nullptr, other);
}

WorkerSense* AbilityEffect::TaggedSense(engine::Collider& other) {
  // A unit turned fighter carries the fighters' tag in place of the village's "Worker": both count.
  const std::string& tag = other.Tag();
  if (tag != WORKER_TAG && tag != WorkerSense::FIGHTER_TAG) return nullptr;
  return SenseOf(other);
}

WorkerSense* AbilityEffect::SenseOf(engine::Collider& other) {
  return BodyContact(other.gameObject().GetComponent<WorkerSense>(), other);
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

void AbilityEffect::ShowBuff(WorkerSense& unit, bool isGlow) {
  if (isGlow)
    if (auto* glow = unit.gameObject().GetComponentInChildren<WorkerStatueBuff>()) glow->ForceSetActive(true);
  if (AnyBuffParticlePooling* particles = AnyBuffParticlePooling::Instance.Get())
    particles->Spawn(unit.transform().Position(), 1.0f);
}

void AbilityEffect::Shrink(WorkerSense& unit, const AbilityData::Data& row) {
  Base_Object* body = unit.Body();
  Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
  if (!buffs) return;
  using B = Object_Buff::BuffType;
  // The drawing's scaler when the body has one, so the shrink leaves the unit's colliders alone.
  engine::GameObject* scaled = body->ScalerTransform() ? body->ScalerTransform() : &body->gameObject();
  // Added by type: the scale record comes first and the damage, defence and pace records only
  // lengthen it; the attack-speed record stands apart each time.
  buffs->AddDebuffReduceScale(B::Shrink, SettingConst::SHRINK_SCALE, row.duration, scaled, false);
  buffs->AddDamageBuff(B::Shrink, row.value, row.duration, false, false);
  buffs->AddAttackSpeedBuff(B::Shrink, row.value, row.duration, false, true, false);
  buffs->AddDefenseBuff(B::Shrink, row.value, row.duration, false);
  buffs->AddMovementSpeedBuff(B::Shrink, row.value, row.duration, false, false, false);
  body->SetEnabled(true);
}

}  // namespace thornveil
