/*
 * Drives the attacks of beasts and hunter bodies as a chain of routines. An order sets the target,
 * RangeCheck walks until it is in reach, Attack times the swing and launches the hit, and then a
 * hunter body checks its range again at once while a beast goes through Cooldown first. Plain and
 * sense orders share this code but keep their routines in separate slots, so one can be stopped
 * without the other. Attack and Cooldown ask IsAvailableToProcess again after their waits, because
 * unit or target may have died meanwhile. Projectiles report back to OnProjectileHit, which deals
 * their damage.
 */
#include "game/beasts/Beast_Command.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/ChargeAttackHitParticlePooling.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"

namespace thornveil {

namespace {
// Null until the holder and its settings are there; callers then fall back to no charge and no
// delay.
const GameSettingData* Tuning() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}
// Moves a point at random within a disc on the ground plane and keeps its height: radius 0.5 with
// a draw of (0.6, -0.2) shifts x by 0.3 and z by -0.1. A zero, negative or NaN radius leaves the
// point alone.
glm::vec3 Scatter(glm::vec3 at, float radius) {
  if (!(radius > 0.0f)) return at;
  const glm::vec2 u = engine::Random::InsideUnitCircle();
  return at + glm::vec3(u.x * radius, 0.0f, u.y * radius);
}
}  // namespace

// Splits one attack period into a swing of at most 1.5 s and a rest. Charge and release are marks
// on the swing's countdown, not lengths. With d = 2 and a fixer of 0.4 the swing counts down from
// 1.5, pauses for the charge at 1.1, lets go at 0.75 and is followed by a rest of 0.5. With d = 1
// the rest is -0.5, which Attack treats as none.
Beast_Command::Durations Beast_Command::GetDurations(float d, float chargeAttackFixer, bool isAutoBattlerAspdOne) {
  Durations out;
  out.rest = isAutoBattlerAspdOne ? 0.0f : d - 1.5f;
  out.attack = std::clamp(d, 0.0f, 1.5f);
  out.charge = std::max(0.1f, out.attack - chargeAttackFixer);
  // The floor of 0.1 means a swing of 0.1 s or less launches at once, without waiting a frame.
  out.release = std::max(0.1f, out.attack * 0.5f);
  return out;
}

bool Beast_Command::IsHunterBody() const {
  const Beast* unit = Unit();
  return unit && unit->beast_Data && unit->beast_Data->isWorker;
}

// Clears the slot as well, so a later Stop doesn't act on a routine that is already over. An empty
// slot is fine.
void Beast_Command::Stop(engine::RoutineHandle& handle) {
  if (handle) StopRoutine(handle);
  handle = {};
}

// ---- orders ----

void Beast_Command::OrderToAction(Base_Object* target, Callback orderCallback) {
  Object_Command::OrderToAction(target, std::move(orderCallback));
  // A boss target sets this flag on the way; each new order has to clear it or the unit would
  // strike without walking up.
  isNoChangePosition = false;
  Beast* unit = Unit();
  if (!unit) return;
  unit->TargetEnemy = engine::Handle<Base_Object>(target);
  // The question itself can act: for a dead or missing target it calls TargetEnemyIsDead, which
  // moves a hunter on.
  if (IsAvailableToProcess()) StartAttackRangeCheck();
}

// The base order gets no callback, because this class takes charge of it: the range check carries
// it along, or it runs at once when there is nothing to fight.
void Beast_Command::OrderToSenseAction(Worker* worker, Callback callback) {
  Object_Command::OrderToSenseAction(worker, nullptr);
  if (IsAvailableToProcess())
    StartSenseAttackRangeCheck(std::move(callback));
  else if (callback)
    callback();
}

void Beast_Command::OrderToSenseAction(Fight_Target* foe, Callback callback) {
  Object_Command::OrderToSenseAction(foe, nullptr);
  if (IsAvailableToProcess())
    StartSenseAttackRangeCheck(std::move(callback));
  else if (callback)
    callback();
}

// Ends the plain chain only; the sense slots are emptied by StopSenseActionCoroutine.
void Beast_Command::StopAllWork() {
  Object_Command::StopAllWork();
  Stop(_rangeCheck);
  Stop(_attack);
  Stop(_cooldown);
}

void Beast_Command::StopSenseActionCoroutine() {
  Stop(_senseRangeCheck);
  Stop(_senseAttack);
}

// ---- queries ----

bool Beast_Command::IsAvailableToProcess() {
  Beast* unit = Unit();
  if (!unit) return false;
  if (const Fight_Target* foe = _foeBeast.Get()) return !foe->FightUnit().IsDead();
  if (Worker* foe = _foe.Get()) {
    const WorkerSense* mine = unit->GetWorkerSense();
    const WorkerSense* theirs = foe->GetWorkerSense();
    const bool myZombie = mine && mine->IsZombie();
    const bool theirZombie = theirs && theirs->IsZombie();
    // Outside the auto battler two workers fight only if exactly one of them is a zombie; inside
    // it this test is passed over.
    if (myZombie == theirZombie && !(mine && mine->IsAutoBattler())) return false;
    return !IsOpponentDead() && !unit->IsDead();
  }
  // The target's death is asked without side effects here: TargetEnemyIsDead is the one place
  // that moves the hunt on, so a group's next order is asked for once.
  const Base_Object* target = unit->TargetEnemy.Get();
  const bool targetDead = !target || (target->isSenseUsing ? target->IsDead() : target->IsDead());
  if (targetDead) {
    // A dead unit doesn't move the hunt on, it only gets the no.
    if (!unit->IsDead()) TargetEnemyIsDead();
    return false;
  }
  return !unit->IsDead();
}

// Puts the unit back to idle, then either asks for the next hunting order, for a hunter body, or
// forgets the target, for a beast.
void Beast_Command::TargetEnemyIsDead() {
  Beast* unit = Unit();
  if (!unit) return;
  unit->ObjectState()->CurrentState(Object_State::State::Idle);
  unit->PlayIdleWhenEnemyIsDead();
  if (IsHunterBody())
    RepeatCurrentWork(worker_group::Classes::Hunter, false, 0);
  else
    unit->TargetEnemy = {};
}

glm::vec3 Beast_Command::GetPureTargetPosition() const {
  if (const Fight_Target* foe = _foeBeast.Get()) return foe->FightUnit().transform().Position();
  if (const Worker* foe = _foe.Get()) return foe->transform().Position();
  if (const Beast* unit = Unit())
    if (const Base_Object* target = unit->TargetEnemy.Get()) return target->transform().Position();
  return glm::vec3(0.0f);
}

// Where to walk, as opposed to GetPureTargetPosition, which says where the target is. The two
// differ for a boss and during a reorder, and only this one changes state.
glm::vec3 Beast_Command::GetTargetPosition() {
  if (const Fight_Target* foe = _foeBeast.Get()) return foe->FightUnit().transform().Position();
  if (const Worker* foe = _foe.Get()) return foe->transform().Position();
  Beast* unit = Unit();
  const Base_Object* target = unit ? unit->TargetEnemy.Get() : nullptr;
  if (!target) return glm::vec3(0.0f);
  if (target->IsBoss()) {
    // The boss's attack spot is drawn at random, so it must be drawn once only. The flag makes the
    // RangeCheck after the walk skip its distance test; without it a new draw could send the unit
    // walking again.
    isNoChangePosition = true;
    return target->GetRandomAttackPosition(unit->AttackRange());
  }
  const glm::vec3 at = target->transform().Position();
  if (Scene_Modes::isReorderNow.Get()) {
    const glm::vec3 from = unit->transform().Position();
    // Goes four fifths of the way: from x = 0 towards a target at x = 10 it heads for x = 8.
    return from + (at - from) * 0.8f;
  }
  return at;
}

// The point a hit aims at. TargetEnemy comes first here, then the fight target, then the worker,
// and the last is not scattered. With nothing to aim at it gives the origin.
glm::vec3 Beast_Command::GetTakeDamagePosition(bool isRandomPosition) const {
  const Beast* unit = Unit();
  const Base_Object* target = unit ? unit->TargetEnemy.Get() : nullptr;
  if (!target)
    if (const Fight_Target* foe = _foeBeast.Get()) target = &foe->FightUnit();
  if (!target) {
    if (const Worker* foe = _foe.Get()) return foe->TakeDamagePosition();
    return glm::vec3(0.0f);
  }
  const glm::vec3 at = target->TakeDamagePosition();
  return isRandomPosition ? Scatter(at, target->GetRandomTakeDamageOffset()) : at;
}

Base_Object* Beast_Command::GetOpponent() const {
  if (Worker* foe = _foe.Get()) return foe;
  if (const Beast* unit = Unit())
    if (Base_Object* target = unit->TargetEnemy.Get()) return target;
  Fight_Target* foe = _foeBeast.Get();
  return foe ? &foe->FightUnit() : nullptr;
}

bool Beast_Command::IsEnemyTargetMe() const {
  const Base_Object* target = _targetBeast.Get();
  return target && target->TargetEnemy.Get() == Unit();
}

// Applies to a worker foe only; a fight target is never too far. Without a movement component the
// range is 0, so any distance counts as too far.
bool Beast_Command::IsSenseTargetTooFar() const {
  const Worker* foe = _foe.Get();
  const Beast* unit = Unit();
  if (!foe || _foeBeast || !unit) return false;
  const Object_Movement* movement = unit->gameObject().GetComponent<Object_Movement>();
  const float range = movement ? movement->RangeToCheckToStop : 0.0f;
  return glm::distance(unit->transform().Position(), foe->transform().Position()) > range;
}

// Collects the living bodies within aoeRange of the unit itself or of its target. Only the blow
// around a target is held to maxTarget; the blow around the unit takes everyone it finds.
std::vector<Beast*> Beast_Command::FindAreaTargets(bool isAroundSelf) const {
  std::vector<Beast*> listed;
  const Beast* unit = Unit();
  if (!unit || !unit->beast_Data) return listed;
  const glm::vec3 centre = isAroundSelf ? unit->transform().Position() : GetTakeDamagePosition(false);
  // The shift turns the layer's number into the bit mask the query takes, so only colliders on
  // that layer are looked at.
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(centre, unit->beast_Data->aoeRange, 1u << HUNTER_LAYER)) {
    const WorkerCollider* wc = collider->gameObject().GetComponent<WorkerCollider>();
    Beast* body = wc ? wc->beast.Get() : nullptr;
    // A body can own several colliders in the sphere; the search through the list keeps it from
    // being hit more than once.
    if (!body || body->IsDead() || std::find(listed.begin(), listed.end(), body) != listed.end()) continue;
    if (const Worker* worker = wc->worker.Get()) {
      const Worker_Group* group = worker->DynamicWorkerGroup();
      const Worker_Group_Work_Holder* holder = group ? group->WorkerGroupWorkHolder() : nullptr;
      // Leaves out workers whose group has no unfinished beasts.
      if (group && holder && holder->GetBeastsUnfinishedCount() < 1) continue;
    }
    listed.push_back(body);
  }
  if (!isAroundSelf)
    while (static_cast<int>(listed.size()) > std::max(0, unit->beast_Data->maxTarget))
      listed.erase(listed.begin() + engine::Random::Range(0, static_cast<int>(listed.size())));
  return listed;
}

// ---- the loop ----

void Beast_Command::StartAttackRangeCheck() {
  Stop(_rangeCheck);
  // A routine is started only on an active object; on an inactive one the chain simply stops here.
  if (gameObject().ActiveInHierarchy()) _rangeCheck = StartRoutine(RangeCheck(false, nullptr));
}

void Beast_Command::StartSenseAttackRangeCheck(Callback callback) {
  Stop(_senseRangeCheck);
  if (gameObject().ActiveInHierarchy()) _senseRangeCheck = StartRoutine(RangeCheck(true, std::move(callback)));
}

// Decides between walking and striking. A sense check never walks: it gives up through its
// callback when the foe is too far, and otherwise goes straight to the attack.
engine::Routine Beast_Command::RangeCheck(bool isSense, Callback callback) {
  if (!IsAvailableToProcess() || (isSense && IsSenseTargetTooFar())) {
    if (callback) callback();
    co_return;
  }
  while (Unit() && Unit()->ObjectState()->CurrentState() == Object_State::State::Cooldown) co_await engine::WaitFrame{};
  Beast* unit = Unit();
  if (!unit) co_return;
  // No walk either when the target is already fixed on this unit, or when the boss spot has been
  // chosen before.
  if (!isSense && !isNoChangePosition && !IsEnemyTargetMe()) {
    const glm::vec3 to = GetTargetPosition();
    const float range = unit->AttackRange();
    if (glm::distance(unit->transform().Position(), to) > range) {
      const engine::Handle<Beast_Command> self(this);
      // Arrival starts a fresh check rather than the attack, since the target may have moved
      // during the walk. Stopping 0.1 short of the range, at 2.9 for a range of 3, keeps a small
      // overshoot from failing that check again.
      unit->MoveTo(
          to,
          [self] {
            if (Beast_Command* c = self.Get()) c->StartAttackRangeCheck();
          },
          false, std::max(0.0f, range - 0.1f), false);
      co_return;
    }
  }
  StartAttack(isSense, isSense ? std::move(callback) : nullptr);
}

void Beast_Command::StartAttack(bool isSense, Callback callback) {
  engine::RoutineHandle& slot = isSense ? _senseAttack : _attack;
  Stop(slot);
  if (gameObject().ActiveInHierarchy()) slot = StartRoutine(Attack(isSense, std::move(callback)));
}

// One swing from wind-up to follow-through. The order matters: face and animate, wait for the
// charge and release marks, launch, play out the swing, then cast, rest or start the next round.
engine::Routine Beast_Command::Attack(bool isSense, Callback callback) {
  Beast* unit = Unit();
  if (!unit || !unit->beast_Data) co_return;
  const WorkerSense* sense = unit->GetWorkerSense();
  const bool isAutoBattler = unit->isSenseUsing && sense && sense->IsAutoBattler();
  const bool isZombie = sense && sense->IsZombie();
  // Kept to notice a change of target during the swing; empty for a sense attack, which turns that
  // comparison off.
  const engine::Handle<Base_Object> remembered = isSense ? engine::Handle<Base_Object>() : unit->TargetEnemy;
  // A target still under fog gets its renderer switched on, so the hunter isn't seen hitting
  // nothing.
  if (!isSense)
    if (Base_Object* target = remembered.Get())
      if (Fog_Of_War_Object_SetActive* fog = target->FogOfWarObjectSetActive(); fog && !fog->IsRevealed())
        fog->SetRendererActive(true, true);
  auto giveUp = [&callback] {
    if (callback) callback();
  };
  if (!IsAvailableToProcess()) {
    giveUp();
    co_return;
  }
  const glm::vec3 at = GetPureTargetPosition();
  if (Object_Facing* facing = unit->ObjectFacing()) facing->FacingToDirection({at.x, at.z});
  unit->ObjectState()->CurrentState(Object_State::State::Action);
  if (Object_Animation* animation = unit->ObjectAnimation()) animation->PlayAction(false);

  const bool aspdOne = isAutoBattler && sense && sense->aspd == 1.0f;
  Durations d = GetDurations(unit->AttackSpeed(), GetChargeAttackFixer(), aspdOne);
  const GameSettingData* tuning = Tuning();
  bool isCharged = false;
  // Only a hero that is no zombie charges, and only with the setting on.
  const bool isChargeSkipped = !(unit->IsHero() && tuning && tuning->isHeroHunterChargeAttack && !isZombie);
  if (!isChargeSkipped) {
    while (d.attack > d.charge) {
      co_await engine::WaitFrame{};
      d.attack = TimerUpdate::Update(d.attack, 1.0f);
    }
    // The extra pause stops the swing's countdown, so a charged attack lasts longer by
    // chargeAttackDelay.
    float delay = tuning ? tuning->chargeAttackDelay : 0.0f;
    while (delay > 0.0f) {
      co_await engine::WaitFrame{};
      delay = TimerUpdate::Update(delay, 1.0f);
    }
    isCharged = true;
  }
  while (d.attack > d.release) {
    co_await engine::WaitFrame{};
    d.attack = TimerUpdate::Update(d.attack, 1.0f);
  }
  // Looked up again, because frames have passed and the unit may be gone.
  unit = Unit();
  if (!unit || !IsAvailableToProcess()) {
    giveUp();
    co_return;
  }
  const Base_Object* now = unit->TargetEnemy.Get();
  // The hunter was given another target in mid-swing: this blow was meant for the old one, so it
  // is counted as empty and hits nobody.
  if (IsHunterBody() && remembered && now && remembered.Get() != now) {
    ++emptySwingCount;
  } else {
    ForceLaunchAttack(false, GetOpponent(), std::nullopt, false, isCharged);
    const BeastAttackType type = unit->beast_Data->beastAttackType;
    // ForceLaunchAttack sends no shot for the two area types; their damage is dealt here, directly
    // and in the same frame.
    if (type == BeastAttackType::area || type == BeastAttackType::areaSelf) {
      const std::vector<Beast*> bodies = FindAreaTargets(type == BeastAttackType::areaSelf);
      if (!bodies.empty()) unit->RunEnemiesTakeDamage(bodies);
    }
  }
  while (d.attack > 0.0f) {
    co_await engine::WaitFrame{};
    d.attack = TimerUpdate::Update(d.attack, 1.0f);
  }
  unit = Unit();
  if (!unit || !IsAvailableToProcess()) {
    giveUp();
    co_return;
  }
  // A ready ability takes the place of the next round: the slot is emptied and the routine ends
  // without a new range check or a callback.
  if (isAutoBattler && unit->GetWorkerSense() && unit->GetWorkerSense()->IsReadyToCast()) {
    unit->GetWorkerSense()->CastAbility();
    (isSense ? _senseAttack : _attack) = {};
    co_return;
  }
  if (isAutoBattler && d.rest > 0.0f) {
    unit->PlayIdleWhenEnemyIsDead();
    while (d.rest > 0.0f) {
      co_await engine::WaitFrame{};
      // Asked on each frame, so a fight that ends during the rest ends the routine too instead of
      // waiting it out.
      if (!IsAvailableToProcess()) {
        giveUp();
        co_return;
      }
      d.rest = TimerUpdate::Update(d.rest, 1.0f);
    }
  }
  (isSense ? _senseAttack : _attack) = {};
  // By now the slot is empty. A hunter's next check can lead to StartAttack, whose Stop would
  // otherwise hit this routine while it still runs.
  StartAttackCooldown(isSense, std::move(callback));
}

void Beast_Command::StartAttackCooldown(bool isSense, Callback callback) {
  if (IsHunterBody()) {
    // A hunter never rests: it looks at its range again at once.
    if (isSense)
      StartSenseAttackRangeCheck(std::move(callback));
    else
      StartAttackRangeCheck();
    return;
  }
  Stop(_cooldown);
  if (gameObject().ActiveInHierarchy()) _cooldown = StartRoutine(Cooldown());
}

// Holds the beast in the Cooldown state, which RangeCheck waits on, and then returns to the plain
// range check. Each way out after the wait leaves that state, or a waiting check would never go
// on.
engine::Routine Beast_Command::Cooldown() {
  if (!IsAvailableToProcess()) co_return;
  Beast* unit = Unit();
  unit->ObjectState()->CurrentState(Object_State::State::Cooldown);
  if (Object_Animation* animation = unit->ObjectAnimation()) {
    if (unit->TargetEnemy)
      animation->PlayIdleAggro(false);
    else
      animation->PlayIdle(false);
  }
  float left = unit->AttackCooldown();
  while (left > 0.0f) {
    co_await engine::WaitFrame{};
    left = TimerUpdate::Update(left, 1.0f);
  }
  unit = Unit();
  if (!unit || !IsAvailableToProcess()) {
    if (unit && unit->ObjectState()->CurrentState() == Object_State::State::Cooldown)
      unit->ObjectState()->CurrentState(Object_State::State::Idle);
    co_return;
  }
  unit->ObjectState()->CurrentState(Object_State::State::Idle);
  // Emptied before the next check, as this routine is about to end by itself.
  _cooldown = {};
  StartAttackRangeCheck();
}

// ---- shots ----

void Beast_Command::ForceLaunchAttack(bool isDeadShot, Base_Object* target, std::optional<float> angle,
                                      bool isForceProjectile, bool isChargeAttack, autobattler_data::Ability ability) {
  using A = autobattler_data::Ability;
  Beast* unit = Unit();
  if (!unit || !unit->beast_Data || !target) return;
  const Beast_Data& data = *unit->beast_Data;
  WorkerSense* sense = unit->GetWorkerSense();
  const bool isFighter = unit->isSenseUsing && sense && sense->IsAutoBattler();
  const AutoBattlerData* fighterData = isFighter ? sense->autoBattlerData : nullptr;
  const A passive = fighterData ? fighterData->passiveAbility : A::None;
  const bool isPierce = isFighter && (ability == A::PierceShot || passive == A::PierceShot);
  const bool isSplit = isFighter && (passive == A::DoubleFire || passive == A::TripleFire || passive == A::SplitShot);
  const int splitCount = passive == A::DoubleFire ? 2 : passive == A::TripleFire ? 3 : 0;
  const float speed = fighterData ? fighterData->projectileSpeed : data.projectilePower;

  const Object_Facing* facing = unit->gameObject().GetComponent<Object_Facing>();
  const glm::vec3 at = unit->transform().Position();
  // Mirrors the muzzle with the sprite: a unit at x = 10 with an offset of 1.5 fires from 11.5, or
  // from 8.5 when flipped.
  const glm::vec3 start(facing && facing->IsFlipX() ? at.x - attackPosition.x : at.x + attackPosition.x, at.y,
                        at.z + attackPosition.z);
  if ((data.beastAttackType != BeastAttackType::projectile || isPierce || isSplit) && !isForceProjectile) {
    if (isPierce || data.beastAttackType == BeastAttackType::line) {
      if (const LineAttackFire& fire = fireLineAttack.Get()) {
        ++shotCount;
        fire(unit, start, at, target->TakeDamagePosition(), speed, !isChargeAttack, angle);
      }
    } else if (isSplit || data.beastAttackType == BeastAttackType::split) {
      if (WorkerSense::FighterLink* fighter = isFighter ? sense->AutoBattler() : nullptr) {
        fighter->SetupSplitShot(splitCount, true);
        ++shotCount;
        fighter->NormalSplitShot(target->GetWorkerSense(), 0.0f, unit->AttackRange(), false);
      }
    }
    return;
  }
  Beast_Projectile* shot = unit->GetAvailableProjectile();
  // With no projectile to be had the attack passes without a shot and isn't counted.
  if (!shot) return;
  const glm::vec3 end = Scatter(target->TakeDamagePosition(), target->GetRandomTakeDamageOffset());
  // The shot lands frames later, when the unit, the projectile or the target may be gone; a handle
  // then gives null where a pointer would dangle.
  const engine::Handle<Beast_Command> self(this);
  const engine::Handle<Beast_Projectile> shotHandle(shot);
  const engine::Handle<Base_Object> aimed(target);
  // A charged shot doesn't add to the fighter's gain on hit.
  const bool isSpIncrease = !isChargeAttack;
  ++shotCount;
  shot->Fire(
      start, end, speed, false, isChargeAttack,
      [self, shotHandle, aimed, isChargeAttack, isSpIncrease, isDeadShot] {
        if (Beast_Command* c = self.Get())
          c->OnProjectileHit(shotHandle.Get(), isChargeAttack, aimed.Get(), isSpIncrease, isDeadShot);
      },
      data.projectileStopDistance, &target->gameObject(), isSpIncrease, isDeadShot);
  shot->Owner(&unit->gameObject());
}

// Settles a landed shot. Damage is worked out from the unit's state at impact, not at launch.
void Beast_Command::OnProjectileHit(Beast_Projectile* projectile, bool isChargeAttack, Base_Object* target,
                                    bool isSpIncrease, bool isDeadShot) {
  Beast* unit = Unit();
  if (!unit) return;
  if (projectile && isChargeAttack && ChargeAttackHitParticlePooling::Instance)
    ChargeAttackHitParticlePooling::Instance->Spawn(projectile->transform().Position(), 1.0f);
  // Handed back before any check, so a shot that no longer counts still returns to the stock.
  if (projectile) unit->ReturnProjectile(projectile);
  // A dead shot counts even when the fight is over or the target is gone. It is tested first,
  // which also spares the side effect of IsAvailableToProcess.
  if (!(isDeadShot || (IsAvailableToProcess() && target))) return;
  const float damage =
      unit->beast_Data ? Beast::WithAbilityTable(unit->GetAttackDamage(unit->beast_Data->atkDmg)) : 0.0f;
  WorkerSense* targetSense = target ? target->GetWorkerSense() : nullptr;
  const WorkerSense* mine = unit->GetWorkerSense();
  const bool isFighter = unit->isSenseUsing && mine && mine->IsAutoBattler();
  // The receiver depends on the kind of fight: an auto battler's target, then a fight target, then
  // an opposing worker, and last the hunted enemy, which gets the point of impact.
  if (targetSense && isFighter) {
    if (isSpIncrease) unit->OnFighterHit();
    targetSense->TakeDamage(damage, unit->GetWorkerSense(), false, isDeadShot);
  } else if (Fight_Target* foe = _foeBeast.Get()) {
    foe->FightUnit().TakeDamage(nullptr, damage, unit, nullptr, 0);
  } else if (Worker* foe = _foe.Get(); foe && foe->GetWorkerSense()) {
    unit->OnFighterHit();
    foe->GetWorkerSense()->TakeDamage(damage, unit->GetWorkerSense(), false, isDeadShot);
  } else {
    // Without a projectile the unit's own position stands in as the point of impact.
    const glm::vec3 at = projectile ? projectile->transform().Position() : unit->transform().Position();
    unit->RunEnemyTakeDamage(&at, isChargeAttack);
  }
}

}  // namespace thornveil
