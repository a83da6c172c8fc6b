/*
 * Carries out a worker's orders: it walks to a node or faces a foe, then swings at it again and
 * again until the target or the order is done. OrderToAction leads through OnMoved, and the sense
 * orders through StartSenseAction, into StartWorking, which starts one ActionCoroutine; that
 * routine lands one hit and calls StartWorking for the next. Work and fights keep separate
 * routines and generation counters, and raising a counter ends the swing that holds the older
 * number. Work that runs out goes through OrderFinished to the explorer or the group, while a
 * fight that can't go on hands back through its callback.
 */
#include "game/units/Worker_Command.hpp"

#include <algorithm>

#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/BouncyAttack.hpp"
#include "game/presentation/effects/ChargeAttackHitParticlePooling.hpp"
#include "game/presentation/effects/ChargingParticlePooling.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/units/AttackSpeedFunctions.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerAnimationSfxEvent.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

using engine::WaitFrame;
using worker_group::Classes;

namespace {

constexpr float WORK_STOP_DISTANCE = 0.1f;
// Float rounding of the frame steps never costs a countdown a frame.
constexpr float COUNTDOWN_EPSILON = 1e-4f;

// The unit of the creature a sense action fights; null without one.
Base_Object* FoeUnit(const engine::Handle<Fight_Target>& foe) {
  Fight_Target* target = foe.Get();
  return target ? &target->FightUnit() : nullptr;
}

// Null while the holder or its settings are missing; the swing then charges without a delay and a
// zombie hits a beast with the worker's own damage.
const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

// Facing works on the ground plane, so the height of the point is dropped.
void Face(Worker& worker, glm::vec3 at) {
  if (Object_Facing* facing = worker.ObjectFacing()) facing->FacingToDirection({at.x, at.z});
}

bool IsFlipped(Worker& worker) {
  if (Object_Facing* facing = worker.ObjectFacing()) return facing->IsFlipX();
  return worker.spriteRenderer && worker.spriteRenderer->flipX;
}

}  // namespace

Worker* Worker_Command::TheWorker() const {
  if (_worker) return _worker.Get();
  return gameObject().GetComponent<Worker>();
}

// ---------------------------------------------------------------- orders

void Worker_Command::OrderToAction(Object_Resources* resource, Callback orderCallback, bool isSkipMoving) {
  // The base call takes the original by move, and a refused order still has to answer its caller.
  Callback given = orderCallback;
  Object_Command::OrderToAction(resource, std::move(orderCallback), isSkipMoving);
  ClearActionCoroutine();
  Worker* worker = TheWorker();
  // A refused order runs the callback at once, so the caller isn't left waiting for an arrival.
  if (IsHurt() || !worker || !resource) {
    if (given) given();
    return;
  }
  Worker_Group* group = worker->DynamicWorkerGroup();
  bool isSkipConstruction = false;
  if (group && group->IsUpgrading()) {
    Building_Node_Part* upgrade = resource->building_Upgrade.Part();
    Building_Node_Part* pile = resource->PilePart();
    // The building's present level picks the currency: level 0 asks for stone, level 1 for marble
    // and higher ones for wood, but a bed upgrade asks for gems. A level 1 building with a target
    // tier of 2 so gets a marble pile, and one already at tier 2 gets none.
    if (upgrade && pile && upgrade->BuildingLevel() < group->UpgradeToTier()) {
      const PileInventory* inventory = pile->PileRecord();
      CurrencyType currency = inventory && inventory->pileType == PileInventory::PileType::BedUpgrade
                                  ? CurrencyType::Gem
                              : upgrade->BuildingLevel() == 0 ? CurrencyType::Stone
                              : upgrade->BuildingLevel() == 1 ? CurrencyType::Marble
                                                              : CurrencyType::Wood;
      pile->SetupPile(currency);
      pile->BeginPileConstruction(worker);
      return;
    }
    // With nothing left to raise here, the pile for built nodes below is skipped too, and the
    // worker goes on to the node itself.
    isSkipConstruction = true;
  }
  // A standing built node is served through its pile: a copper decoration asks for marble, a stone
  // one for stone, and the rest, or a node without data, for wood. The pile takes the worker over,
  // so no walk is ordered here.
  if (!isSkipConstruction && resource->building_Built && !resource->IsDead()) {
    if (Building_Node_Part* pile = resource->PilePart()) {
      using D = Object_Resources_Data::DecorationType;
      const Object_Resources_Data* data = resource->ObjectResourceData();
      D decoration = data ? data->decorationType : D::Wood;
      pile->SetupPile(decoration == D::Copper  ? CurrencyType::Marble
                      : decoration == D::Stone ? CurrencyType::Stone
                                               : CurrencyType::Wood);
      pile->BeginPileConstruction(worker);
      return;
    }
  }
  // Skipping the walk still goes through OnMoved, so the same workability tests apply as on
  // arrival.
  if (isSkipMoving) {
    OnMoved(worker);
    return;
  }
  // The walk may end after this component is gone, so the callback holds a handle and tests it.
  engine::Handle<Worker_Command> self(this);
  OnArrive arrive = [self](Worker* w) {
    if (self) self->OnMoved(w);
  };
  if (Object_Resources_Action_Position* spots = resource->object_Resources_Action_Position.Get())
    Move(spots, std::move(arrive), WORK_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
         Object_Movement::AgentWarp::Yes);
  else
    Move(resource->transform().Position(), std::move(arrive), WORK_STOP_DISTANCE, nullptr,
         Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void Worker_Command::OnMoved(Worker* /*w*/) {
  // The worker is looked up again here, so the skipped walk and the real one act on the same unit.
  Worker* worker = TheWorker();
  if (!worker) return;
  if (IsWorkable()) {
    if (Object_Resources* node = _targetResource.Get()) Face(*worker, node->transform().Position());
    // Worker_Animation counts the museum's speed bonus only in the Action state, so the state is
    // set before the swing begins.
    worker->ObjectState()->CurrentState(Object_State::State::Action);
    StartWorking(nullptr);
    return;
  }
  // The node went while the worker walked: the order ends, so the group hears of it. A hurt
  // worker's arrival is the injury's to handle.
  if (!worker->isSenseUsing && !IsHurt() && !_targetResource) OrderFinished();
}

void Worker_Command::OrderToSenseAction(Worker* foe, Callback callback) {
  // The base gets a copy of the callback, because the original is moved into the fight on the next
  // step.
  Object_Command::OrderToSenseAction(foe, callback);
  StartSenseAction(foe ? &foe->gameObject() : nullptr, std::move(callback));
}

void Worker_Command::OrderToSenseAction(Fight_Target* beast, Callback callback) {
  Object_Command::OrderToSenseAction(beast, callback);
  StartSenseAction(beast ? &beast->FightUnit().gameObject() : nullptr, std::move(callback));
}

// The object passed in serves only to turn the worker; whether there is a fight is decided by
// IsWorkable from the stored foe or beast. When it refuses, the callback runs at once so that the
// caller can choose again.
void Worker_Command::StartSenseAction(const engine::GameObject* foe, Callback callback) {
  ClearActionCoroutine();
  Worker* worker = TheWorker();
  if (worker && IsWorkable()) {
    if (foe) Face(*worker, foe->transform().Position());
    worker->ObjectState()->CurrentState(Object_State::State::Action);
    StartWorking(std::move(callback));
    return;
  }
  if (callback) callback();
}

void Worker_Command::StopAllWork() {
  Object_Command::StopAllWork();
  ClearActionCoroutine();
  SetupFarmGroupLowestState();
}

void Worker_Command::StopSenseActionCoroutine() {
  // The counter makes a stop hold even when it comes from inside the running swing: a swing
  // started with 4 finds 5 at its next test and ends.
  ++_senseGeneration;
  if (_senseActionCoroutine) StopRoutine(_senseActionCoroutine);
  _senseActionCoroutine = {};
}

void Worker_Command::ClearActionCoroutine() {
  // Work has its own counter, so clearing it leaves a running fight's swing alone.
  ++_actionGeneration;
  if (actionCoroutine) StopRoutine(actionCoroutine);
  actionCoroutine = {};
}

void Worker_Command::SetupFarmGroupLowestState() {
  // The plot group's stage to work moves on as its plots grow; a stale stage matches no plot, and
  // the farmers would walk to plots they may not work for good.
  if (!IsClassesHadResourceGroup(Classes::Farmer)) return;
  // The target is read without a null check because the test above passes only with a node that
  // has a group.
  if (Object_Resources_Group* group = _targetResource.Get()->_resourceGroup.Get()) group->SetupLowestState();
}

void Worker_Command::OrderFinished() {
  Worker* worker = TheWorker();
  // Stopping comes first; done last, it would also cancel any work that the explorer or the group
  // starts from the calls below.
  StopAllWork();
  if (!worker) return;
  worker->ObjectState()->CurrentState(Object_State::State::Idle);
  // Worker_Animation takes a showing plate for carrying, so a plate left on would keep the worker
  // in its carry pose.
  if (Object_Plate* plate = worker->ObjectPlate()) plate->TurnOff();
  Worker_Explorer* explorer = worker->worker_Explorer.Get();
  if (!explorer) explorer = worker->gameObject().GetComponent<Worker_Explorer>();
  // An explorer in use repeats its work itself, and the group isn't told that the job is done.
  if (explorer && explorer->IsUsing()) {
    RepeatCurrentWork(worker->Classes(), false, 0);
    explorer->IsWorking(false);
    return;
  }
  if (Worker_Group* group = worker->DynamicWorkerGroup())
    group->IsJobDone(worker, ClassChecker::IsFarmer(worker->Classes()), false, false);
}

// ---------------------------------------------------------------- tests

bool Worker_Command::IsHurt() const {
  const Worker* worker = TheWorker();
  // A missing worker counts as hurt, so orders are refused without a separate test.
  return !worker || worker->IsHurt();
}

bool Worker_Command::IsCleaningOrder() const {
  const Worker* worker = TheWorker();
  const Worker_Group* group = worker ? worker->DynamicWorkerGroup() : nullptr;
  return group && group->IsCleaning();
}

bool Worker_Command::IsTargetCleaned() const {
  const Object_Resources* node = _targetResource.Get();
  // A missing node counts as cleaned, which lets a cleaning order end instead of waiting for it.
  return !node || node->IsCleaned();
}

// Two fighters may fight when they stand on different sides, or when the target is a decoration
// unit, whichever side that has. Any other pair needs exactly one zombie: two zombies or two
// humans don't fight, and a unit without a sense counts as human.
bool Worker_Command::IsFoeFightable(const Worker* self, const Worker* foe) const {
  const WorkerSense* own = self->GetWorkerSense();
  const WorkerSense* other = foe->GetWorkerSense();
  if (own && other && own->IsAutoBattler() && other->IsAutoBattler() &&
      (own->isAutoBattlerPlayer != other->isAutoBattlerPlayer || other->IsDecorationUnit()))
    return true;
  bool ownZombie = own && own->IsZombie();
  bool otherZombie = other && other->IsZombie();
  return ownZombie != otherZombie;
}

bool Worker_Command::IsTargetDead() const {
  const Worker* worker = TheWorker();
  if (worker && worker->isSenseUsing) {
    // A beast goes before a worker foe here, as it does in the range test, the workability test
    // and the hit, so they agree on the target when both are set.
    if (const Base_Object* beast = FoeUnit(_foeBeast)) return beast->IsDead();
    const Worker* foe = _foe.Get();
    if (foe && IsFoeFightable(worker, foe)) return foe->senseHp <= 0.0f;
    // No foe, or one that may not be fought, counts as dead, so the fight hands back.
    return true;
  }
  const Object_Resources* node = _targetResource.Get();
  return !(node && !node->IsDead());
}

bool Worker_Command::IsSenseTargetTooFar() const {
  const Worker* worker = TheWorker();
  if (!worker || !worker->isSenseUsing) return false;
  const auto* movement = gameObject().GetComponent<Object_Movement>();
  // Without a movement component the range is 0, so a foe at any distance above that is too far.
  // With a range of 1.5, a foe at 1.5 is still in reach and one at 1.6 is not.
  float range = movement ? movement->RangeToCheckToStop : 0.0f;
  glm::vec3 at = worker->transform().Position();
  float distance;
  if (const Base_Object* beast = FoeUnit(_foeBeast))
    distance = glm::distance(at, beast->transform().Position());
  else if (const Worker* foe = _foe.Get())
    distance = glm::distance(at, foe->transform().Position());
  else
    return false;
  return distance > range;
}

bool Worker_Command::IsClassesHadResourceGroup(Classes classes) const {
  const Worker* worker = TheWorker();
  const Object_Resources* node = _targetResource.Get();
  // Classes::Null stands for any class; another value must match the worker's own.
  return worker && (classes == Classes::Null || classes == worker->Classes()) && node && node->_resourceGroup;
}

// More than a test: when a farmer's plot is past its stage or the group's drops are used up, it
// ends the order itself before it answers false. A caller that goes on after false must therefore
// check whether its swing is still the current one.
bool Worker_Command::IsWorkable() {
  Worker* worker = TheWorker();
  if (!worker) return false;
  if (worker->isSenseUsing) {
    if (const Base_Object* beast = FoeUnit(_foeBeast)) return worker->senseHp > 0.0f && !beast->IsDead();
    const WorkerSense* sense = worker->GetWorkerSense();
    // A fighter with an attack speed of 0 or less, such as a decoration unit, never strikes
    // another worker.
    if (sense && sense->IsAutoBattler() && sense->aspd <= 0.0f) return false;
    const Worker* foe = _foe.Get();
    if (foe && IsFoeFightable(worker, foe)) return worker->senseHp > 0.0f && !IsOpponentDead();
    return false;
  }
  Object_Resources* node = _targetResource.Get();
  if (IsHurt() || !node) return false;
  if (IsClassesHadResourceGroup(Classes::Farmer)) {
    // With a target tier of 2, plots in states 0 to 2 can be worked, and one in state 3 ends the
    // order.
    if (node->SpriteState() <= node->_resourceGroup->TargetFarmingTier()) return true;
    OrderFinished();
    return false;
  }
  const Worker_Group* group = worker->DynamicWorkerGroup();
  if (ClassChecker::IsResourceBasedClass(worker->Classes()) && group && group->dropLeft <= 0) {
    OrderFinished();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- the cycle

void Worker_Command::StartWorking(Callback callback) {
  Worker* worker = TheWorker();
  // A foe out of range isn't struck; the callback runs instead, so that whoever ordered the fight
  // can move the unit closer.
  if (worker && IsWorkable() && !IsSenseTargetTooFar()) {
    if (!worker->isSenseUsing) {
      // Cleaning is judged by IsCleaned and not by IsDead, since the node to be cleaned may have
      // fallen already.
      bool cleaning = IsCleaningOrder();
      if ((cleaning && !IsTargetCleaned()) || (!cleaning && !IsTargetDead()))
        StartActionCoroutine();
      else
        OrderFinished();
    } else if (!IsTargetDead()) {
      StartSenseActionCoroutine(std::move(callback));
    } else if (callback) {
      callback();
    }
    return;
  }
  if (callback) callback();
}

void Worker_Command::StartActionCoroutine() {
  if (Worker* worker = TheWorker())
    if (Object_Animation* animation = worker->ObjectAnimation()) animation->PlayAction(false);
  ClearActionCoroutine();
  // The generation is read after the clear, which has just raised it; read earlier, the new swing
  // would count as stopped from the start.
  actionCoroutine = StartRoutine(ActionCoroutine(nullptr, false, _actionGeneration));
}

void Worker_Command::StartSenseActionCoroutine(Callback callback) {
  if (Worker* worker = TheWorker())
    if (Object_Animation* animation = worker->ObjectAnimation()) animation->PlayAction(false);
  StopSenseActionCoroutine();
  // As with work, the stop above raises the counter first, and the new swing takes the raised
  // number.
  _senseActionCoroutine = StartRoutine(ActionCoroutine(std::move(callback), true, _senseGeneration));
}

void Worker_Command::PlayAttackSfx(Worker* worker) const {
  const Worker_Data* data = worker->workerData;
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  // A worker whose sound comes from an animation event is skipped, or the hit would sound twice.
  if (!data || data->isAttackSfxPlayOnAnimationEvent || !sfx) return;
  if (engine::AudioClipRef clip = WorkerAnimationSfxEvent::AttackClip(*data))
    sfx->PlaySoundEffect(clip, worker->transform().Position(), false, false, -1);
}

// One swing, timed by attackDuration running down to 0: first to the charge point for a charged
// hit, then to the release point, where the hit lands, then through the rest and the idle pause.
// With an attack of 1.0 and a release of 0.4, the hit lands when 0.6 has run off. State is tested
// again after each frame's wait, because orders, targets and stuns can change meanwhile.
engine::Routine Worker_Command::ActionCoroutine(Callback callback, bool isSense, std::uint64_t generation) {
  Worker* worker = TheWorker();
  if (!worker) co_return;
  // Ends the cycle once another order or a stop took over, whoever caused it.
  auto alive = [this, isSense, generation] { return generation == (isSense ? _senseGeneration : _actionGeneration); };

  WorkerSense* sense = worker->GetWorkerSense();
  const bool isAutoBattler = sense && sense->IsAutoBattler();
  const bool isZombie = sense && sense->IsZombie();
  const float a = worker->ActionSpeed();
  float idleDuration = AttackSpeedFunctions::GetIdleDuration(a);
  float attackDuration = AttackSpeedFunctions::GetAttackDurationCapped(a);
  const float chargeAttackDuration = AttackSpeedFunctions::GetChargeAttackDuration(attackDuration, chargeAttackFixer);
  const float releaseAttackDuration = AttackSpeedFunctions::GetReleaseAttackDuration(attackDuration);
  // A fighter with a factor of exactly 1 has no idle pause, so its swings follow each other with
  // just the closing frame between them.
  if (isAutoBattler && sense->aspd == 1.0f) idleDuration = 0.0f;
  const glm::vec3 startPosition(0.0f);
  glm::vec3 opponentPosition(0.0f);
  {
    // The bump goes a quarter of the way to the target, as an offset from the worker: a foe 4
    // units away gives a bump of 1 unit.
    const glm::vec3 at = worker->transform().Position();
    if (const Base_Object* beast = FoeUnit(_foeBeast))
      opponentPosition = (beast->transform().Position() - at) * 0.25f;
    else if (const Worker* foe = _foe.Get())
      opponentPosition = (foe->transform().Position() - at) * 0.25f;
    else if (const Object_Resources* node = _targetResource.Get())
      opponentPosition = (node->transform().Position() - at) * 0.25f;
  }
  const GameSettingData* settings = Settings();
  float chargeAttackDelay = settings ? settings->chargeAttackDelay : 0.0f;
  bool isChargeAttack = false;
  const bool isChargeAttackDone = !worker->IsHeroChargeAttack(isZombie);

  // Ends the swing without running the callback. A work swing also ends once the worker turns to a
  // fight, and a fighter's once it is stunned.
  auto stopped = [&] {
    return !alive() || (!isSense && worker->isSenseUsing) || (isAutoBattler && worker->ObjectBuff()->IsStun());
  };
  // Not workable any more: a fight hands back to its brain, work ends the order (unless the
  // workability test already ended it).
  auto notWorkable = [&] {
    if (!alive()) return;
    if (!isSense) {
      OrderFinished();
    } else if (callback) {
      // The callback may start another order that stops this routine, so a local copy is called
      // instead of the one kept in the routine.
      Callback c = callback;
      c();
    }
  };
  Object_Animation* animation = worker->ObjectAnimation();

  // The charge: the swing runs to the charge point, then the pose holds while it builds.
  if (!isChargeAttackDone) {
    // The charge tests only for a stop; a target lost meanwhile is noticed in the countdown to the
    // release.
    while (attackDuration > chargeAttackDuration + COUNTDOWN_EPSILON) {
      co_await WaitFrame{};
      if (stopped()) co_return;
      attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    }
    if (ChargingParticlePooling::Instance) {
      // The attack point is mirrored for a flipped worker: an x of 0.5 becomes -0.5.
      glm::vec3 offset(IsFlipped(*worker) ? -attackPosition.x : attackPosition.x, 0.0f, attackPosition.z);
      ChargingParticlePooling::Instance->Spawn(worker->transform().Position() + offset, 1.0f);
    }
    // Speed 0 freezes the pose, so both ways out of the hold must call RefreshSpeed.
    if (animation && animation->animator) animation->animator->speed = 0.0f;
    while (chargeAttackDelay > COUNTDOWN_EPSILON) {
      co_await WaitFrame{};
      if (stopped()) {
        // Whoever stopped the cycle gets the worker moving again.
        if (animation) animation->RefreshSpeed(false, 1.0f, false);
        co_return;
      }
      chargeAttackDelay = TimerUpdate::Update(chargeAttackDelay, 1.0f);
    }
    if (animation) animation->RefreshSpeed(false, 1.0f, false);
    isChargeAttack = true;
  }

  // The wait before the bump is held at 0 or more, for a release shorter than the bump's own time.
  if (BouncyAttack* bump = worker->GetBouncyAttack())
    bump->Animate(startPosition, opponentPosition, std::max(0.0f, releaseAttackDuration - BOUNCE_ATTACK_LERP_TIMER),
                  BOUNCE_ATTACK_LERP_TIMER, BOUNCE_ATTACK_LERP_POWER);

  // After a charge the countdown goes on from the charge point, so the hold adds its delay to the
  // swing without shortening the rest.
  while (attackDuration > releaseAttackDuration + COUNTDOWN_EPSILON) {
    co_await WaitFrame{};
    if (stopped()) co_return;
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    if (!IsWorkable()) {
      notWorkable();
      co_return;
    }
  }

  // The hit.
  if (isSense) {
    PlayAttackSfx(worker);
    if (Base_Object* beast = FoeUnit(_foeBeast)) {
      if (isChargeAttack && ChargeAttackHitParticlePooling::Instance)
        ChargeAttackHitParticlePooling::Instance->Spawn(beast->transform().Position(), 1.0f);
      // Against a beast a zombie hits with the damage from the settings, and anybody else with the
      // worker's own.
      float damage = isZombie && settings ? settings->workerExciteZombieDamage : worker->Damage();
      beast->TakeDamage(nullptr, damage, worker, nullptr, 0);
    } else if (Worker* foe = _foe.Get()) {
      if (isChargeAttack && ChargeAttackHitParticlePooling::Instance)
        ChargeAttackHitParticlePooling::Instance->Spawn(foe->transform().Position(), 1.0f);
      if (isAutoBattler) {
        // The skill points grow by the fighter's recorded damage, not by the buffed value that the
        // hit below uses.
        worker->IncreaseSp(sense->damage);
        // On-hit abilities act before the hit's damage.
        if (WorkerSense::FighterLink* fighter = sense->AutoBattler()) fighter->OnHitAbility();
      }
      float damage = sense ? sense->GetDamage() : worker->Damage();
      WorkerSense* foeSense = foe->GetWorkerSense();
      if (!foeSense) foeSense = foe->gameObject().GetComponent<WorkerSense>();
      if (foeSense) foeSense->TakeDamage(damage, worker->GetWorkerSense(), false, false);
    }
  } else {
    // The node is looked up again because it may have gone during the countdown.
    Object_Resources* node = _targetResource.Get();
    const bool cleaning = IsCleaningOrder();
    // A cleaning hit works the stump, so it ends when the stump is gone; a gathering hit when the node falls.
    if (!node || (cleaning ? node->IsCleaned() : node->IsDead())) {
      OrderFinished();
      co_return;
    }
    PlayAttackSfx(worker);
    if (isChargeAttack && ChargeAttackHitParticlePooling::Instance)
      ChargeAttackHitParticlePooling::Instance->Spawn(node->transform().Position(), 1.0f);
    if (cleaning) {
      node->Cleaning(worker->Damage(), worker, false);
    } else {
      node->Gathering(worker->Damage(), worker, false);
      if (ClassChecker::IsFarmer(worker->Classes())) SetupFarmGroupLowestState();
    }
    // The hit may have dropped piles: the worker has gone to pick them up.
    if (!alive() || !worker->PickupDatas().empty()) co_return;
  }
  // The hit can set off abilities or a death that starts or stops orders, so a replaced swing must
  // end here before it waits again.
  if (!alive()) co_return;

  while (attackDuration > COUNTDOWN_EPSILON) {
    co_await WaitFrame{};
    if (stopped()) co_return;
    attackDuration = TimerUpdate::Update(attackDuration, 1.0f);
    // A foe killed by the hit fails this test on the first frame after it, so the callback runs
    // without waiting for the rest of the swing.
    if (!IsWorkable()) {
      notWorkable();
      co_return;
    }
  }

  if (isAutoBattler && sense->IsReadyToCast()) {
    // The cast takes the place of the next swing: the routine ends here and neither starts another
    // nor runs the callback.
    sense->CastAbility();
    co_return;
  }
  // Without a pause the idle pose is skipped, and the worker goes from one swing straight into the
  // next.
  if (idleDuration > COUNTDOWN_EPSILON) {
    if (animation) animation->PlayIdle(false);
    while (idleDuration > COUNTDOWN_EPSILON) {
      co_await WaitFrame{};
      if (stopped()) co_return;
      idleDuration = TimerUpdate::Update(idleDuration, 1.0f);
      if (!IsWorkable()) {
        notWorkable();
        co_return;
      }
    }
  }
  // The wait puts at least one frame between swings, even when all the durations are 0; without it
  // they could call each other endlessly within one frame.
  co_await WaitFrame{};
  if (stopped()) co_return;
  // The next swing stops this one; nothing of this routine is touched after it.
  StartWorking(callback);
}

}  // namespace thornveil
