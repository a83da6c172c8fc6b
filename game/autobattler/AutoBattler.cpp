/*
 * Runs one fighter's abilities, from their trigger to the effect and back to the attack cycle.
 * Charge and start abilities, and the kill abilities that have a routine, copy their row into
 * _abilityData with PrepareCast and go through Cast, whose coroutine takes the foe away, waits out
 * a wind-up and then calls the routine with that foe and the rest of the action clip. Hit and
 * death abilities act at once. A routine usually lays its effect first and then waits in a
 * coroutine kept per ability, ending in ContinueOpponent, which clears isCasting and sends the
 * fighter back to a foe.
 */
#include "game/autobattler/AutoBattler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/loc/Localization.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Physics.hpp"
#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/AutoBattlerBackStageGridHolder.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerHandler.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerSpawner.hpp"
#include "game/autobattler/BackStagePooling.hpp"
#include "game/autobattler/BackstabParticlePooling.hpp"
#include "game/autobattler/BoarCharge.hpp"
#include "game/autobattler/BoarChargePooling.hpp"
#include "game/autobattler/CastAbilityPooling.hpp"
#include "game/autobattler/CleaveAttack.hpp"
#include "game/autobattler/CleaveAttackHitPooling.hpp"
#include "game/autobattler/CleaveAttackRangeHitPooling.hpp"
#include "game/autobattler/FireBomb.hpp"
#include "game/autobattler/FireBombPooling.hpp"
#include "game/autobattler/FreezeLine.hpp"
#include "game/autobattler/FreezeLinePooling.hpp"
#include "game/autobattler/HealBeam.hpp"
#include "game/autobattler/HealBeamPooling.hpp"
#include "game/autobattler/HealBomb.hpp"
#include "game/autobattler/HealBombPooling.hpp"
#include "game/autobattler/HealRound.hpp"
#include "game/autobattler/HealRoundHitPooling.hpp"
#include "game/autobattler/RockOnKiller.hpp"
#include "game/autobattler/RockOnKillerPooling.hpp"
#include "game/autobattler/RocksPooling.hpp"
#include "game/autobattler/ShieldRound.hpp"
#include "game/autobattler/ShieldRoundPooling.hpp"
#include "game/autobattler/ShrinkBeam.hpp"
#include "game/autobattler/ShrinkBeamPooling.hpp"
#include "game/autobattler/ShrinkFront.hpp"
#include "game/autobattler/ShrinkFrontPooling.hpp"
#include "game/autobattler/ShrinkRound.hpp"
#include "game/autobattler/ShrinkRoundHitPooling.hpp"
#include "game/autobattler/SideBuff.hpp"
#include "game/autobattler/SideBuffPooling.hpp"
#include "game/autobattler/TauntFront.hpp"
#include "game/autobattler/TauntFrontPooling.hpp"
#include "game/autobattler/ThrowCarrot.hpp"
#include "game/autobattler/ThrowCarrotPooling.hpp"
#include "game/autobattler/Zombify.hpp"
#include "game/autobattler/ZombifyPooling.hpp"
#include "game/beasts/DamageNumber.hpp"
#include "game/beasts/DamageNumberAnimation.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/effects/AnyBuffParticlePooling.hpp"
#include "game/presentation/effects/ChargingParticlePooling.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/KnockBack.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/CalculateDistance.hpp"

namespace thornveil {

using autobattler_data::Ability;

namespace {

constexpr float SP_DRAIN = -9999999.0f;
constexpr float CAST_SCALING_LENGTH = 0.25f;
constexpr float CAST_SCALING_SCALE = 1.25f;
// Above 1, which ShowAbilityName takes as the mark of a hint line that is there without a fade-in.
// At 1 or below the hint would pop up like a cast's name.
constexpr float HINT_LINE_SCALE = 2.0f;
constexpr int CAST_NAME_SIZE_PERCENT = 50;

}  // namespace

// ---- state ----

void AutoBattler::Awake() {
  // The tap event is shared by the fighters, so each of them hears every tap and OnAutoBattlerTap
  // sorts out whose it is. The handle keeps a tap from reaching a fighter that is gone.
  engine::Handle<AutoBattler> self(this);
  _tapSubscription = Touch_Tap::onAutoBattlerTap.Subscribe([self](engine::GameObject* tapObject) {
    if (self) self->OnAutoBattlerTap(tapObject);
  });
}

void AutoBattler::OnDestroy() { _tapSubscription.Reset(); }

// Counts down the pause after a charge cast. The frame that brings it to zero is the last one to
// refresh the HUD and try the cast here; after that the first line returns until CastAbility sets
// the cooldown again.
void AutoBattler::Update() {
  if (cooldown <= 0.0f) return;
  cooldown = TimerUpdate::Update(cooldown, 1.0f);
  WorkerSense* sense = caster.Get();
  // The countdown above goes on for a dead or missing caster too; only the HUD and the cast are
  // left out.
  if (!sense || sense->IsDead(false)) return;
  sense->UpdateHUD();
  // A charge filled during the cooldown fires the moment it ends, not at the next attack.
  if (sense->IsReadyToCast()) sense->CastAbility();
}

// With a controller every state but Battle counts as ended, Placement included. Without one the
// answer is false, so the coroutines that ask here run to their own end.
bool AutoBattler::IsGameEnded() const {
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  return battle && battle->CurrentState() != AutoBattlerController::State::Battle;
}

bool AutoBattler::IsRoutineRunning(AbilityRoutine routine) const {
  return IsRunning(_routines[static_cast<int>(routine)]);
}

// Points into the shared database and is not owned here. Null when there is no holder or no
// database, so callers test it and fall back to zero numbers or no effect.
const AbilityData* AutoBattler::Abilities() const {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->abilityData : nullptr;
}

// Copies the row into _abilityData, from which the routines take range, value, duration and speed.
// There is one such copy per fighter, so it holds the ability prepared last, and this call has to
// come before the routine that reads it. An ability without a row gets zero numbers and the bare
// name "!!".
std::string AutoBattler::PrepareCast(Ability ability) {
  const AbilityData* abilities = Abilities();
  const AbilityData::Data* row = abilities ? abilities->GetAbilityData(ability) : nullptr;
  _abilityData = row ? *row : AbilityData::Data{};
  return (row ? abilities->GetCastName(ability) : std::string()) + "!!";
}

// The record is kept as a plain pointer and has to stay alive as long as the fighter uses it. The
// sense is held by a handle, which is why the methods here ask for it anew and test it.
void AutoBattler::SetupFighter(const AutoBattlerData* record, WorkerSense* sense) {
  data = record;
  caster = engine::Handle<WorkerSense>(sense);
}

// Puts the flags back to those of a fighter that has not fought yet: the start ability may fire
// again, no cooldown runs, and the skip flag of a death ability and an armed hunt are gone. It
// changes flags and buffs only; coroutines still running are not stopped here.
void AutoBattler::ResetAbility() {
  ++resetAbilityCount;
  isInitializeAbilityUsed = false;
  isCasting = false;
  isAspdPlusShow = false;
  isHiding = false;
  isSkipContinueOpponent = false;
  isHuntReady = false;
  cooldown = 0.0f;
  splitShotAmount = 0;
  WorkerSense* sense = caster.Get();
  Base_Object* body = sense ? sense->Body() : nullptr;
  if (Object_Buff* buffs = body ? body->ObjectBuff() : nullptr) buffs->ClearBuffType(Object_Buff::BuffType::None, true);
}

// ---- the casts ----

void AutoBattler::StopCasterMovement(WorkerSense& sense) const {
  Base_Object* body = sense.Body();
  if (!body) return;
  if (Object_Movement* movement = body->ObjectMovement()) {
    // Both go together: the walk is broken off and the target it was to stop at is dropped, so the
    // next move does not start with an old one.
    movement->ForceStopSenseMovingCoroutine();
    movement->TargetToCheckToStop.Reset();
  }
}

// Fires the charge ability. The charge is drained and the cooldown started before the ability is
// looked up, so both are spent even when the record names an ability that does nothing in this
// slot. Update counts the cooldown down and calls this again when a new charge is full.
void AutoBattler::CastAbility() {
  ++castCount;
  WorkerSense* sense = caster.Get();
  if (!sense) return;
  sense->SpUpdate(SP_DRAIN);
  sense->UpdateHUD();
  cooldown = CHARGE_COOLDOWN;
  StopCasterMovement(*sense);
  Base_Object* body = sense->Body();
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlayIdle(false);
  const Ability ability = data ? data->chargeAbility : Ability::None;
  const std::string name = PrepareCast(ability);
  // Takes back what a death ability may have left. With splitShotAmount at 0 NormalSplitShot
  // shoots at every fitting foe in range, and with the skip flag off the run ends in
  // ContinueOpponent instead of stopping early.
  if (ability == Ability::SplitShot) {
    isSkipContinueOpponent = false;
    splitShotAmount = 0;
  }
  Callback routine = ChargeRoutine(ability);
  if (!routine) {
    // The attack cycle ended for the cast; with nothing cast the fighter would stand idle.
    sense->FindOpponent();
    return;
  }
  AutoBattlerController::NoteCast(ability, "charge");
  // A bash lands round the foe, so its caster walks up before the wind-up starts. The other
  // abilities are cast from where the fighter stands.
  const bool isRangeCheck = ability == Ability::BowlingBash || ability == Ability::BowlingBashStrong;
  Cast(name, std::move(routine), true, false, std::nullopt, isRangeCheck);
}

// Picks the routine of a charge ability. The cases have to match AbilitySlot::Charge in ActsIn,
// which the import check reads. An empty callback means that the ability does not act from a
// charge, and CastAbility then goes straight back to looking for a foe. The callback holds this,
// so it may be used only while the component lives; the coroutine that carries it is started on
// the same component.
AutoBattler::Callback AutoBattler::ChargeRoutine(Ability ability) {
  using R = AutoBattler;
  // The pointer's type also settles which Madness is meant: the form without arguments serves the
  // hit hook, and only the one taking a foe and a duration fits here.
  void (R::*routine)(WorkerSense*, float) = nullptr;
  switch (ability) {
    case Ability::Frenzy:
      routine = &R::AttackSpeedBuff;
      break;
    case Ability::Taunt:
      routine = &R::Taunt;
      break;
    // The two bashes share one routine and differ by their rows: PrepareCast has already copied
    // the range, value and duration of the one that was cast.
    case Ability::BowlingBash:
    case Ability::BowlingBashStrong:
      routine = &R::AreaStunPushback;
      break;
    case Ability::Madness:
      routine = &R::Madness;
      break;
    case Ability::Block:
      routine = &R::Block;
      break;
    case Ability::Carrot:
      routine = &R::ThrowCarrot;
      break;
    case Ability::HealingPitcher:
    case Ability::HealBomb:
      routine = &R::ThrowHealSplash;
      break;
    case Ability::CallPet:
      routine = &R::SummonPet;
      break;
    case Ability::CircleHeal:
      routine = &R::HealRound;
      break;
    case Ability::HealingStream:
      routine = &R::HealBeam;
      break;
    case Ability::PierceShot:
      routine = &R::PierceShot;
      break;
    case Ability::ReflectShield:
      routine = &R::ReflectShield;
      break;
    case Ability::SplitShot:
      routine = &R::SplitShot;
      break;
    case Ability::TriangleShot:
      routine = &R::TriShot;
      break;
    case Ability::Hit:
      routine = &R::DoubleHit;
      break;
    case Ability::Egg:
      routine = &R::ThrowEgg;
      break;
    case Ability::Escape:
      routine = &R::Escape;
      break;
    case Ability::ShrinkBeam:
      routine = &R::ShrinkBeam;
      break;
    case Ability::FireBomb:
      routine = &R::ThrowFireBomb;
      break;
    case Ability::CallMedChicken:
      routine = &R::CallMediumChicken;
      break;
    default:
      return {};
  }
  return [this, routine](WorkerSense* opponent, float attackDuration) { (this->*routine)(opponent, attackDuration); };
}

// The same choice for the start of a battle, to be kept in step with AbilitySlot::Initialize. An
// ability may stand in both tables: Carrot, Egg, CallPet and CallMedChicken run the same function
// here as from a charge.
AutoBattler::Callback AutoBattler::InitializeRoutine(Ability ability) {
  using R = AutoBattler;
  void (R::*routine)(WorkerSense*, float) = nullptr;
  switch (ability) {
    case Ability::Backstage:
      routine = &R::BackStage;
      break;
    case Ability::Carrot:
      routine = &R::ThrowCarrot;
      break;
    case Ability::Rocks:
      routine = &R::Rocks;
      break;
    // Duel lays a taunting effect one slot ahead; the Taunt routine, which acts on the foes round
    // the caster, belongs to the charge slot.
    case Ability::Duel:
      routine = &R::TauntFront;
      break;
    case Ability::CallPet:
      routine = &R::SummonPet;
      break;
    case Ability::Hunt:
      routine = &R::Hunt;
      break;
    case Ability::Egg:
      routine = &R::ThrowEgg;
      break;
    case Ability::ChargeForward:
      routine = &R::ChargeForward;
      break;
    case Ability::SideBuff:
      routine = &R::SideBuff;
      break;
    case Ability::FreezeLineFF:
      routine = &R::FreezeLine;
      break;
    case Ability::DropRocks:
      routine = &R::DropRocks;
      break;
    case Ability::ShrinkFront:
      routine = &R::ShrinkFront;
      break;
    case Ability::CallMedChicken:
      routine = &R::CallMediumChicken;
      break;
    default:
      return {};
  }
  return [this, routine](WorkerSense* opponent, float attackDuration) { (this->*routine)(opponent, attackDuration); };
}

// Moxie acts on a kill as well but gets an empty callback here, because OnKillAbility applies it
// without a cast. An ability added to the kill slot needs a case here or a branch there.
AutoBattler::Callback AutoBattler::OnKillRoutine(Ability ability) {
  using R = AutoBattler;
  void (R::*routine)(WorkerSense*, float) = nullptr;
  switch (ability) {
    case Ability::Hunt:
      routine = &R::Hunt;
      break;
    case Ability::DropRocks:
      routine = &R::DropRocks;
      break;
    case Ability::ShrinkRound:
      routine = &R::ShrinkRound;
      break;
    case Ability::Zombify:
      routine = &R::Zombify;
      break;
    default:
      return {};
  }
  return [this, routine](WorkerSense* opponent, float attackDuration) { (this->*routine)(opponent, attackDuration); };
}

// Starts the wind-up and keeps it in _castRoutine. The callback runs at the release, with the foe
// the caster had when the cast began and the time left of the action clip.
void AutoBattler::Cast(const std::string& castAbilityName, Callback callback, bool isShowCastParticle, bool isSetParent,
                       std::optional<float> overrideCastTime, bool isRangeCheck) {
  // A new cast replaces one still winding up: the first ability never fires.
  StopRoutine(_castRoutine);
  _castRoutine = {};
  _castRoutine = StartRoutine(CastSequence(castAbilityName, std::move(callback), isShowCastParticle, isSetParent,
                                           overrideCastTime, isRangeCheck));
}

// The name and the callback come by value because the coroutine outlives the call that starts it;
// references to the caller's objects would dangle after the first wait.
engine::Routine AutoBattler::CastSequence(std::string castAbilityName, Callback callback, bool isShowCastParticle,
                                          bool isSetParent, std::optional<float> overrideCastTime, bool isRangeCheck) {
  WorkerSense* sense = caster.Get();
  if (!sense) co_return;
  engine::Handle<WorkerSense> self(sense);
  // Stays set through the wind-up and the routine that follows. ContinueOpponent or a routine's
  // own ending clears it.
  isCasting = true;
  // Saved before ClearFoe makes the sense forget it: the routine needs the foe to aim at and to go
  // back to. As a handle it turns empty when the foe is destroyed during the wind-up.
  engine::Handle<WorkerSense> opponent(sense->Foe());
  sense->ClearFoe();
  StopCasterMovement(*sense);

  if (isRangeCheck && opponent) {
    co_await engine::WaitFrame{};
    if (!self) co_return;
    Base_Object* body = self->Body();
    Object_Movement* movement = body ? body->ObjectMovement() : nullptr;
    // Read once for the whole approach. The loop's distance test and the move order use the same
    // number, so the walk ends where the test passes.
    const float stopRange = movement ? movement->RangeToCheckToStop : 0.0f;
    // The approach has no limit: the fighter walks until it reaches the spot it aims at.
    while (opponent && glm::distance(self->transform().Position(), opponent->transform().Position()) > stopRange) {
      // The order is given anew after each interval with the foe's present position, so the caster
      // follows a foe that moves. The loop also ends when the foe is destroyed, and the cast then
      // goes on without one.
      if (movement) movement->MoveSense(opponent->transform().Position(), nullptr, stopRange);
      for (float wait = RANGE_CHECK_INTERVAL; wait > 0.0f;) {
        wait = TimerUpdate::Update(wait, 1.0f);
        co_await engine::WaitFrame{};
        if (!self) co_return;
      }
      // Fetched again after the waits: the body or its movement may have gone while the coroutine
      // was suspended, so the pointers from before must not be used further.
      body = self->Body();
      movement = body ? body->ObjectMovement() : nullptr;
    }
    // The last order may still be under way when the foe comes into range or disappears; without
    // this the caster would slide on through its wind-up.
    if (movement) movement->ForceStopSenseMovingCoroutine();
  }

  Base_Object* body = self->Body();
  Object_Animation* animation = body ? body->ObjectAnimation() : nullptr;
  const float clipLength = animation ? animation->ActionClipLength() : 0.0f;
  // An override wins over the record's skillSpeed; the test cast passes 0.5. With neither an
  // override nor a record the wind-up is 0, the loop below is skipped and the release follows
  // without a frame in between.
  float windUp = overrideCastTime ? *overrideCastTime : (data ? data->skillSpeed : 0.0f);
  const float poseAt = data ? data->actSmartNormalizeTime : 0.0f;
  if (animation) animation->ActSmart(poseAt, data && data->isMoveLoveActSmart, windUp, false);
  // The part of the clip still to play after the pose. With a clip of 1.2 and poseAt at 0.25 the
  // pose stands at 0.3 and 0.9 is left. poseAt is a share of the clip, while DEFAULT_POSE_POINT,
  // used when the share is 0, is taken off as a time. A short or missing clip can give a result
  // below zero, which the routines' loops take as no wait.
  const float leftover = clipLength - (poseAt > 0.0f ? poseAt * clipLength : DEFAULT_POSE_POINT);
  if (isShowCastParticle) PlayChargeAttackParticle();

  // A battle that ends during the wind-up drops the ability, as a death does below: the routine is
  // never called.
  while (windUp > 0.0f) {
    windUp = TimerUpdate::Update(windUp, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }

  // Dead at the release: the ability is dropped and the flag waits for the reset.
  if (!self || self->IsDead(false)) co_return;
  ++castReleaseCount;
  PlayCastAbilityScaling();
  ShowAbilityName(castAbilityName, isSetParent, 1.0f);
  // Emptied before the callback, because the routine may lead to another Cast. That one stops
  // whatever _castRoutine holds, which would otherwise be this coroutine while it is still
  // running.
  _castRoutine = {};
  // The foe is taken from its handle only now, so the routine gets null for one that was destroyed
  // meanwhile. Each routine has to cope with that.
  if (callback) callback(opponent.Get(), leftover);
}

// Fires the record's start ability, at most once between two resets, and returns true only when a
// cast has begun. The flag is set before the routine is looked up, so an ability that does nothing
// at the start is spent as well and answers false. Setting it also ends IsBacklineAttacker.
bool AutoBattler::InitializeAbility(std::function<void()> /*onFinished*/) {
  if (!data || data->initializeAbility == Ability::None || isInitializeAbilityUsed) return false;
  isInitializeAbilityUsed = true;
  ++initializeAbilityCount;
  const Ability ability = data->initializeAbility;
  const std::string name = PrepareCast(ability);
  Callback routine = InitializeRoutine(ability);
  if (!routine) return false;
  AutoBattlerController::NoteCast(ability, "start");
  // Backstage winds up without the charge particle; the other start abilities show it.
  Cast(name, std::move(routine), ability != Ability::Backstage, false, std::nullopt, false);
  return true;
}

// Plays the whole cast with a wind-up of 0.5 and its own routine. PrepareCast is not called, so
// _abilityData keeps the row of the last real ability.
void AutoBattler::TestChargeAttack() {
  ++testChargeAttackCount;
  Cast(
      "Test!!", [this](WorkerSense* opponent, float attackDuration) { TestAbility(opponent, attackDuration); }, true,
      false, 0.5f, false);
}

// ---- the routines ----

void AutoBattler::RunRoutine(AbilityRoutine routine, WorkerSense* opponent, float attackDuration) {
  // The ending for routines that have already laid their effect: wait out the rest of the action,
  // then go back to the foe. The foe is passed as a handle, as it may be destroyed during the
  // wait.
  RunRoutine(routine, RoutineSequence(engine::Handle<WorkerSense>(opponent), attackDuration));
}

// Every ability has its own slot in _routines and its own call count. Two different abilities can
// therefore wait side by side, and IsRoutineRunning can answer for each of them.
void AutoBattler::RunRoutine(AbilityRoutine routine, engine::Routine sequence) {
  const int index = static_cast<int>(routine);
  ++_routineCalls[index];
  // A restart stops only this ability's previous run.
  StopRoutine(_routines[index]);
  _routines[index] = {};
  _routines[index] = StartRoutine(std::move(sequence));
}

// Ends a cast. A coroutine that returns before it gets here leaves isCasting as it was, unless it
// clears the flag itself. Mind the sense of the check below: true means that the foe was refused,
// and then, as with no foe at all, the caster searches for a new one.
void AutoBattler::ContinueOpponent(WorkerSense* opponent) {
  isCasting = false;
  WorkerSense* sense = caster.Get();
  if (!sense) return;
  // The check sends the caster back at a foe it accepts; a refused one means a new search.
  if (!opponent || sense->CheckAutoBattlerOpponent(opponent)) sense->FindOpponent();
}

// The skip flag is looked at before any waiting. It is set for a dying caster, which must not be
// sent after another foe.
engine::Routine AutoBattler::RoutineSequence(engine::Handle<WorkerSense> opponent, float attackDuration) {
  if (EndsAtSkip()) co_return;
  while (attackDuration > 0.0f) {
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  ContinueOpponent(opponent.Get());
}

// Fires three shots at the body of the one foe, with the angles -45, 0 and 45. Without a foe or a
// command nothing flies, but RunRoutine still follows. The other routines keep to the same rule,
// since a cast that stopped here would leave the fighter standing with isCasting set.
void AutoBattler::TriShot(WorkerSense* o, float d) {
  if (Base_Object* target = o ? o->Body() : nullptr)
    if (Object_Command* command = CasterCommand())
      for (float angle : {-45.0f, 0.0f, 45.0f})
        command->ForceLaunchAttack(false, target, angle, false, false, Ability::None);
  RunRoutine(AbilityRoutine::TriShot, o, d);
}

// Null when the caster, its body or the body's command is missing. The shot routines test for that
// and then fire nothing.
Object_Command* AutoBattler::CasterCommand() const {
  WorkerSense* sense = caster.Get();
  Base_Object* body = sense ? sense->Body() : nullptr;
  return body ? body->ObjectCommand() : nullptr;
}
// Names its ability to the launch, where TriShot and NormalSplitShot pass None, and gives no
// angle.
void AutoBattler::PierceShot(WorkerSense* o, float d) {
  if (Base_Object* target = o ? o->Body() : nullptr)
    if (Object_Command* command = CasterCommand())
      command->ForceLaunchAttack(false, target, std::nullopt, false, true, Ability::PierceShot);
  RunRoutine(AbilityRoutine::PierceShot, o, d);
}
// Chooses the mark at the release. A living, wounded foe with the fewest hit points comes first;
// with foes at 5 of 5, 12 of 40 and 20 of 25 it is the one at 12, because the unhurt one does not
// count. When nobody is wounded it is the farthest living foe, and when that search finds none
// either, or there is no battle, the foe of the cast.
void AutoBattler::Hunt(WorkerSense* o, float d) {
  WorkerSense* target = o;
  WorkerSense* sense = caster.Get();
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (sense && battle) {
    const auto& foes = sense->isAutoBattlerPlayer ? battle->OpponentUnits() : battle->PlayerUnits();
    WorkerSense* wounded = nullptr;
    float lowestHp = 9999999.0f;
    for (const auto& unit : foes) {
      WorkerSense* foe = unit.Get();
      if (!foe || foe->IsDead(false) || !(foe->GetHp() < foe->GetMaxHp()) || !(foe->GetHp() < lowestHp)) continue;
      wounded = foe;
      lowestHp = foe->GetHp();
    }
    WorkerSense* farthest = nullptr;
    float farthestDistance = -1.0f;
    if (!wounded) {
      const glm::vec3 from = sense->transform().Position();
      for (const auto& unit : foes) {
        WorkerSense* foe = unit.Get();
        if (!foe || foe->IsDead(false)) continue;
        // Foes that still count as backline attackers are passed over in this search, though not
        // in the one for a wounded foe.
        if (const WorkerSense::FighterLink* link = foe->AutoBattler(); link && link->IsBacklineAttacker()) continue;
        const float distance = glm::distance(from, foe->transform().Position());
        // The last of equal distances wins.
        if (distance >= farthestDistance) {
          farthest = foe;
          farthestDistance = distance;
        }
      }
    }
    if (wounded)
      target = wounded;
    else if (farthest)
      target = farthest;
  }
  RunRoutine(AbilityRoutine::Hunt, HuntSequence(engine::Handle<WorkerSense>(target), d));
}

void AutoBattler::PlayBackstab(glm::vec3 at) {
  if (BackstabParticlePooling* particles = BackstabParticlePooling::Instance.Get()) particles->Spawn(at, 2.0f);
}

// Waits, jumps next to the mark and waits out the action. When the mark has been destroyed during
// the delay the caster stays where it is, but still gets its hunt heal armed and then searches for
// a new foe.
engine::Routine AutoBattler::HuntSequence(engine::Handle<WorkerSense> target, float attackDuration) {
  for (float wait = BACKSTAP_CAST_DELAY; wait > 0.0f;) {
    wait = TimerUpdate::Update(wait, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  WorkerSense* sense = caster.Get();
  if (!sense) co_return;
  PlayBackstab(sense->transform().Position());
  if (target) {
    // Read after the delay, so the jump follows a mark that has moved. Without CalculateDistance
    // the caster lands exactly on the mark's spot instead of near it.
    const glm::vec3 spot = target->transform().Position();
    CalculateDistance* distance = CalculateDistance::Instance.Get();
    const glm::vec3 landing =
        distance ? distance->GetRandomPositionFromSpot(spot, BACKSTAP_POSITION_RANDOM_RANGE) : spot;
    sense->transform().SetPosition(landing);
    PlayBackstab(landing);
  }
  while (attackDuration > 0.0f) {
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  // Arms the heal that OnDealDamage gives for the next damage dealt. It is set only after the
  // action has played out, so damage dealt in between does not use it up.
  isHuntReady = true;
  ContinueOpponent(target.Get());
}
namespace {

// Lays an effect from its pool at the point for its owner; without the pool nothing is laid.
template <class Pool, class Effect, class Owner, class... Scale>
void LayEffect(glm::vec3 at, Owner* owner, Scale... scale) {
  // The owner and whatever follows it go to the effect's Setup unchanged: TauntFront gets the
  // caster's sense alone, HealRound its body and a range. A null owner lays nothing, which lets
  // callers pass caster.Get() without a test of their own.
  Pool* pool = Pool::Instance.Get();
  if (!pool || !owner) return;
  if (engine::GameObject* object = pool->SpawnAndReturnObject(at, 1.0f))
    if (auto* effect = object->GetComponent<Effect>()) effect->Setup(owner, scale...);
}

void PlayStateChangeSound(glm::vec3 at) {
  if (SFX_Controller* sounds = SFX_Controller::Instance.Get()) sounds->PlayStateChange(at);
}

}  // namespace

// The effect's class is written with its namespace because inside AutoBattler the plain name means
// this method. The same holds for the other effects that share a name with their routine.
void AutoBattler::TauntFront(WorkerSense* o, float d) {
  LayEffect<TauntFrontPooling, thornveil::TauntFront>(SlotAhead(SLOT_DISTANCE), caster.Get());
  RunRoutine(AbilityRoutine::TauntFront, o, d);
}
// The range comes from the ability's row, while the death shot passes the fighter's own attack
// range. False marks a shot of a living caster.
void AutoBattler::SplitShot(WorkerSense* o, float d) { NormalSplitShot(o, d, _abilityData.range, false); }
void AutoBattler::HealRound(WorkerSense* o, float d) {
  if (WorkerSense* sense = caster.Get()) {
    const glm::vec3 at = sense->transform().Position();
    // The row's fixedDamage is the amount healed here. The caster gets it directly, apart from
    // whatever the circle laid next does.
    AbilityEffect::Heal(*sense, _abilityData.fixedDamage);
    LayEffect<HealRoundHitPooling, thornveil::HealRound>(at, sense->Body(), _abilityData.range);
    PlayStateChangeSound(at);
  }
  RunRoutine(AbilityRoutine::HealRound, o, d);
}
// The rest of the action clip is not waited out: the sequence has its own times for hiding,
// travelling and showing.
void AutoBattler::BackStage(WorkerSense* o, float /*attackDuration*/) {
  RunRoutine(AbilityRoutine::BackStage, BackStageSequence(engine::Handle<WorkerSense>(o)));
}

// Hides the caster, moves it along its own column to the back row of the grid and shows it again.
// isHiding holds from the first step to the last, so that ReturnFromBackStage can undo a run which
// is cut off in between.
engine::Routine AutoBattler::BackStageSequence(engine::Handle<WorkerSense> opponent) {
  WorkerSense* sense = caster.Get();
  if (!sense) co_return;
  engine::Handle<WorkerSense> self(sense);
  isHiding = true;
  const glm::vec3 start = sense->transform().Position();
  const bool isPlayerSide = sense->isAutoBattlerPlayer;
  // The column is x cut towards zero, so 2.7 asks for column 2 and -2.7 for -2. Only z comes from
  // the grid; the caster keeps its exact x.
  const float z = static_cast<float>(
      AutoBattlerBackStageGridHolder::GetZ(static_cast<int>(std::trunc(start.x)), isPlayerSide, false));
  const glm::vec3 end(start.x, 0.0f, z);
  // A run that was stopped by a restart may have left its trail out. It goes back first, because
  // the handle below can remember only one.
  ReturnBackStageTrail();
  if (BackStagePooling* trails = BackStagePooling::Instance.Get())
    if (engine::GameObject* object = trails->SpawnAndReturnObject(start, 1.0f)) {
      // Hung on the caster, so the trail moves along with it.
      object->SetParent(&sense->gameObject(), true);
      _backStageTrail = engine::Handle<engine::GameObject>(object);
    }
  PlayBackstab(start);
  PlayHideScaling(BACKSTAGE_HIDE_TIMER);
  for (float wait = BACKSTAGE_HIDE_TIMER; wait > 0.0f;) {
    wait = TimerUpdate::Update(wait, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded() || !self) co_return;
  }
  // Only after the wait, so that the shrinking is seen before the sprite is gone.
  ShowBackStageSprite(false);

  const glm::vec3 from = self->transform().Position();
  const float speed = _abilityData.projectileSpeed;
  // A distance of 6 at speed 12 takes 0.5. Speed 0 gives infinity, or no number at all when the
  // distance is 0 too, and isfinite turns both away.
  const float total = glm::distance(from, end) / speed;
  // A travel without a usable speed or length arrives at once rather than hiding for good.
  if (std::isfinite(total) && total > 0.0f) {
    for (float timer = 0.0f; timer < total;) {
      timer = TimerUpdate::UpdateIncrease(timer, 1.0f);
      // The place depends on the share of time passed, so uneven frames do not change the length
      // of the trip. The last step may overshoot: at 0.52 of 0.5 the share is held at 1.
      self->transform().SetPosition(glm::mix(from, end, std::clamp(timer / total, 0.0f, 1.0f)));
      co_await engine::WaitFrame{};
      if (IsGameEnded() || !self) co_return;
    }
  }
  // Set outright, so the skipped trip and the finished one both end on the exact spot.
  self->transform().SetPosition(end);

  Base_Object* body = self->Body();
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlayIdle(true);
  ShowBackStageSprite(true);
  ReturnBackStageTrail();
  PlayBackstab(end);
  // The growing takes the hide time, while the loop below waits for the show time. Change one and
  // the other does not follow.
  PlayShowScaling(BACKSTAGE_HIDE_TIMER);
  for (float wait = BACKSTAGE_SHOW_TIMER; wait > 0.0f;) {
    wait = TimerUpdate::Update(wait, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded() || !self) co_return;
  }
  // Cleared before ContinueOpponent, so whatever that sets off finds a fighter that no longer
  // hides.
  isHiding = false;
  ContinueOpponent(opponent.Get());
}

// Gives the trail back and forgets it. A second call, or one without a trail, does nothing, so
// every path can call it without asking.
void AutoBattler::ReturnBackStageTrail() {
  BackStagePooling* trails = BackStagePooling::Instance.Get();
  if (trails && _backStageTrail) trails->Return(_backStageTrail.Get());
  _backStageTrail.Reset();
}

// Cuts a hiding short. The run is stopped first, as its next step could hide the sprite again or
// move the fighter on. The fighter appears where the trip had brought it and is not carried to the
// end; one that is not hiding is left alone.
void AutoBattler::ReturnFromBackStage() {
  if (!isHiding) return;
  // A round's end must see the hider as the living, visible fighter it is.
  StopRoutine(_routines[static_cast<int>(AbilityRoutine::BackStage)]);
  _routines[static_cast<int>(AbilityRoutine::BackStage)] = {};
  isHiding = false;
  ShowBackStageSprite(true);
  ReturnBackStageTrail();
}

// Scales the sprite's own transform to zero, which leaves the unit's transform, the one being
// moved, untouched. Showing sets the scale to 1 whatever it was before. An opponent also wears an
// overlay, which has to vanish with the sprite or it would give the hidden fighter away.
void AutoBattler::ShowBackStageSprite(bool isShow) {
  WorkerSense* sense = caster.Get();
  if (!sense) return;
  if (Worker* worker = sense->TheWorker(); worker && worker->spriteRenderer)
    worker->spriteRenderer->transform().SetLocalScale(glm::vec3(isShow ? 1.0f : 0.0f));
  if (!sense->isAutoBattlerPlayer)
    if (SpriteOverlay* marker = sense->enemySpriteOverlay.Get()) marker->Show(isShow);
}
// Carrot and egg share one launch, and the argument picks only the look. The speed comes from the
// prepared row, so an egg flies at the speed of the egg's row.
void AutoBattler::ThrowCarrot(WorkerSense* o, float d) {
  LaunchThrownItem(Ability::Carrot);
  RunRoutine(AbilityRoutine::ThrowCarrot, o, d);
}
void AutoBattler::ThrowEgg(WorkerSense* o, float d) {
  LaunchThrownItem(Ability::Egg);
  RunRoutine(AbilityRoutine::ThrowEgg, o, d);
}

// The end of the caster's column for a shot down the field: the same grid question as in
// BackStageSequence, but with the last argument true. Without a caster it answers the origin, so
// callers test the caster before they use it.
glm::vec3 AutoBattler::FarEnd() const {
  const WorkerSense* sense = caster.Get();
  if (!sense) return glm::vec3(0.0f);
  const glm::vec3 at = sense->transform().Position();
  const float z = static_cast<float>(
      AutoBattlerBackStageGridHolder::GetZ(static_cast<int>(std::trunc(at.x)), sense->isAutoBattlerPlayer, true));
  return {at.x, 0.0f, z};
}

void AutoBattler::LaunchThrownItem(Ability skin) {
  WorkerSense* sense = caster.Get();
  ThrowCarrotPooling* pool = ThrowCarrotPooling::Instance.Get();
  if (!sense || !pool) return;
  const glm::vec3 at = sense->transform().Position();
  engine::GameObject* object = pool->SpawnAndReturnObject(at, 1.0f);
  auto* item = object ? object->GetComponent<thornveil::ThrowCarrot>() : nullptr;
  if (!item) return;
  // Without a battle or a row for the look, the item flies in the one it already has.
  if (const AutoBattlerController* battle = AutoBattlerController::Instance.Get())
    if (const AbilitySkinData::Data* look = battle->_abilitySkinData.GetData(skin)) item->ApplySkin(*look);
  // Straight down the column whatever the foe: no foe is needed.
  item->Fire(sense->Body(), at, FarEnd(), _abilityData.projectileSpeed, false, false);
}

// Compares plain hit points, not the share of the maximum: a unit at 20 of 20 is chosen over one
// at 30 of 100. The caster is not left out and may be the answer. Null when the side has nobody
// alive or there is no battle.
WorkerSense* AutoBattler::LowestHpAlly() const {
  const WorkerSense* sense = caster.Get();
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!sense || !battle) return nullptr;
  WorkerSense* lowest = nullptr;
  float lowestHp = 9999999.0f;
  for (const engine::Handle<WorkerSense>& handle :
       sense->isAutoBattlerPlayer ? battle->playerUnits : battle->opponentUnits) {
    WorkerSense* unit = handle.Get();
    // Only a strictly lower count replaces: of equal ones the earlier stays.
    if (!unit || unit->IsDead(false) || !(unit->GetHp() < lowestHp)) continue;
    lowest = unit;
    lowestHp = unit->GetHp();
  }
  return lowest;
}

// Throws the bomb at the spot where the weakest unit of the side stands at the release. Only the
// position is handed over, not the unit. Setup gives the bomb its owner and start before Fire
// sends it off.
void AutoBattler::ThrowHealSplash(WorkerSense* o, float d) {
  WorkerSense* sense = caster.Get();
  HealBombPooling* pool = HealBombPooling::Instance.Get();
  // Nobody of the side alive: nothing is thrown.
  if (WorkerSense* target = sense && pool ? LowestHpAlly() : nullptr) {
    const glm::vec3 at = sense->transform().Position();
    engine::GameObject* object = pool->SpawnAndReturnObject(at, 1.0f);
    if (auto* bomb = object ? object->GetComponent<HealBomb>() : nullptr) {
      bomb->Setup(sense->Body(), at, true);
      bomb->Fire(at, target->transform().Position(), _abilityData.projectileSpeed, false, false, nullptr, 0.1f, nullptr,
                 false, false);
    }
  }
  RunRoutine(AbilityRoutine::ThrowHealSplash, o, d);
}

// Heals the caster, then sends a beam to where the weakest unit of the side stands. With the
// caster at 10, an ally at 14 and a heal of 6, the caster rises to 16 and the beam goes to the
// ally. The caster's own heal needs neither a target nor the pool.
void AutoBattler::HealBeam(WorkerSense* o, float d) {
  if (WorkerSense* sense = caster.Get()) {
    sense->Heal(_abilityData.fixedDamage, 0.0f, false);
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    if (const Game_Database* database = holder ? holder->GameDatabase.get() : nullptr)
      sense->ActionSpriteOverlay(Presentation_Database::ToVec(database->healSkinColor), HEAL_ROUND_HEAL_FADE_TIMER);
    // Chosen after the caster's own heal, so a caster that is still the weakest aims at itself.
    WorkerSense* target = LowestHpAlly();
    HealBeamPooling* pool = HealBeamPooling::Instance.Get();
    const glm::vec3 from = sense->transform().Position();
    if (engine::GameObject* beam = target && pool ? pool->SpawnAndReturnObject(from, 1.0f) : nullptr)
      if (auto* effect = beam->GetComponent<thornveil::HealBeam>())
        effect->Fire(sense->Body(), from, target->transform().Position(), _abilityData.projectileSpeed);
  }
  RunRoutine(AbilityRoutine::HealBeam, o, d);
}
void AutoBattler::SummonPet(WorkerSense* o, float d) {
  Summon(AutoBattlerData::Character::SmallChicken, 1, SLOT_DISTANCE);
  RunRoutine(AbilityRoutine::SummonPet, o, d);
}

// A point in the caster's column, ahead in the direction its side faces. From z 4 a distance of 1
// gives 5 for the player's side and 3 for the opponent's; a negative distance points behind. The
// height is always 0, and without a caster the answer is the origin.
glm::vec3 AutoBattler::SlotAhead(float slots) const {
  const WorkerSense* sense = caster.Get();
  if (!sense) return glm::vec3(0.0f);
  const glm::vec3 at = sense->transform().Position();
  // The player's side faces +z.
  return {at.x, 0.0f, at.z + (sense->isAutoBattlerPlayer ? slots : -slots)};
}

// The grid is searched anew for each unit, after the spawn call of the one before, so the second
// does not simply reuse the first one's answer. The particle plays once at the point itself,
// whatever the count and even when no battle is there to spawn into.
void AutoBattler::Summon(AutoBattlerData::Character character, int count, float ahead) {
  WorkerSense* sense = caster.Get();
  if (!sense) return;
  const glm::vec3 point = SlotAhead(ahead);
  if (AutoBattlerController* battle = AutoBattlerController::Instance.Get())
    for (int i = 0; i < count; ++i)
      battle->SpawnUnit(sense->isAutoBattlerPlayer, battle->GetAnyGridFromPosition(point, true, nullptr, 0.0f, true),
                        character, std::nullopt, true);
  if (State_Change_Particle_Pooling* particles = State_Change_Particle_Pooling::Instance.Get())
    particles->Spawn(point, 1.0f);
}
// The rest of the clip is not used: the length of the run decides when the cast is over.
void AutoBattler::ChargeForward(WorkerSense* o, float /*attackDuration*/) {
  RunRoutine(AbilityRoutine::ChargeForward, ChargeForwardSequence(engine::Handle<WorkerSense>(o)));
}

// Runs the caster straight along its column until the charge it carries is triggered or the time
// is up. A contact may set isTriggered from the charge's side, and arriving sets it from here, so
// the charge is marked as triggered either way before the caster goes back to its foe.
engine::Routine AutoBattler::ChargeForwardSequence(engine::Handle<WorkerSense> opponent) {
  WorkerSense* sense = caster.Get();
  if (!sense) co_return;
  engine::Handle<WorkerSense> self(sense);
  const glm::vec3 start = sense->transform().Position();
  const float farZ = static_cast<float>(sense->isAutoBattlerPlayer ? AutoBattlerBackStageGridHolder::PLAYER_SIDE_Z
                                                                   : AutoBattlerBackStageGridHolder::OPPONENT_SIDE_Z);
  const glm::vec3 end(start.x, 0.0f, farZ);
  const float total = glm::distance(start, end) / _abilityData.projectileSpeed;
  // Without its charge the fighter stays where it stands.
  if (BoarChargePooling* pool = BoarChargePooling::Instance.Get()) {
    engine::GameObject* object = pool->SpawnAndReturnObject(start, 1.0f);
    // Held as a handle because the pooled object may be gone before the run is over. The run then
    // simply goes on to its end point.
    engine::Handle<BoarCharge> charge(object ? object->GetComponent<BoarCharge>() : nullptr);
    if (object) object->SetParent(&sense->gameObject(), true);
    if (charge) charge->Setup(sense->Body());
    if (std::isfinite(total) && total > 0.0f) {
      for (float timer = 0.0f;;) {
        timer = TimerUpdate::UpdateIncrease(timer, 1.0f);
        self->transform().SetPosition(glm::mix(start, end, std::clamp(timer / total, 0.0f, 1.0f)));
        co_await engine::WaitFrame{};
        if (IsGameEnded() || !self) co_return;
        // Looked at after the wait, so a trigger during the frame stops the caster before its next
        // step.
        if (charge && charge->isTriggered) break;
        if (timer >= total) {
          if (charge) charge->isTriggered = true;
          break;
        }
      }
    } else {
      // A travel without a usable speed or length arrives at once rather than casting for good.
      self->transform().SetPosition(end);
      if (charge) charge->isTriggered = true;
    }
  }
  ContinueOpponent(opponent.Get());
}
void AutoBattler::Escape(WorkerSense* o, float d) {
  RunRoutine(AbilityRoutine::Escape, EscapeSequence(engine::Handle<WorkerSense>(o), d));
}

// Waits like a hunt, then jumps to a grid found from a random place on either side. When the foe
// is gone by then, or no grid is found, the caster stays put and only the first particle shows.
engine::Routine AutoBattler::EscapeSequence(engine::Handle<WorkerSense> opponent, float attackDuration) {
  for (float wait = BACKSTAP_CAST_DELAY; wait > 0.0f;) {
    wait = TimerUpdate::Update(wait, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  WorkerSense* sense = caster.Get();
  if (!sense) co_return;
  PlayBackstab(sense->transform().Position());
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (opponent && battle) {
    const glm::vec3 start = sense->transform().Position();
    // The random grid is just where the search starts. The landing is what GetAnyGridFromPosition
    // answers for it, given the caster's own place and SLOT_DISTANCE, and it may be nothing.
    const engine::GameObject* pick = battle->GetRandomGrid(AutoBattlerController::RandomGridSide::Both);
    const engine::GameObject* landing =
        pick ? battle->GetAnyGridFromPosition(pick->transform().Position(), false, &start, SLOT_DISTANCE, false)
             : nullptr;
    if (landing) {
      sense->transform().SetPosition(landing->transform().Position());
      PlayBackstab(landing->transform().Position());
    }
  }
  // Tested after the jump, unlike in RoutineSequence, so the caster moves in either case and only
  // the wait and the return to a foe are left out.
  if (isSkipContinueOpponent) {
    isCasting = false;
    co_return;
  }
  while (attackDuration > 0.0f) {
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  ContinueOpponent(opponent.Get());
}
// The spawner has to be told its side on every use, as the pooled object may have served the other
// side before.
void AutoBattler::Rocks(WorkerSense* o, float d) {
  if (RocksPooling* pool = RocksPooling::Instance.Get(); pool && caster)
    if (engine::GameObject* object = pool->SpawnAndReturnObject(SlotAhead(SLOT_DISTANCE), 1.0f))
      if (auto* spawner = object->GetComponent<AutoBattlerSpawner>())
        spawner->isPlayerSide = caster->isAutoBattlerPlayer;
  RunRoutine(AbilityRoutine::Rocks, o, d);
}
void AutoBattler::SideBuff(WorkerSense* o, float d) {
  if (WorkerSense* sense = caster.Get())
    LayEffect<SideBuffPooling, thornveil::SideBuff>(sense->transform().Position(), sense);
  RunRoutine(AbilityRoutine::SideBuff, o, d);
}
void AutoBattler::RockOnKiller(WorkerSense* o, float d) {
  // The dying fighter's rock falls on its killer, or where it stood when nobody struck it.
  if (WorkerSense* sense = caster.Get()) DropRock((o ? o : sense)->transform().Position(), Ability::RockOnKiller);
  RunRoutine(AbilityRoutine::RockOnKiller, o, d);
}

// The ability is passed along because the same pooled rock serves both RockOnKiller and DropRocks.
// The caster is the rock's owner in either case.
void AutoBattler::DropRock(glm::vec3 at, Ability ability) {
  RockOnKillerPooling* pool = RockOnKillerPooling::Instance.Get();
  WorkerSense* sense = caster.Get();
  if (!pool || !sense) return;
  if (engine::GameObject* object = pool->SpawnAndReturnObject(at, 1.0f))
    if (auto* rock = object->GetComponent<thornveil::RockOnKiller>()) rock->Setup(sense, ability);
}
void AutoBattler::ShrinkFront(WorkerSense* o, float d) {
  LayEffect<ShrinkFrontPooling, thornveil::ShrinkFront>(SlotAhead(SLOT_DISTANCE), caster.Get());
  RunRoutine(AbilityRoutine::ShrinkFront, o, d);
}
// Laid round the caster, not round the foe that was killed, and scaled by the range of the
// prepared row.
void AutoBattler::ShrinkRound(WorkerSense* o, float d) {
  if (WorkerSense* sense = caster.Get()) {
    const glm::vec3 at = sense->transform().Position();
    LayEffect<ShrinkRoundHitPooling, thornveil::ShrinkRound>(at, sense->Body(), _abilityData.range);
    PlayStateChangeSound(at);
  }
  RunRoutine(AbilityRoutine::ShrinkRound, o, d);
}
// Looks its row up by name instead of using _abilityData, so the speed is the beam's own whichever
// ability was prepared last. Without a foe there is no beam; without a row the speed is 0.
void AutoBattler::ShrinkBeam(WorkerSense* o, float d) {
  WorkerSense* sense = caster.Get();
  const AbilityData* abilities = Abilities();
  const AbilityData::Data* row = abilities ? abilities->GetAbilityData(Ability::ShrinkBeam) : nullptr;
  ShrinkBeamPooling* pool = ShrinkBeamPooling::Instance.Get();
  if (sense && o && pool) {
    const glm::vec3 from = sense->transform().Position();
    if (engine::GameObject* beam = pool->SpawnAndReturnObject(from, 1.0f))
      if (auto* effect = beam->GetComponent<thornveil::ShrinkBeam>())
        effect->Fire(sense->Body(), from, o->transform().Position(), row ? row->projectileSpeed : 0.0f);
  }
  RunRoutine(AbilityRoutine::ShrinkBeam, o, d);
}
void AutoBattler::DropRocks(WorkerSense* o, float d) {
  // The row one slot ahead: straight ahead, then its left and right cells.
  const glm::vec3 ahead = SlotAhead(SLOT_DISTANCE);
  // The three share the z one slot ahead. With a slot of 2 and the caster at x 5 they fall at x 5,
  // 3 and 7.
  if (caster)
    for (float side : {0.0f, -SLOT_DISTANCE, SLOT_DISTANCE})
      DropRock({ahead.x + side, 0.0f, ahead.z}, Ability::DropRocks);
  RunRoutine(AbilityRoutine::DropRocks, o, d);
}
void AutoBattler::Zombify(WorkerSense* o, float d) {
  // The zombie rises at the foe, or a slot behind the caster when it has none.
  if (ZombifyPooling* pool = ZombifyPooling::Instance.Get(); pool && caster)
    if (engine::GameObject* object =
            pool->SpawnAndReturnObject(o ? o->transform().Position() : SlotAhead(-SLOT_DISTANCE), 1.0f))
      if (auto* mark = object->GetComponent<thornveil::Zombify>()) mark->DelaySpawn(caster.Get());
  RunRoutine(AbilityRoutine::Zombify, o, d);
}
// The same steps as ThrowHealSplash, but aimed at where the foe of the cast stands at the release.
void AutoBattler::ThrowFireBomb(WorkerSense* o, float d) {
  WorkerSense* sense = caster.Get();
  FireBombPooling* pool = FireBombPooling::Instance.Get();
  // Without a foe nothing is thrown; the cast still plays out.
  if (sense && pool && o) {
    const glm::vec3 at = sense->transform().Position();
    engine::GameObject* object = pool->SpawnAndReturnObject(at, 1.0f);
    if (auto* bomb = object ? object->GetComponent<thornveil::FireBomb>() : nullptr) {
      bomb->Setup(sense->Body(), at, true);
      bomb->Fire(at, o->transform().Position(), _abilityData.projectileSpeed, false, false, nullptr, 1.0f, nullptr,
                 false, false);
    }
  }
  RunRoutine(AbilityRoutine::ThrowFireBomb, o, d);
}
// Two units, placed behind the caster by the negative distance, where SummonPet sets a single one
// ahead.
void AutoBattler::CallMediumChicken(WorkerSense* o, float d) {
  Summon(AutoBattlerData::Character::MediumChicken, 2, -SLOT_DISTANCE);
  RunRoutine(AbilityRoutine::CallMediumChicken, o, d);
}
// Runs from the death hook, so the place and the body are taken from the dying caster right away.
void AutoBattler::ShieldRound(WorkerSense* o, float d) {
  if (WorkerSense* sense = caster.Get())
    LayEffect<ShieldRoundPooling, thornveil::ShieldRound>(sense->transform().Position(), sense->Body(),
                                                          _abilityData.range);
  RunRoutine(AbilityRoutine::ShieldRound, o, d);
}
// Takes its speed from the row looked up by name, as ShrinkBeam does, but still fires when there
// is no foe.
void AutoBattler::FreezeLine(WorkerSense* o, float d) {
  WorkerSense* sense = caster.Get();
  const AbilityData* abilities = Abilities();
  const AbilityData::Data* row = abilities ? abilities->GetAbilityData(Ability::FreezeLineFF) : nullptr;
  FreezeLinePooling* pool = FreezeLinePooling::Instance.Get();
  if (sense && pool) {
    const glm::vec3 from = sense->transform().Position();
    // Without a foe the line runs down the caster's own column to the far end of the field.
    const glm::vec3 to = o ? o->transform().Position() : FarEnd();
    if (engine::GameObject* line = pool->SpawnAndReturnObject(from, 1.0f))
      if (auto* effect = line->GetComponent<thornveil::FreezeLine>())
        effect->Fire(sense->Body(), from, to, row ? row->projectileSpeed : 0.0f);
  }
  RunRoutine(AbilityRoutine::FreezeLine, o, d);
}

// ---- the buffs ----

bool AutoBattler::EndsAtSkip() {
  // A true answer tells the calling coroutine to stop. isCasting is cleared here because
  // ContinueOpponent, which would do it otherwise, is not going to run.
  if (!isSkipContinueOpponent) return false;
  isCasting = false;
  return true;
}

// The units of one side that the caster may act on and that stand closer to the centre than the
// range; at a range of 3 a unit exactly 3 away is out. The caster is left out by
// SelfTarget::NotAble. The result holds plain pointers, so use it at once and do not keep it
// across a wait.
std::vector<WorkerSense*> AutoBattler::SideWithin(bool isAllies, glm::vec3 centre, float range) const {
  std::vector<WorkerSense*> found;
  const WorkerSense* sense = caster.Get();
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!sense || !battle) return found;
  // Allies of a player's fighter and foes of an opponent's are both found in the player's list;
  // the other two cases read the opponent's.
  const bool isPlayerList = sense->isAutoBattlerPlayer == isAllies;
  const auto& units = isPlayerList ? battle->playerUnits : battle->opponentUnits;
  const auto team = isAllies ? WorkerSense::TeamTargeting::SameTeam : WorkerSense::TeamTargeting::NotSameTeam;
  for (const engine::Handle<WorkerSense>& handle : units) {
    WorkerSense* unit = handle.Get();
    if (!unit || !(glm::distance(centre, unit->transform().Position()) < range)) continue;
    if (!sense->IsAutoBattlerTargetCompatable(WorkerSense::BypassDecorationCheck::NotBypass, unit, team,
                                              WorkerSense::SkipTerrainCheck::NotSkip, false,
                                              WorkerSense::SelfTarget::NotAble))
      continue;
    found.push_back(unit);
  }
  return found;
}

void AutoBattler::ReflectShield(WorkerSense* opponent, float attackDuration) {
  RunRoutine(AbilityRoutine::ReflectShield,
             ReflectShieldSequence(engine::Handle<WorkerSense>(opponent), attackDuration));
}

// Holds the caster still in its pose while the shield lasts, then lets it play idle for the rest
// of the action before it fights on.
engine::Routine AutoBattler::ReflectShieldSequence(engine::Handle<WorkerSense> opponent, float attackDuration) {
  WorkerSense* sense = caster.Get();
  Base_Object* body = sense ? sense->Body() : nullptr;
  // However the run ends (its hold, a restart, the round's end) the frozen pose moves again, so
  // the next round does not start stiff.
  struct Thaw {
    // A handle, because the guard also runs when the coroutine is thrown away, and the animation
    // may be gone by then.
    engine::Handle<Object_Animation> animation;
    ~Thaw() {
      if (animation) animation->RefreshSpeed(false, 1.0f, false);
    }
  } thaw{engine::Handle<Object_Animation>(body ? body->ObjectAnimation() : nullptr)};
  if (thaw.animation && thaw.animation->animator) thaw.animation->animator->speed = 0.0f;
  // One number feeds both the buff and the wait, so the pose is held for as long as the shield is
  // meant to last.
  float hold = _abilityData.duration;
  if (body) {
    if (Object_Buff* buffs = body->ObjectBuff())
      buffs->AddReflectShieldBuff(Object_Buff::BuffType::ReflectShield, _abilityData.value, hold, false);
    body->SetEnabled(true);
  }
  if (sense) AbilityEffect::ShowBuff(*sense);
  while (hold > 0.0f) {
    hold = TimerUpdate::Update(hold, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  // Done here too, ahead of the guard, because the idle has to move during the wait that follows.
  if (thaw.animation) {
    thaw.animation->RefreshSpeed(false, 1.0f, false);
    thaw.animation->PlayIdle(false);
  }
  if (EndsAtSkip()) co_return;
  while (attackDuration > 0.0f) {
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    co_await engine::WaitFrame{};
    if (IsGameEnded()) co_return;
  }
  ContinueOpponent(opponent.Get());
}

// Heals the caster and turns the foes in range on it: each has its action cut short, fades from
// black and is then given the caster to check as its opponent.
void AutoBattler::Taunt(WorkerSense* opponent, float attackDuration) {
  if (WorkerSense* sense = caster.Get()) {
    // Fifty times the maximum, clamped by the heal: always back to full.
    sense->Heal(0.0f, 50.0f, false);
    for (WorkerSense* foe : SideWithin(false, sense->transform().Position(), _abilityData.range)) {
      Base_Object* body = foe->Body();
      if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->ForceStopActSmart();
      AbilityEffect::FadeFromBlack(*foe, 1.0f);
      foe->CheckAutoBattlerOpponent(sense);
    }
  }
  RunRoutine(AbilityRoutine::Taunt, opponent, attackDuration);
}

// Pushes and hurts the foes round the target. They are gathered first and struck afterwards,
// because a strike may remove units. The damage follows GetDamage: a base of 10 with an additional
// 5 gives 15, and with no addition but a fixed 8 it gives 8. Without the table the damage is 0 and
// the push remains.
void AutoBattler::AreaStunPushback(WorkerSense* opponent, float attackDuration) {
  WorkerSense* sense = caster.Get();
  const AbilityData* abilities = Abilities();
  if (sense) {
    const glm::vec3 from = sense->transform().Position();
    // Two different points: the search is centred on the foe, or on the caster when there is none,
    // while the push below leads away from the caster.
    const glm::vec3 centre = opponent ? opponent->transform().Position() : from;
    // The damage always comes from the plain bash's row; the strong one brings range and push.
    const float damage = abilities ? abilities->GetDamage(sense->GetDamage(), Ability::BowlingBash) : 0.0f;
    std::vector<engine::Handle<WorkerSense>> struck;
    for (engine::Collider* hit : engine::Physics::OverlapSphere(centre, _abilityData.range,
                                                                engine::LayerMask(SettingConst::LAYERMASK_DETECT))) {
      Worker* worker = hit->gameObject().GetComponent<Worker>();
      WorkerSense* unit = worker ? worker->GetWorkerSense() : nullptr;
      if (!sense->IsAutoBattlerTargetCompatable(
              WorkerSense::BypassDecorationCheck::NotBypass, unit, WorkerSense::TeamTargeting::NotSameTeam,
              WorkerSense::SkipTerrainCheck::NotSkip, false, WorkerSense::SelfTarget::NotAble))
        continue;
      // A unit may show the query more than one collider; it is struck once.
      if (std::find(struck.begin(), struck.end(), engine::Handle<WorkerSense>(unit)) != struck.end()) continue;
      struck.emplace_back(unit);
    }
    for (const engine::Handle<WorkerSense>& handle : struck) {
      WorkerSense* unit = handle.Get();
      if (!unit) continue;
      // Pushed before it is hurt, as the damage may kill the unit.
      KnockBack::Strike(*unit, Object_Buff::BuffType::BowlingBash, KnockBack::Away(from, unit->transform().Position()),
                        _abilityData.value, _abilityData.duration);
      unit->TakeDamage(damage, sense, false, false);
    }
  }
  RunRoutine(AbilityRoutine::AreaStunPushback, opponent, attackDuration);
}

// Speeds up the allies in range, but not the caster, which SideWithin leaves out. The buff type is
// the one AddMadnessStack counts, so this fills the stacks of an ally with Madness as well.
void AutoBattler::AttackSpeedBuff(WorkerSense* opponent, float attackDuration) {
  if (WorkerSense* sense = caster.Get()) {
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    const Game_Database* database = holder ? holder->GameDatabase.get() : nullptr;
    // White when there is no database, so the tint still plays.
    const glm::vec4 colour = database ? Presentation_Database::ToVec(database->buffCasterBuffColor) : glm::vec4(1.0f);
    for (WorkerSense* ally : SideWithin(true, sense->transform().Position(), _abilityData.range)) {
      Base_Object* body = ally->Body();
      if (Object_Buff* buffs = body ? body->ObjectBuff() : nullptr)
        buffs->AddAttackSpeedBuff(Object_Buff::BuffType::BuffCasterSpeed, _abilityData.value, _abilityData.duration,
                                  false, true, false);
      Worker* worker = ally->TheWorker();
      if (Worker_Hurt* hurt = worker ? worker->WorkerHurt() : nullptr)
        if (Red_Sprite* tint = hurt->RedSprite()) tint->PlayFadeColor(colour, 1.0f, std::nullopt, false);
    }
  }
  RunRoutine(AbilityRoutine::AttackSpeedBuff, opponent, attackDuration);
}

// Raises the caster's defence for the row's duration. The buff runs by itself: the routine waits
// only for the rest of the action, and the fighter attacks on under it.
void AutoBattler::Block(WorkerSense* opponent, float attackDuration) {
  if (WorkerSense* sense = caster.Get()) {
    if (Base_Object* body = sense->Body()) {
      if (Object_Buff* buffs = body->ObjectBuff())
        buffs->AddDefenseBuff(Object_Buff::BuffType::Defense, _abilityData.value, _abilityData.duration, false);
      body->SetEnabled(true);
    }
    AbilityEffect::ShowBuff(*sense);
  }
  RunRoutine(AbilityRoutine::Block, opponent, attackDuration);
}

void AutoBattler::DoubleHit(WorkerSense* opponent, float /*attackDuration*/) {
  RunRoutine(AbilityRoutine::DoubleHit, DoubleHitSequence(engine::Handle<WorkerSense>(opponent)));
}

// Speeds up the caster's attacks by the Hit row and sends it back to its foe after a single frame.
// The rest of the action is not waited out, so little of the buff's time is lost.
engine::Routine AutoBattler::DoubleHitSequence(engine::Handle<WorkerSense> opponent) {
  WorkerSense* sense = caster.Get();
  const AbilityData* abilities = Abilities();
  if (sense && abilities) {
    if (Base_Object* body = sense->Body()) {
      if (Object_Buff* buffs = body->ObjectBuff())
        buffs->AddAttackSpeedBuff(Object_Buff::BuffType::DoubleHit, abilities->GetValue(Ability::Hit),
                                  abilities->GetDuration(Ability::Hit), false, true, false);
      body->SetEnabled(true);
    }
    AbilityEffect::ShowBuff(*sense, false);
  }
  co_await engine::WaitFrame{};
  ContinueOpponent(opponent.Get());
}

// The form for the hit hook: one stack in the middle of the attack cycle. No cast was begun, so
// isCasting and the foe are left alone.
void AutoBattler::Madness() {
  ++_routineCalls[static_cast<int>(AbilityRoutine::Madness)];
  AddMadnessStack();
}

// Adds one attack-speed stack while fewer than ASPD_PLUS_STACK_BUFF are there. Were the limit 5, a
// call that finds 4 would add the fifth, and the next call would add nothing and show the glow
// instead. That glow comes once until ResetAbility clears isAspdPlusShow.
void AutoBattler::AddMadnessStack() {
  WorkerSense* sense = caster.Get();
  Base_Object* body = sense ? sense->Body() : nullptr;
  Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
  if (!buffs) return;
  // Stacks from any source count, an ally's Frenzy included.
  if (static_cast<float>(buffs->GetBuffCount(Object_Buff::BuffType::BuffCasterSpeed)) < ASPD_PLUS_STACK_BUFF) {
    buffs->AddAttackSpeedBuff(Object_Buff::BuffType::BuffCasterSpeed, _abilityData.value, _abilityData.duration, false,
                              true, false);
    return;
  }
  if (isAspdPlusShow) return;
  isAspdPlusShow = true;
  AbilityEffect::ShowBuff(*sense);
}

// The form for a charge. It needs no coroutine, yet counts the call and empties its slot as
// RunRoutine does, and it must end the cast itself with ContinueOpponent.
void AutoBattler::Madness(WorkerSense* opponent, float /*attackDuration*/) {
  const int index = static_cast<int>(AbilityRoutine::Madness);
  ++_routineCalls[index];
  StopRoutine(_routines[index]);
  _routines[index] = {};
  AddMadnessStack();
  if (WorkerSense* sense = caster.Get()) AbilityEffect::ShowBuff(*sense);
  ContinueOpponent(opponent);
}

void AutoBattler::TestAbility(WorkerSense* opponent, float attackDuration) {
  RunRoutine(AbilityRoutine::TestAbility, TestAbilitySequence(attackDuration));
  (void)opponent;
}

// Ends by clearing isCasting and playing idle. No foe is sought afterwards, unlike at the end of a
// real ability.
engine::Routine AutoBattler::TestAbilitySequence(float attackDuration) {
  if (AnyBuffParticlePooling* particles = AnyBuffParticlePooling::Instance.Get())
    particles->Spawn(gameObject().transform().Position(), 1.0f);
  while (attackDuration > 0.0f) {
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    co_await engine::WaitFrame{};
  }
  isCasting = false;
  WorkerSense* sense = caster.Get();
  Base_Object* body = sense ? sense->Body() : nullptr;
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlayIdle(true);
}

// One shot at the main foe, then one at each other fitting foe in range. splitShotAmount counts
// them all: 3 allows the main shot and two more, 1 the main shot alone, and 0 or less sets no
// limit. Without a main foe the others are still held to one fewer than the amount.
void AutoBattler::NormalSplitShot(WorkerSense* opponent, float attackDuration, float range, bool isDeadShot) {
  lastSplitShot = {engine::Handle<WorkerSense>(opponent), attackDuration, range, isDeadShot, splitShotAmount};
  ++splitShotCount;
  WorkerSense* sense = caster.Get();
  Object_Command* command = CasterCommand();
  if (sense && command) {
    Base_Object* main = opponent ? opponent->Body() : nullptr;
    // Forced plain projectiles, so a beast's own extra shots never split them again.
    if (main) command->ForceLaunchAttack(isDeadShot, main, std::nullopt, true, false, Ability::None);
    // Centred on the foe, so its neighbours are hit rather than those of the caster, who serves as
    // the centre only when there is no foe.
    const glm::vec3 centre = opponent ? opponent->transform().Position() : sense->transform().Position();
    int extraShots = splitShotAmount - 1;
    // A unit may carry more than one collider; each is shot once.
    std::vector<const WorkerSense*> shot;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, range, SettingConst::LAYERMASK_DETECT)) {
      if (splitShotAmount >= 1 && extraShots <= 0) break;
      auto* worker = collider->gameObject().GetComponent<Worker>();
      WorkerSense* unit = worker ? worker->GetWorkerSense() : nullptr;
      if (!unit || unit == opponent || std::find(shot.begin(), shot.end(), unit) != shot.end() ||
          !sense->IsAutoBattlerTargetCompatable(
              WorkerSense::BypassDecorationCheck::NotBypass, unit, WorkerSense::TeamTargeting::NotSameTeam,
              WorkerSense::SkipTerrainCheck::NotSkip, false, WorkerSense::SelfTarget::NotAble))
        continue;
      Base_Object* body = unit->Body();
      if (!body) continue;
      command->ForceLaunchAttack(isDeadShot, body, std::nullopt, true, false, Ability::None);
      shot.push_back(unit);
      --extraShots;
    }
  }
  RunRoutine(AbilityRoutine::SplitShot, opponent, attackDuration);
}

// Swings at the foe the fighter has right now, since a hit goes through no cast that would have
// taken it away. The range comes from the row OnHitAbility has just prepared.
void AutoBattler::Cleave() {
  ++cleaveCount;
  WorkerSense* sense = caster.Get();
  WorkerSense* foe = sense ? sense->Foe() : nullptr;
  if (!foe) return;
  // A ranged fighter's swing lands round its target; a melee one's round itself.
  const bool isMelee = !(data && data->IsRangeUnit());
  // The two pools are different classes, so both sides are brought to their common base before one
  // is chosen.
  Pooling* pool = isMelee ? static_cast<Pooling*>(CleaveAttackHitPooling::Instance.Get())
                          : static_cast<Pooling*>(CleaveAttackRangeHitPooling::Instance.Get());
  if (!pool) return;
  const glm::vec3 from = sense->transform().Position();
  const glm::vec3 to = foe->transform().Position();
  engine::GameObject* object = pool->SpawnAndReturnObject(isMelee ? from : to, 1.0f);
  // Both points are handed over whichever of them the swing was laid at, so it knows the caster's
  // place and the foe's.
  CleaveAttack* swing = object ? object->GetComponentInChildren<CleaveAttack>() : nullptr;
  if (swing) swing->Attack(sense->Body(), from, to, _abilityData.range);
}

// ---- the hooks ----

void AutoBattler::OnHitAbility() {
  ++hitAbilityCount;
  if (!data || data->onHitAbility == Ability::None) return;
  // Any other ability is turned away before PrepareCast, so it cannot replace the numbers held in
  // _abilityData. The two named here are those ActsIn lists for OnHit.
  if (data->onHitAbility != Ability::Cleave && data->onHitAbility != Ability::Madness) return;
  PrepareCast(data->onHitAbility);
  AutoBattlerController::NoteCast(data->onHitAbility, "hit");
  if (data->onHitAbility == Ability::Cleave)
    Cleave();
  else
    Madness();
}

// An ability with a routine goes through Cast and its wind-up, while Moxie is a plain buff given
// on the spot. Nothing happens without a record, a caster or a kill ability.
void AutoBattler::OnKillAbility() {
  ++killAbilityCount;
  WorkerSense* sense = caster.Get();
  if (!data || !sense || data->onKillAbility == Ability::None) return;
  const Ability ability = data->onKillAbility;
  // The limit is compared with the damage in the Moxie record, not with a number of kills, and
  // before anything is added. A record just below it still gets one more.
  if (ability == Ability::Moxie) {
    Base_Object* body = sense->Body();
    const Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
    const std::optional<Object_Buff::BuffData> moxie =
        buffs ? buffs->GetBuffData(Object_Buff::BuffType::Moxie) : std::nullopt;
    // At the cap a kill adds nothing and says nothing.
    if (moxie && moxie->damageBuff >= MAXIMUM_MOXIE_STACK) return;
  }
  const std::string name = PrepareCast(ability);
  if (Callback routine = OnKillRoutine(ability)) {
    AutoBattlerController::NoteCast(ability, "kill");
    Cast(name, std::move(routine), true, false, std::nullopt, false);
  } else if (ability == Ability::Moxie) {
    AutoBattlerController::NoteCast(ability, "kill");
    ApplyMoxie(*sense);
  }
  ShowAbilityName(name, false, 1.0f);
}

// Takes its numbers from _abilityData, so Moxie has to be the ability prepared last, as it is when
// OnKillAbility calls this.
void AutoBattler::ApplyMoxie(WorkerSense& sense) {
  Base_Object* body = sense.Body();
  if (Object_Buff* buffs = body ? body->ObjectBuff() : nullptr)
    buffs->AddDamageBuff(Object_Buff::BuffType::Moxie, _abilityData.value, _abilityData.duration, false, true);
  if (auto* marker = sense.gameObject().GetComponentInChildren<WorkerStatueBuff>()) marker->ForceSetActive(true);
  if (AnyBuffParticlePooling* particles = AnyBuffParticlePooling::Instance.Get())
    particles->Spawn(gameObject().transform().Position(), 1.0f);
}

// Calls the routines directly, with no time left to wait, because CastSequence drops the ability
// of a caster that is dead at the release.
void AutoBattler::OnDeadAbility() {
  ++deadAbilityCount;
  WorkerSense* sense = caster.Get();
  if (!data || !sense || data->deadAbility == Ability::None) return;
  const Ability ability = data->deadAbility;
  const std::string name = PrepareCast(ability);
  // Set before a routine starts, since RoutineSequence looks at it first. It then neither waits
  // nor seeks a foe for the dying fighter.
  isSkipContinueOpponent = true;
  // May be null. A bash is then centred on the caster, a rock falls where it stood, and the arrows
  // go only to foes found round it.
  WorkerSense* foe = sense->Foe();
  if (ability == Ability::BowlingBash || ability == Ability::DeathArrows || ability == Ability::RockOnKiller ||
      ability == Ability::ShieldRound)
    AutoBattlerController::NoteCast(ability, "dead");
  switch (ability) {
    case Ability::BowlingBash:
      AreaStunPushback(foe, 0.0f);
      break;
    case Ability::DeathArrows: {
      // Saturates rather than wrapping when the row's number is out of range.
      const float value = std::trunc(_abilityData.value);
      // 3.7 gives 3. A huge number gives 2147483520, the largest float below the limit of a 32-bit
      // int; the limit itself, 2147483647, would round up and no longer fit. Infinity and a value
      // that is no number give 0.
      splitShotAmount = std::isfinite(value) ? static_cast<int>(std::clamp(value, -2147483648.0f, 2147483520.0f)) : 0;
      // Uses the fighter's own attack range instead of the row's. True marks the shots as those of
      // a dead caster.
      NormalSplitShot(foe, 0.0f, sense->GetAttackRange(), true);
      break;
    }
    case Ability::RockOnKiller:
      RockOnKiller(foe, 0.0f);
      break;
    case Ability::ShieldRound:
      ShieldRound(foe, 0.0f);
      break;
    default:
      break;
  }
  ShowAbilityName(name, false, 1.0f);
}

// Pays out the heal a hunt has armed, on the first damage dealt after it. The flag goes down
// before the heal, so each hunt pays once. The value is looked up by name, because _abilityData
// may hold another ability by now.
void AutoBattler::OnDealDamage() {
  ++dealDamageCount;
  if (!isHuntReady) return;
  isHuntReady = false;
  const AbilityData* abilities = Abilities();
  if (WorkerSense* sense = caster.Get(); sense && abilities)
    sense->Heal(abilities->GetValue(Ability::Hunt), 0.0f, false);
}

// Returns the damage that is left, not the part taken off. With a value of 3 a ranged hit of 10
// comes back as 7 and one of 2 as 0. Melee hits, and fighters without ArrowBlock, get the damage
// back unchanged.
float AutoBattler::GetDamageReduction(float damage, bool isAttackerRange) const {
  if (!isAttackerRange || !data || data->passiveAbility != Ability::ArrowBlock) return damage;
  const AbilityData* abilities = Abilities();
  return std::max(0.0f, damage - (abilities ? abilities->GetValue(Ability::ArrowBlock) : 0.0f));
}

// True for a fighter whose Hunt or Backstab start ability is still to come, and false from the
// moment InitializeAbility marks it as used.
bool AutoBattler::IsBacklineAttacker() const {
  return data && (data->initializeAbility == Ability::Hunt || data->initializeAbility == Ability::Backstab) &&
         !isInitializeAbilityUsed;
}

float AutoBattler::GetCooldownValue() const {
  // Without a cooldown of its own the fighter shows a full slider, which the bar hides.
  if (!data || !(data->chargeCooldown > 0.0f)) return 1.0f;
  // The share of the cooldown that has passed: 1 left of 4 gives 0.75. The clamp is needed when
  // more is left than the record's number; 6 left against 4 would give -0.5 and shows as 0.
  return std::clamp((data->chargeCooldown - cooldown) / data->chargeCooldown, 0.0f, 1.0f);
}

// ---- what shows ----

void AutoBattler::ShowAbilityName(const std::string& text, bool isSetParent, float scale) {
  // Noted before the checks, so the last text is known even when no pool or caster is there to
  // show it.
  abilityName = {text, isSetParent, scale};
  CastAbilityPooling* pool = CastAbilityPooling::Instance.Get();
  WorkerSense* sense = caster.Get();
  if (!pool || !sense) return;
  glm::vec3 at = sense->transform().Position();
  if (data) at.z += data->GetCastOffset();
  engine::GameObject* line = pool->SpawnAndReturnObject(at, scale);
  if (!line) return;
  // The skip flag is written on every use, because the lines come from a pool: one that was a big
  // hint before would otherwise keep it and show the next cast's name without its pop.
  if (auto* number = line->GetComponent<DamageNumber>()) {
    // A big hint line is there at once; a cast's name pops up.
    if (DamageNumberAnimation* animation = number->GetDamageNumberAnimation()) animation->isSkipFadeIn = scale > 1.0f;
    number->ChangeText(text, std::nullopt, CAST_NAME_SIZE_PERCENT, true);
  }
  if (isSetParent) {
    Base_Object* body = sense->Body();
    line->SetParent(body ? &body->gameObject() : &sense->gameObject(), true);
  }
}

// The particle sits at the command's charge point, which depends on the way the body is flipped.
// Without a command it plays at the fighter's own position.
void AutoBattler::PlayChargeAttackParticle() {
  ChargingParticlePooling* particles = ChargingParticlePooling::Instance.Get();
  WorkerSense* sense = caster.Get();
  if (!particles || !sense) return;
  ++chargeParticleCount;
  glm::vec3 at = sense->transform().Position();
  Base_Object* body = sense->Body();
  if (Object_Command* command = body ? body->ObjectCommand() : nullptr) {
    const Object_Facing* facing = body->ObjectFacing();
    at += command->GetChargeAttackPosition(facing && facing->IsFlipX());
  }
  particles->Spawn(at, 1.0f);
}

// Finds the animation on this object, or adds one, at the first call and remembers it. When the
// remembered one has been destroyed the next call looks again.
Take_Damage_Animation* AutoBattler::ScaleAnimation() {
  if (!scaleAnimation) {
    auto* found = gameObject().GetComponent<Take_Damage_Animation>();
    scaleAnimation =
        engine::Handle<Take_Damage_Animation>(found ? found : gameObject().AddComponent<Take_Damage_Animation>());
  }
  return scaleAnimation.Get();
}

void AutoBattler::PlayCastAbilityScaling() {
  ++castScalingCount;
  Take_Damage_Animation* pulse = ScaleAnimation();
  if (!pulse) return;
  // The cast pulse, the hiding and the showing share one component, so each has to set its own
  // length and scale before it plays.
  pulse->Setup(Take_Damage_Animation::Direction::All, CAST_SCALING_LENGTH, CAST_SCALING_SCALE);
  pulse->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Normal);
}

void AutoBattler::PlayHideScaling(float hideTimer) {
  Take_Damage_Animation* pulse = ScaleAnimation();
  if (!pulse) return;
  pulse->Setup(Take_Damage_Animation::Direction::All, hideTimer, 0.0f);
  pulse->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Hide);
}

// The same settings as for hiding; the animation type alone turns it round.
void AutoBattler::PlayShowScaling(float hideTimer) {
  Take_Damage_Animation* pulse = ScaleAnimation();
  if (!pulse) return;
  pulse->Setup(Take_Damage_Animation::Direction::All, hideTimer, 0.0f);
  pulse->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Show);
}

// ---- the tap ----

void AutoBattler::OnAutoBattlerTap(engine::GameObject* tapObject) {
  WorkerSense* sense = caster.Get();
  // The tag, and so the tap, is on the unit, which may hold the sense on a child.
  Base_Object* unit = sense ? sense->Body() : nullptr;
  const bool isMine = tapObject && (tapObject == &gameObject() || (unit && tapObject == &unit->gameObject()));
  if (!isMine || RapidTapFix::IsTapBlockingNow()) return;
  // The block is set as soon as the tap is known to be this fighter's, ahead of the checks below,
  // so a quick second tap is dropped even when this one has no effect.
  RapidTapFix::Tap(RapidTapFix::TAP_BLOCK_TIMER);
  if (!sense || !data) return;
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  const bool isPlacement = battle && battle->CurrentState() == AutoBattlerController::State::Placement;
  // Outside the training ground an opponent or a decoration unit cannot be picked up. During
  // placement a tap shows its hint line and role icon instead, and in any other state it does
  // nothing.
  if (!AutoBattlerController::isTrainingGround.Get() && (!sense->isAutoBattlerPlayer || sense->IsDecorationUnit())) {
    if (!isPlacement) return;
    ShowAbilityName(engine::Localization::GetTranslation("abh_" + data->textPop), false, HINT_LINE_SCALE);
    sense->HintMyRoleIcon();
    return;
  }
  // Comes before the state check, so a tap during the battle still clears the bubble although the
  // fighter stays.
  if (Emoji_Bubble* bubble = unit ? unit->EmojiBubble() : nullptr) bubble->HideEmoji();
  if (battle && !isPlacement) return;
  // From here on only the record is read, because the sense has just been handed back to the
  // battle's pool.
  PickUp(*sense);
  // The fighter leaves the field in the finger: its card drags it on, back to the field or the row.
  if (const AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get())
    if (AutoBattlerCard* card = panel->GetMyCard(data->character))
      if (AutoBattlerHandler* handler = card->GetAutoBattlerHandler()) handler->Tap(true, nullptr);
}

void AutoBattler::PickUp(WorkerSense& sense) {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  // Read at the start, so the bar update at the end goes by the kind of fighter that left the
  // field.
  const bool isNormal = data->isNormal;
  if (battle) battle->ReturnToPool(&sense, true);
  sense.SetGridColor(true);
  if (engine::GameObject* claimer = sense.mySlotClaimer.Get()) engine::Destroy(claimer);
  // The obstacle was there for the fighter's place on the field. Left behind, it would go on
  // blocking the ground the fighter has given up.
  if (auto* obstacle = sense.myNavMeshObstacle.Get()) engine::Destroy(obstacle);
  // Exactly one of the two flags is true, so only the bar of the fighter's own kind is asked to
  // update.
  if (battle) battle->PlacementBarUpdate(isNormal, !isNormal);
}

}  // namespace thornveil
