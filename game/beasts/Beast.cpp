/*
 * Carries a creature from set-up by its data record through idling, fighting, burning and death
 * with its drops. Idling is a loop: StartIdle sets a timer, IdleRoutine counts it down and walks
 * the beast to a point near spawnPosition, and OnMoved starts over. A hit from an attacker breaks
 * the loop, picks a target and passes control to the Beast_Command; a hit that empties the health
 * goes to Dead instead. These paths share TargetEnemy, the object state and the idle handle, so
 * attacked, burning and dying beasts first cancel pending idling. Shots come from a pool each
 * beast owns.
 */
#include "game/beasts/Beast.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/Beast_Command.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/SplitPileCalculation.hpp"

namespace thornveil {

namespace {
// Null until the data holder and its settings both exist, so callers must test the result.
const GameSettingData* Tuning() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}
const Game_Database* Database() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}
bool IsChicken(autobattler_data::Character c) {
  using C = autobattler_data::Character;
  return c == C::SmallChicken || c == C::MediumChicken || c == C::BigChicken || c == C::BlueChicken;
}
// Keys that pair Invoke with CancelInvoke. Both sides must use the same constant, or a pending
// call outlives the state that started it.
constexpr const char* START_IDLE = "StartIdle";
constexpr const char* START_BURNING = "StartBurningPanicMove";
constexpr const char* MOVE_BURNING = "MoveAroundSpawnPositionBurning";
constexpr const char* HIDE_BAR = "OnWaitToHideHPBar";
}  // namespace

Beast::Beast() = default;
Beast::~Beast() = default;

void Beast::Awake() {
  // Reuses a command already on the object and adds one otherwise. It is installed before OnCreate
  // because Initialize writes the attack position into it.
  Beast_Command* command = gameObject().GetComponent<Beast_Command>();
  if (!command) command = gameObject().AddComponent<Beast_Command>();
  command->beast = engine::Handle<Beast>(this);
  UseObjectCommand(command);
  OnCreate();
}

void Beast::OnCreate() { Initialize(nullptr); }

void Beast::OnDestroy() {
  Base_Object::OnDestroy();
  // Shots are game objects of their own, parked or in flight, so the beast destroys them along
  // with itself. The handles skip shots that are already gone.
  for (auto* list : {&_usedProjectiles, &_unusedProjectiles})
    for (auto& h : *list)
      if (Beast_Projectile* p = h.Get()) engine::Destroy(&p->gameObject());
  _usedProjectiles.clear();
  _unusedProjectiles.clear();
}

// The unchecked cast relies on Awake having installed a Beast_Command as the object's command;
// installing another kind would break it.
Beast_Command* Beast::BeastCommand() { return static_cast<Beast_Command*>(ObjectCommand()); }

const std::string& Beast::UID() const {
  // A boss is one of a kind and its saved record is kept under its kind's uid.
  if (_uid.empty() && IsBoss()) _uid = beast_Data->uid;
  if (_uid.empty()) {
    // A beast at (3.9, 0.0, -2.7) becomes "BEAST_3_0_-2". Two beasts whose positions truncate to
    // the same numbers share a uid.
    const glm::vec3 p = transform().Position();
    char text[96];
    std::snprintf(text, sizeof text, "BEAST_%d_%d_%d", static_cast<int>(std::trunc(p.x)),
                  static_cast<int>(std::trunc(p.y)), static_cast<int>(std::trunc(p.z)));
    _uid = text;
  }
  return _uid;
}

// Also serves as the restart of a used beast: health, drop counters, tint and idling all return to
// their starting values. The steps depend on their order, as noted below.
void Beast::Initialize(const Beast_Data* data) {
  if (data) beast_Data = data;
  if (!beast_Data) return;
  const auto& a = beast_Data->attackPosition;
  _attackPosition = {a[0], a[1], a[2]};
  if (Beast_Command* command = BeastCommand()) {
    command->attackPosition = _attackPosition;
    command->chargeAttackFixer = beast_Data->chargeAttackFixer;
  }
  // Must come before senseHp, which is filled from the new MaxHp.
  SetupHP();
  senseHp = MaxHp();
  _moveSpeed = MovementSpeed();
  if (Object_Movement* movement = ObjectMovement(); movement && !beast_Data->isWorker) movement->moveSpeed = _moveSpeed;
  _currentDropped = 0;
  _isPieceDropped = false;
  MaxDrop(beast_Data->maxDrop);
  if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = glm::vec4(1.0f);
  // Drops a retry left from before the restart; otherwise it would fire later and start idling a
  // second time.
  CancelInvoke(START_IDLE);
  StartIdle();
  HideHealthBar();
  RefreshColor();
  AdditionalInitialize();
  if (!beast_Data->isWorker) onBeastSync.Raise(engine::Handle<Fight_Target>(this));
  if (!isSenseUsing) PlayIdleWhenEnemyIsDead();
}

void Beast::SetupHP() {
  // Writes the fields directly and so passes by the virtual Hp and MaxHp setters. A class that
  // keeps its health elsewhere has to override this method as well.
  _maxHp = beast_Data ? beast_Data->hp : 0.0f;
  _hp = _maxHp;
}

void Beast::RefreshColor() {
  Red_Sprite* red = red_Sprite.Get();
  if (!red) return;
  if (IsDead())
    red->SetToRedColor();
  else
    red->SetToNormalColor();
}

bool Beast::IsDead() const {
  // A unit driven by its sense lives on senseHp, not on Hp.
  if (isSenseUsing) return senseHp <= 0.0f;
  // The MaxHp test keeps a beast that has no record yet, with 0 of 0 health, from counting as
  // dead.
  return Hp() <= 0.0f && MaxHp() > 0.0f;
}

bool Beast::IsBoss() const { return beast_Data && beast_Data->IsBoss(); }

// Null both without a target and when the target is not a Beast.
Beast* Beast::TargetBeastEnemy() const { return dynamic_cast<Beast*>(TargetEnemy.Get()); }

bool Beast::IsFinishHunt() const {
  if (IsDead()) return false;
  const Base_Object* target = TargetEnemy.Get();
  return !target || target->gameObject().IsDestroyPending() || !target->gameObject().ActiveInHierarchy() ||
         target->IsDead();
}

// More than a query: finding an ordinary target dead also tells the command to repeat its current
// work as a hunter. A sense-driven target gives only the answer, and a missing target counts as
// dead.
bool Beast::IsTargetEnemyDead() {
  Base_Object* target = TargetEnemy.Get();
  if (!target) return true;
  if (target->isSenseUsing) return target->IsDead();
  if (!target->IsDead()) return false;
  if (Beast_Command* command = BeastCommand()) command->RepeatCurrentWork(worker_group::Classes::Hunter, false, 0);
  return true;
}

// Idling must not restart while something else moves the beast: a fight, a burn or a push.
bool Beast::IsAbleToStartIdleAgain() const {
  return !TargetEnemy && !(ObjectBuff()->GetDamageOverTimeDebuff() > 0.0f) && !ObjectBuff()->IsPush();
}

// This is the length of the action clip, so a larger value means a slower attack.
float Beast::AttackSpeed() const {
  const Object_Animation* animation = gameObject().GetComponent<Object_Animation>();
  return animation ? animation->ActionClipLength() : Object_Animation::DEFAULT_CLIP_LENGTH;
}
float Beast::AttackRange() const { return beast_Data ? beast_Data->atkRange : 0.0f; }
float Beast::AttackCooldown() const { return beast_Data ? beast_Data->atkCd : 0.0f; }

float Beast::MovementSpeed() const {
  float speed = beast_Data ? beast_Data->moveSpeed : 0.0f;
  const GameSettingData* tuning = Tuning();
  // The slowdown depends on the object state, not on health: a unit that still has state Dead
  // while it walks, as MoveTo allows with isFromDead, gets the injured speed.
  if (tuning && tuning->isInjuredWhenLose && ObjectState()->CurrentState() == Object_State::State::Dead)
    speed *= tuning->injuredSpeedMultiplier;
  return speed;
}

float Beast::GetAttackDamage(float overrideBaseDamage) const {
  const WorkerSense* sense = GetWorkerSense();
  // A battle fighter hits with its sense's damage, whatever base the caller passed; the base class
  // then works from that value.
  if (isSenseUsing && sense && sense->IsAutoBattler()) overrideBaseDamage = sense->damage;
  return Base_Object::GetAttackDamage(overrideBaseDamage);
}

float Beast::GetRandomTakeDamageOffset() const { return beast_Data ? beast_Data->randomTakeDamagePosition : 0.0f; }

glm::vec3 Beast::TakeDamagePosition() const {
  const engine::GameObject* point = takeDamagePosition.Get();
  return point ? point->transform().Position() : transform().Position();
}

bool Beast::IsEnableAble() const { return Base_Object::IsEnableAble(); }

float Beast::AdditionalDamageValue(float value) const {
  if (!beast_Data || !IsChicken(beast_Data->character)) return value;
  const float bonus = chickenWeakenPercentage.Get() ? chickenWeakenPercentage.Get()() : 0.0f;
  // With a bonus of 0.2, a hit of 10 on a chicken becomes 12. An unset bonus counts as 0 and
  // leaves the hit unchanged.
  return value * (1.0f + bonus);
}

// ---- health bar ----

// Fills the bar the beast holds; showing and hiding it is the hits' and the death's business, so a
// fallen beast's hidden bar stays hidden.
void Beast::UpdateHpBar() {
  if (Beast_HUD* hud = beast_HUD.Get()) hud->UpdateHP(Hp(), MaxHp(), 0.0f, 0.0f, 0.0f);
}
void Beast::HideHealthBar() {
  if (Beast_HUD* hud = beast_HUD.Get()) hud->HideHPBar();
}
void Beast::ShowHealthBar(int layer) {
  if (Beast_HUD* hud = beast_HUD.Get()) hud->Show(layer);
}
void Beast::OnWaitToHideHPBar() {
  // The target is tested when the call runs, so a beast that has found a new opponent since the
  // hide was requested keeps its bar.
  if (!TargetEnemy) HideHealthBar();
}

// ---- damage and death ----

void Beast::TakeDamage(const glm::vec3* position, float dmg, Base_Object* attackers, Worker* worker, int layer) {
  (void)position;
  // The clamp keeps health within 0 and MaxHp: a hit of 8 on 5 health leaves 0, not -3.
  Hp(std::clamp(Hp() - AdditionalDamageValue(dmg), 0.0f, MaxHp()));
  if (Hp() <= 0.0f) {
    // Dead hides the bar, and the update after it only refreshes the values.
    Dead(worker, false);
    UpdateHpBar();
    return;
  }
  // Damage without an attacker, such as burning ticks, changes no target and leaves idling alone.
  // Burning passes layer 0, so it brings up the bar of a boss only.
  if (!attackers) {
    if (layer != 0 || IsBoss()) ShowHealthBar(layer);
    UpdateHpBar();
    return;
  }
  CancelInvoke(START_IDLE);
  if (_idleRoutine) StopRoutine(_idleRoutine);
  _idleRoutine = {};
  _isIdleCounting = false;
  // Only a wander is cut short. A walk ordered by the command goes on.
  if (ObjectState()->CurrentState() == Object_State::State::Wander)
    if (Object_Movement* movement = ObjectMovement()) movement->ForceStopMoving();
  if (layer != 0) ShowHealthBar(layer);
  SetHealthBarHeight();
  bool retarget = false;
  if (beast_Data && beast_Data->isWorker) {
    const Base_Object* target = TargetEnemy.Get();
    // A worker's body keeps its living target however many others hit it, and it uses no attacker
    // list.
    retarget = !target || target->IsDead();
    if (retarget) TargetEnemy = engine::Handle<Base_Object>(attackers);
  } else {
    // One attacker that is gone, dead or aiming elsewhere empties the whole list. Those still
    // fighting come back with their next hit.
    const bool stale = std::any_of(_attackers.begin(), _attackers.end(), [this](const engine::Handle<Base_Object>& h) {
      const Base_Object* a = h.Get();
      return !a || a->IsDead() || a->TargetEnemy.Get() != this;
    });
    if (stale) _attackers.clear();
    // Each attacker is listed once, so repeated hits do not raise its chance in the pick below.
    // The current attacker is now in the list, so the pick never faces an empty one.
    if (std::none_of(_attackers.begin(), _attackers.end(),
                     [&](const engine::Handle<Base_Object>& h) { return h.Get() == attackers; }))
      _attackers.emplace_back(attackers);
    const Base_Object* target = TargetEnemy.Get();
    // Cooldown is the moment when a beast may switch between living attackers; otherwise it stays
    // with its target.
    retarget = !target || target->IsDead() || ObjectState()->CurrentState() == Object_State::State::Cooldown;
    if (retarget) {
      const int pick = engine::Random::Range(0, static_cast<int>(_attackers.size()));
      TargetEnemy = _attackers[static_cast<std::size_t>(pick)];
    }
  }
  if (retarget) {
    Base_Object* target = TargetEnemy.Get();
    // Such a beast turns towards its attacker but gets no order to fight.
    if (beast_Data && beast_Data->isNotAttackBack) {
      if (Object_Facing* facing = ObjectFacing(); facing && target) {
        const glm::vec3 at = target->transform().Position();
        facing->FacingToDirection({at.x, at.z});
      }
    } else if (Beast_Command* command = BeastCommand()) {
      command->OrderToAction(target, nullptr);
    }
  }
  HideDebuffAura(false);
  UpdateHpBar();
}

void Beast::Heal(float healAmount) {
  Hp(std::clamp(Hp() + healAmount, 0.0f, MaxHp()));
  UpdateHpBar();
}

// Ends the current life. A worker's body leaves early: it gets no drop, kill count, respawn or
// death event, since those belong to map beasts.
void Beast::Dead(Worker* worker, bool isNoDrop) {
  DoneBurningDebuff();
  ++_deadCount;
  ObjectState()->CurrentState(Object_State::State::Dead);
  // Cleared before OnWaitToHideHPBar below, which would leave the bar up while a target is set.
  TargetEnemy = {};
  Hp(0.0f);
  if (Beast_Command* command = BeastCommand()) command->StopAllWork();
  if (Object_Movement* movement = ObjectMovement()) movement->ForceStopMoving();
  CancelInvoke(START_IDLE);
  if (_idleRoutine) StopRoutine(_idleRoutine);
  _idleRoutine = {};
  _isIdleCounting = false;
  OnWaitToHideHPBar();
  if (beast_Data && beast_Data->isWorker) {
    RefreshColor();
    PlayIdleWhenEnemyIsDead();
    OnSetupHpWhenDead();
    return;
  }
  // A boss stays visible after death; other beasts are hidden and held hidden through the fog.
  if (Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.Get(); fog && !IsBoss()) {
    fog->SetRendererActive(false, false);
    fog->isForceHide = true;
  }
  if (engine::SpriteRenderer* shadow = spriteRendererShadow.Get()) shadow->SetEnabled(false);
  RefreshColor();
  if (!isNoDrop) {
    // Counted before DropResources, which raises _currentDropped to the maximum and would make
    // this test fail. A beast with a maximum drop of 0 is therefore not counted.
    if (_currentDropped < MaxDrop()) {
      if (worker)
        ++killsByHunters;
      else
        ++killsByOthers;
    }
    if (Object_Animation* animation = ObjectAnimation()) animation->PlayDead(false);
    DropResources(worker);
  }
  // The respawn is readied before the event, so listeners to onDead meet a beast whose death is
  // fully handled.
  if (Beast_Respawn* respawn = beast_Respawn.Get()) respawn->ReadyToRespawn();
  onDead.Raise(this);
}

void Beast::DropResources(Worker* worker) {
  _dropPositions.clear();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = Database();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  // Leaves before touching the drop counters, so a call made without data does not use up the
  // drop.
  if (!world || !db || !beast_Data) return;
  if (_currentDropped < MaxDrop()) {
    const int amount = MaxDrop() - _currentDropped;
    // Marked as dropped before anything is handed out, so a second call in the same life finds
    // nothing left. With a maximum of 6 and 2 already dropped, the amount is 4.
    _currentDropped = MaxDrop();
    const Resources_Drop_Data* record =
        beast_Data->objDrop.empty() ? nullptr : db->GetResourcesDrop(beast_Data->objDrop);
    if (!record) {
      engine::Log::Warning("no drop record '" + beast_Data->objDrop + "' for " + beast_Data->uid);
    } else if (!worker) {
      world->inventory.StorageStore(amount, record->currency_Type);
      // The whole amount is stored, but the particle count is capped: for 12 units, 12 are stored
      // and 5 particles are requested.
      FireParticle(std::clamp(amount, 0, 5), record->currency_Type, nullptr);
    } else {
      SplitPileCalculation::Piles piles{};
      // Calculate fills the first count entries of piles, and one drop is spawned for each. The
      // run's total grows by the amount, not by the number of piles.
      const int count = SplitPileCalculation::Calculate(amount, piles);
      huntDropAmount = huntDropAmount.Get() + amount;
      FloorDropHelper* floor = ResourceDropSpawner::CurrentFloorDropHelper();
      const glm::vec3 at = transform().Position();
      for (int i = 0; i < count; ++i)
        ResourceDropSpawner::Spawn(i, piles[static_cast<std::size_t>(i)], record, this, nullptr, _dropPositions, worker,
                                   floor, at, RandomDropPosition(at), nullptr, false);
    }
  }
  if (_isPieceDropped) return;
  // Set before the empty check, so the one chance per life is spent even by a beast without
  // pieces. Initialize gives it back.
  _isPieceDropped = true;
  const auto& pieces = beast_Data->bossPieceData.datas;
  if (pieces.empty()) return;
  const BossPieceData::Data& piece =
      pieces[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pieces.size())))];
  Save* save = &holder->Save();
  // Entered in the save before the chest record is looked up, so the piece is kept even when there
  // is no chest to show.
  save->bossPieceInventory.deliveryDatas.push_back({piece.uid, false, save->currentWorld});
  const glm::vec3 at = transform().Position();
  const glm::vec3 dropAt = RandomDropPosition(at);
  const Resources_Drop_Data* chest = db->GetResourcesDropDataByBeastUID(beast_Data->uid);
  if (!chest) return;
  if (!worker) {
    // With no worker to carry it, the piece is marked as delivered at once.
    save->bossPieceInventory.Deliveried(piece.uid);
    FireParticle(1, chest->currency_Type, nullptr);
  } else {
    ResourceDropSpawner::Spawn(0, 1, chest, this, nullptr, _dropPositions, worker,
                               ResourceDropSpawner::CurrentFloorDropHelper(), at, dropAt, &piece, false);
  }
}

glm::vec3 Beast::RandomDropPosition(glm::vec3 centre) const {
  return ResourceDropSpawner::RandomDropPosition(centre, _dropPositions);
}

// Lands one hit on the current target. An ordinary target learns who struck it and may turn on
// this beast; a sense-driven one takes the damage through its sense.
void Beast::RunEnemyTakeDamage(const glm::vec3* position, bool /*isChargeAttack*/) {
  Base_Object* target = TargetEnemy.Get();
  if (!target || !beast_Data) return;
  const float damage = WithAbilityTable(GetAttackDamage(beast_Data->atkDmg));
  if (!target->isSenseUsing) {
    target->TakeDamage(position, damage, this, nullptr, 10);
  } else if (WorkerSense* sense = target->GetWorkerSense()) {
    OnFighterHit();
    sense->TakeDamage(damage, GetWorkerSense(), false, false);
  }
  if (target->IsDead()) {
    if (auto* beast = dynamic_cast<Beast*>(target)) {
      if (target->IsBoss())
        beast->OnWaitToHideHPBar();
      else
        beast->Invoke(HIDE_BAR, 1.0f, [h = engine::Handle<Beast>(beast)] {
          if (Beast* b = h.Get()) b->OnWaitToHideHPBar();
        });
    }
  }
}

float Beast::WithAbilityTable(float damage) {
  const Game_Database* db = Database();
  return db ? db->abilityData.GetDamage(damage, autobattler_data::Ability::None) : damage;
}

void Beast::OnFighterHit() {
  const WorkerSense* sense = GetWorkerSense();
  if (!isSenseUsing || !sense || !sense->IsAutoBattler()) return;
  if (sense->autoBattlerData) IncreaseSp(sense->autoBattlerData->damage);
  if (WorkerSense::FighterLink* fighter = sense->AutoBattler()) fighter->OnHitAbility();
}

// Hits several beasts at the plain attack damage, without the ability table that
// RunEnemyTakeDamage applies. Null and already dead entries are skipped, so no beast dies twice
// from one call.
void Beast::RunEnemiesTakeDamage(const std::vector<Beast*>& targets) {
  if (!beast_Data) return;
  for (Beast* target : targets) {
    if (!target || target->IsDead()) continue;
    target->TakeDamage(nullptr, GetAttackDamage(beast_Data->atkDmg), this, nullptr, 10);
    if (target->IsDead()) {
      if (target->IsBoss())
        target->OnWaitToHideHPBar();
      else
        target->Invoke(HIDE_BAR, 1.0f, [h = engine::Handle<Beast>(target)] {
          if (Beast* b = h.Get()) b->OnWaitToHideHPBar();
        });
    }
  }
}

void Beast::PlayIdleWhenEnemyIsDead() {
  Object_Animation* animation = ObjectAnimation();
  if (!animation) return;
  if (IsHunterNewcomer())
    animation->PlayIdleNewcomer(false);
  else
    animation->PlayIdle(false);
}

// ---- idling and wandering ----

void Beast::StartIdle() {
  // A cut-scene's actor moves only as its script says.
  if (!beast_Data || !beast_Data->isWandering || isUseInCutscene) return;
  // Half of the tries start the timer and the rest try again after a delay of 5, so about one
  // beast in eight is still waiting after three tries.
  if (engine::Random::Value() <= BEAST_WANDER_CHANCE) {
    _idleTimer = engine::Random::Range(beast_Data->idleTimerMinMax[0], beast_Data->idleTimerMinMax[1]);
    if (_idleRoutine) StopRoutine(_idleRoutine);
    _idleRoutine = {};
    // An inactive object gets a timer value but no routine; StartIdle has to be called again once
    // it is active.
    if (gameObject().ActiveInHierarchy()) _idleRoutine = StartRoutine(IdleRoutine());
  } else {
    CancelInvoke(START_IDLE);
    Invoke(START_IDLE, BEAST_WANDER_RETRY_TIMER, [this] { StartIdle(); });
  }
}

engine::Routine Beast::IdleRoutine() {
  _isIdleCounting = true;
  co_await engine::WaitFrame{};
  while (_idleTimer > 0.0f) {
    const engine::SpriteRenderer* sprite = spriteRenderer.Get();
    // Off screen the culling switches the sprite off: the beast stands still until restarted.
    if (sprite && !sprite->Enabled()) {
      _isIdleCounting = false;
      _idleRoutine = {};
      co_return;
    }
    _idleTimer = TimerUpdate::Update(_idleTimer, 1.0f);
    if (_idleTimer > 0.0f) co_await engine::WaitFrame{};
  }
  _isIdleCounting = false;
  // Cleared before the move. Without a movement component the move ends at once and OnMoved calls
  // StartIdle, which would stop this routine through the old handle; clearing it afterwards would
  // lose the new one.
  _idleRoutine = {};
  if (ObjectBuff()->GetDamageOverTimeDebuff() > 0.0f) co_return;
  // The home point is taken once, where the first idle ends. Later wanders are measured from it,
  // so the beast does not drift away step by step.
  if (!_isStoreSpawnPosition) {
    _isStoreSpawnPosition = true;
    spawnPosition = transform().Position();
  }
  MoveAroundSpawnPosition();
}

void Beast::MoveAroundSpawnPosition() {
  if (!beast_Data) return;
  float range = beast_Data->wanderRange;
  if (ObjectBuff()->GetDamageOverTimeDebuff() > 0.0f) range *= 0.5f;
  // Without a CalculateDistance instance the beast moves to where it stands, which still ends in
  // OnMoved and keeps the idle loop alive.
  glm::vec3 target = transform().Position();
  if (CalculateDistance* distance = CalculateDistance::Instance.Get())
    target = distance->GetRandomPositionFromSpot(spawnPosition, range);
  MoveTo(target, nullptr, true, 0.1f, false);
}

void Beast::MoveTo(glm::vec3 position, std::function<void()> callback, bool isWandering, float stopDistance,
                   bool isFromDead) {
  if (IsDead() && !isFromDead) return;
  // Replaces the callback of a move still under way; the earlier one will not run.
  _movementCallback = std::move(callback);
  Object_Movement* movement = ObjectMovement();
  // Read before the state changes below, because MovementSpeed looks at the state. A worker's
  // speed is left as it is.
  if (movement && !(beast_Data && beast_Data->isWorker)) movement->moveSpeed = MovementSpeed();
  // A move from death that is not a wander keeps the state Dead.
  if (isWandering)
    ObjectState()->CurrentState(Object_State::State::Wander);
  else if (!isFromDead)
    ObjectState()->CurrentState(Object_State::State::Walk);
  if (Object_Animation* animation = ObjectAnimation()) animation->PlayWalk(false);
  if (!movement) {
    transform().SetPosition(position);
    OnMoved();
    return;
  }
  // The beast may be destroyed before it arrives, so the callback holds a handle instead of a bare
  // pointer.
  const engine::Handle<Beast> self(this);
  movement->Move(
      position,
      [self](Worker*) {
        if (Beast* b = self.Get()) b->OnMoved();
      },
      stopDistance);
}

void Beast::OnMoved() {
  if (ObjectState()->CurrentState() != Object_State::State::Dead)
    ObjectState()->CurrentState(Object_State::State::Idle);
  if (Object_Animation* animation = ObjectAnimation()) {
    if (!TargetEnemy || (beast_Data && beast_Data->isWorker))
      PlayIdleWhenEnemyIsDead();
    else
      animation->PlayIdleAggro(false);
  }
  if (_movementCallback) {
    // Taken out of the field before the call, since the callback may start another move and store
    // its own callback there. A move with a callback does not resume idling; what follows is up to
    // the callback.
    std::function<void()> done = std::move(_movementCallback);
    _movementCallback = nullptr;
    done();
    return;
  }
  CancelInvoke(START_IDLE);
  StartIdle();
}

// ---- burning panic ----

void Beast::StartBurningPanicMove() {
  // Burning alternates between two methods: this one waits for a delay of 2,
  // MoveAroundSpawnPositionBurning runs the beast to a new point, and arrival leads back here.
  // Cancelling first keeps a single move pending.
  CancelInvoke(MOVE_BURNING);
  if (!(ObjectBuff()->GetDamageOverTimeDebuff() > 0.0f) || IsDead()) {
    DoneBurningDebuff();
    return;
  }
  CancelInvoke(START_IDLE);
  if (_idleRoutine) StopRoutine(_idleRoutine);
  _idleRoutine = {};
  _isIdleCounting = false;
  Invoke(MOVE_BURNING, BEAST_BURNING_LOOP_TIMER, [this] { MoveAroundSpawnPositionBurning(); });
}

void Beast::MoveAroundSpawnPositionBurning() {
  if (!(ObjectBuff()->GetDamageOverTimeDebuff() > 0.0f) || IsDead()) {
    DoneBurningDebuff();
    return;
  }
  // A beast that cannot move keeps the loop going without a walk, so the end of the burn is still
  // noticed.
  if (!beast_Data || beast_Data->moveSpeed <= 0.0f) {
    CancelInvoke(START_BURNING);
    Invoke(START_BURNING, BEAST_BURNING_LOOP_TIMER, [this] { StartBurningPanicMove(); });
    return;
  }
  CalculateDistance* distance = CalculateDistance::Instance.Get();
  if (!distance) return;
  // Panic stays within half the wander range: for a range of 6, the value passed is 3.
  const glm::vec3 target = distance->GetRandomPositionFromSpot(spawnPosition, beast_Data->wanderRange * 0.5f);
  MoveTo(
      target, [this] { StartBurningPanicMove(); }, true, 0.1f, false);
}

void Beast::DoneBurningDebuff() {
  // A beast with listed attackers is still in a fight and keeps its bar.
  if (_attackers.empty()) HideHealthBar();
}

void Beast::OnDamageOverTimeDamaged(float damageOverTime, bool isTimeOut) {
  Base_Object::OnDamageOverTimeDamaged(damageOverTime, isTimeOut);
  if (IsDead()) {
    CancelInvoke(START_BURNING);
    CancelInvoke(MOVE_BURNING);
    return;
  }
  const glm::vec3 at = transform().Position();
  // No attacker is passed, so a burn does not make the beast turn on anyone.
  TakeDamage(&at, damageOverTime, nullptr, nullptr, 0);
  if (isTimeOut) {
    CancelInvoke(START_BURNING);
    CancelInvoke(MOVE_BURNING);
    if (IsAbleToStartIdleAgain()) StartIdle();
  }
}

void Beast::OnPush(bool isFinishPush) {
  Base_Object::OnPush(isFinishPush);
  if (isFinishPush && IsAbleToStartIdleAgain()) StartIdle();
}

void Beast::ForceStopForActingGodMode() {
  if (_idleRoutine) {
    StopRoutine(_idleRoutine);
    _idleRoutine = {};
    _isIdleCounting = false;
    if (Object_Movement* movement = ObjectMovement()) movement->ForceStopMoving();
  }
  if (Beast_Command* command = BeastCommand()) command->StopAllWork();
  TargetEnemy = {};
  // Emptied along with the target, so the next hit picks from new attackers only.
  _attackers.clear();
  HideHealthBar();
}

// ---- projectile pool ----

Beast_Projectile* Beast::GetAvailableProjectile() {
  Beast_Projectile* projectile = nullptr;
  while (!_unusedProjectiles.empty() && !projectile) {
    // Takes the longest parked shot first. Handles whose shot was destroyed are dropped on the way
    // until a live one turns up or the list is empty.
    projectile = _unusedProjectiles.front().Get();
    _unusedProjectiles.erase(_unusedProjectiles.begin());
  }
  if (!projectile) {
    engine::GameObject* o = objProjectile ? engine::TemplateLibrary::Instantiate(objProjectile.get()) : nullptr;
    if (!o) {
      // Without a template of its own a shot is the plain hunting shot, seen in the air.
      o = engine::GameObject::Create("Beast shot");
      o->AddComponent<engine::SpriteRenderer>("effects/hunt_shot", glm::vec2(SHOT_SIZE, SHOT_SIZE))->sortingOrder =
          SHOT_SORTING_ORDER;
    }
    projectile = o->GetComponent<Beast_Projectile>();
    if (!projectile) projectile = o->AddComponent<Beast_Projectile>();
  }
  _usedProjectiles.emplace_back(projectile);
  projectile->gameObject().SetActive(true);
  return projectile;
}

void Beast::ReturnProjectile(Beast_Projectile* projectile) {
  if (!projectile) return;
  projectile->gameObject().SetActive(false);
  auto it = std::find_if(_usedProjectiles.begin(), _usedProjectiles.end(),
                         [&](const engine::Handle<Beast_Projectile>& h) { return h.Raw() == projectile; });
  // A shot returned twice is no longer in the used list and stops here. Parking it again would let
  // two later attacks share one object.
  if (it == _usedProjectiles.end()) return;
  _usedProjectiles.erase(it);
  _unusedProjectiles.emplace_back(projectile);
}

void Beast::ClearProjectile() {
  for (auto* list : {&_usedProjectiles, &_unusedProjectiles})
    for (auto& h : *list)
      if (Beast_Projectile* p = h.Get()) engine::Destroy(&p->gameObject());
  _usedProjectiles.clear();
  _unusedProjectiles.clear();
}

// ---- cut-scenes ----

void Beast::Attack(engine::GameObject* target) {
  if (!target || target->IsDestroyPending()) return;
  _attackTarget = engine::Handle<engine::GameObject>(target);
  // Counts each accepted strike, even when the animator has no attack state to play. This method
  // deals no damage.
  ++_attackCount;
  glm::vec3 at = target->transform().Position();
  if (auto* facing = gameObject().GetComponent<Object_Facing>()) facing->FacingToDirection({at.x, at.z});
  // A controller without the attack state keeps what it plays.
  auto* animator = gameObject().GetComponent<engine::Animator>();
  auto graph = animator ? animator->Graph() : nullptr;
  if (graph && graph->FindState(ATTACK_STATE)) animator->Play(ATTACK_STATE, 0, 0.0f);
}

void Beast::RegisterCutsceneActing() {
  Cutscene::hooks.setUpBeast = [](engine::GameObject& actor) {
    auto* beast = actor.GetComponent<Beast>();
    if (beast) {
      // Set before Initialize, which calls StartIdle; otherwise the actor could start wandering
      // during the scene.
      beast->isUseInCutscene = true;
      beast->Initialize(nullptr);
    }
    return beast != nullptr;
  };
  Cutscene::hooks.attack = [](engine::GameObject& actor, engine::GameObject& target) {
    if (auto* beast = actor.GetComponent<Beast>()) beast->Attack(&target);
  };
}

}  // namespace thornveil
