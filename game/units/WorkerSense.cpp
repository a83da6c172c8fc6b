/*
 * Gives a unit its fighting side: hit points, charge, damage, a foe and the chase after it, both
 * for villagers and zombies in an outbreak and for fighters of the auto battler. Values live on
 * the fighting body when the unit has one and on its Base_Object otherwise, and the accessors hide
 * which. A fighter is set up by TurnToAutoBattler, released by StartAutoBattler and then loops
 * from FindOpponent through the chase and the arrival steps to its attack order, until the foe's
 * death starts a new search. The steps share foe, _beast and a few named delayed calls, which
 * ClearFoe resets together. The battle, its panel and the zombie pools are reached through hooks
 * that may be unset.
 */
#include "game/units/WorkerSense.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/AutoBattlerBackStageGridHolder.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/GetCirclePoint.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/ShuffleList.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/bubbles/FloatingTextBubble.hpp"
#include "game/presentation/bubbles/FloatingTextBubblePooling.hpp"
#include "game/presentation/effects/BackStabWeaklingHintPooling.hpp"
#include "game/presentation/effects/ChillParticlePooling.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/RocksHintParticlePooling.hpp"
#include "game/presentation/effects/RunTrailParticle.hpp"
#include "game/presentation/effects/ShrinkFrontHintPooling.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/effects/Take_Damage_Particle_Pooling.hpp"
#include "game/presentation/effects/TauntFrontHintPooling.hpp"
#include "game/presentation/effects/ThrowCarrotHintPooling.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/MaskSpriteUpdate.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_HP_HUD.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/BaseCulling.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"

namespace thornveil {

namespace {

// Null until the holder and its settings exist. Each caller brings its own fallback, mostly 0 for
// a range, a delay or hit points, and 1 for a multiplier.
const GameSettingData* Tuning() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

// Unlike the values read through Tuning, this one falls back on the default written in
// Game_Settings, so a plain worker has hit points even before the settings are loaded.
float NormalWorkerHP() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? holder->GameSetting->normalWorkerHP : Game_Settings{}.normalWorkerHP;
}

// The colour is named by a pointer to member, so callers can ask for a field without first
// checking that there is a database to read it from.
engine::Color DatabaseColor(engine::Color Game_Database::*field, engine::Color fallback) {
  const Game_Database* db = Presentation_Database::Get();
  return db ? db->*field : fallback;
}

bool IsKingUnit(const Worker* w) { return w && ClassChecker::IsKing(w->Classes()); }

}  // namespace

// ---------------------------------------------------------------- hit and skill points

Base_Object* WorkerSense::Body() const {
  // The linked worker is preferred, and the component lookup on the own object covers units where
  // that link is empty. The result can still be null, which callers check.
  if (Worker* w = _worker.Get()) return w;
  return gameObject().GetComponent<Base_Object>();
}

Worker* WorkerSense::TheWorker() const {
  if (_worker) return _worker.Get();
  return gameObject().GetComponent<Worker>();
}

// The handle is stored as a plain component and cast to the fighter interface on each use. The
// answer is null before TurnToAutoBattler has set it and again once the component is gone.
WorkerSense::FighterLink* WorkerSense::AutoBattler() const { return dynamic_cast<FighterLink*>(autoBattler.Get()); }

WorkerSense::FightingBody* WorkerSense::FightingBodyOf(const Worker& worker) {
  return fightingBodyOf.Get() ? fightingBodyOf.Get()(worker) : nullptr;
}

// This decides where the unit's numbers are kept. A result sends the accessors below to the
// fighting body, and null sends them to the Base_Object, so a value written to just one of the two
// can go unread.
WorkerSense::FightingBody* WorkerSense::FightingUnit() const {
  const Worker* w = TheWorker();
  return w && fightingBodyOf.Get() ? fightingBodyOf.Get()(*w) : nullptr;
}

float WorkerSense::GetHp() const {
  if (FightingBody* fighting = FightingUnit()) return fighting->BodySenseHp();
  const Base_Object* body = Body();
  return body ? body->senseHp : 0.0f;
}

// Writes the value as given. Limits are the caller's business: TakeDamage and Heal pass theirs
// through Capped, while ResetHP writes a full or saved value directly.
void WorkerSense::SetHp(float hp) {
  if (FightingBody* fighting = FightingUnit()) {
    fighting->BodySenseHp() = hp;
    return;
  }
  if (Base_Object* body = Body()) body->senseHp = hp;
}

float WorkerSense::GetSp() const {
  if (FightingBody* fighting = FightingUnit()) return fighting->BodySenseSp();
  const Base_Object* body = Body();
  return body ? body->senseSp : 0.0f;
}

float WorkerSense::GetMaxSp() const {
  if (FightingBody* fighting = FightingUnit()) return fighting->BodySenseMaxSp();
  const Base_Object* body = Body();
  return body ? body->senseMaxSp : 0.0f;
}

void WorkerSense::SpUpdate(float value) {
  if (FightingBody* fighting = FightingUnit()) {
    // The worker's buffs still decide whether charge may be gained.
    Base_Object* body = Body();
    if (body && body->ObjectBuff() && body->ObjectBuff()->IsSpUpdateBlock()) return;
    // The charge stays between 0 and the maximum. With 8 of 10 stored, a gain of 5 ends at 10 and
    // a loss of 12 ends at 0.
    fighting->BodySenseSp() = std::clamp(fighting->BodySenseSp() + value, 0.0f, fighting->BodySenseMaxSp());
    return;
  }
  if (Base_Object* body = Body()) body->SpUpdate(value);
}

// The cases run from the most special to the plainest, and the first match wins. The saved boss
// record comes before the character data, so a boss keeps its own maximum, and the zombie value
// comes before the unit's normal one.
float WorkerSense::GetMaxHp() const {
  if (IsBoss(false)) return BossData()->maxHp;
  if (isAutoBattler && autoBattlerData) return autoBattlerData->hp;
  const GameSettingData* tuning = Tuning();
  if (isZombie) return tuning ? tuning->workerExciteZombieHp : 0.0f;
  if (const FightingBody* fighting = FightingUnit()) return fighting->BodyMaxHp();
  Worker* w = TheWorker();
  const Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr;
  // A unit with no injury of its own has no known maximum.
  const float maxHp = hurt ? hurt->MaxHp() : 0.0f;
  // The king's multiplier applies only to a maximum taken from Worker_Hurt, since the branches
  // above have already returned for fighters, zombies and units with a fighting body.
  if (IsKingUnit(w)) return maxHp * (tuning ? tuning->workerExciteKingHpOnZombieMultiplier : 1.0f);
  return maxHp;
}

// Fighters and zombies start from their record or the tuning and then get the body's damage buffs
// through GetAttackDamage. An ordinary worker leaves early with a finished value.
float WorkerSense::GetDamage() const {
  float base = damage;
  if (isAutoBattler) {
    if (autoBattlerData) base = autoBattlerData->damage;
  } else if (isZombie) {
    const GameSettingData* tuning = Tuning();
    if (tuning) base = tuning->workerExciteZombieDamage;
  } else if (Worker* w = TheWorker()) {
    // The worker's own damage already has its damage buffs: adding them again would count
    // each twice.
    return w->Damage();
  }
  const Base_Object* body = Body();
  return body ? body->GetAttackDamage(base) : base;
}

void WorkerSense::ResetHP(bool isZombieHp) {
  const GameSettingData* tuning = Tuning();
  float hp = NormalWorkerHP();
  if (isAutoBattler && autoBattlerData)
    hp = autoBattlerData->hp;
  else if (isZombieHp)
    hp = tuning ? tuning->workerExciteZombieHp : hp;
  if (!isZombieHp && IsKingUnit(TheWorker()) && tuning) hp *= tuning->workerExciteKingHpOnZombieMultiplier;
  // For a unit with a fighting body the value is chosen again. In the ordinary case the body's own
  // maximum replaces both the normal worker value and the king's multiplier worked out above.
  if (const FightingBody* fighting = FightingUnit()) {
    if (isAutoBattler && autoBattlerData)
      hp = autoBattlerData->hp;
    else if (isZombieHp)
      hp = tuning ? tuning->workerExciteZombieHp : hp;
    else
      hp = fighting->BodyMaxHp();
  }
  // The full value is written first and a recorded boss overwrites it, so every other unit ends
  // here at its full hit points.
  SetHp(hp);
  // A boss resumes with what it had left.
  if (IsBoss(false)) SetHp(BossData()->hp);
}

float WorkerSense::Capped(float hp) const {
  // With a maximum of 100, 120 becomes 100 and -5 becomes 0. With a maximum of 0, 120 stays 120
  // and only the lower limit holds.
  const float maxHp = GetMaxHp();
  // An unknown maximum (no record, no tuning) caps nothing rather than killing the unit.
  return maxHp > 0.0f ? std::clamp(hp, 0.0f, maxHp) : std::max(hp, 0.0f);
}

// With isSkipSave the flags alone decide, which suits the bar code. Without it a record must exist
// as well, and that is what allows callers to dereference BossData() right after a true answer.
bool WorkerSense::IsBoss(bool isSkipSave) const {
  if (!isAutoBattler || !isBossUnit) return false;
  return isSkipSave || BossData() != nullptr;
}

BossInventory::Data* WorkerSense::BossData() const {
  const std::string& uid = currentBossUID.Get();
  // The record found last is reused while the boss UID stays the same. A search that found nothing
  // is not remembered, so it is repeated at the next call.
  if (_bossData && _bossDataUID == uid) return _bossData;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  _bossData = world ? world->bossInventory.GetDataByUID(uid) : nullptr;
  _bossDataUID = uid;
  return _bossData;
}

// For a fighter this means out of action rather than just out of hit points. One that hides counts
// as dead, and so does one at full health while a battle exists in any state but 2. Pass
// isFromGameEnding to leave the battle state out, as EndAutoBattler does.
bool WorkerSense::IsDead(bool isFromGameEnding) const {
  if (GetHp() <= 0.0f) return true;
  if (!isAutoBattler) return false;
  if (const FighterLink* fighter = AutoBattler(); fighter && fighter->IsHiding()) return true;
  if (isFromGameEnding) return false;
  const int state = BattleStateNow();
  // BattleStateNow gives -1 when there is no battle, and that does not count as dead. State 1
  // does, state 2 does not.
  return state >= 0 && state != 2;
}

// A maximum charge of 0 marks a unit that cannot charge; without that test its 0 of 0 would read
// as full. The IsDead test also limits casting to battle state 2 whenever there is a battle.
bool WorkerSense::IsReadyToCast() const {
  const FighterLink* fighter = AutoBattler();
  if (!isAutoBattler || IsDead(false) || isCasting) return false;
  if (fighter && (fighter->IsCasting() || fighter->Cooldown() > 0.0f)) return false;
  return GetMaxSp() > 0.0f && GetSp() >= GetMaxSp();
}

void WorkerSense::CastAbility() {
  ++castCount;
  if (FighterLink* fighter = AutoBattler()) fighter->CastAbility();
}

void WorkerSense::Heal(float amount, float percent, bool isSkipDeadCheck) {
  // The skip flag exists for EndAutoBattler, which has to heal fighters that have fallen.
  if (!isSkipDeadCheck && (IsSleepZombie || IsDead(false))) return;
  // A positive percent replaces the amount with a share of the maximum, where 1 is all of it: with
  // a maximum of 80, a percent of 0.25 heals 20 whatever amount was passed.
  if (percent > 0.0f) amount = GetMaxHp() * percent;
  SetHp(Capped(GetHp() + amount));
  // The nominal amount shows, not what was actually gained.
  ShowNumber(amount, NumberColor::Heal);
  UpdateHUD();
  Worker* w = TheWorker();
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr)
    if (Red_Sprite* tint = hurt->RedSprite())
      tint->PlayFadeColor(
          Presentation_Database::ToVec(DatabaseColor(&Game_Database::buffCasterBuffColor, engine::Color::White())),
          HEAL_FADE_SECONDS, std::nullopt, false);
}

void WorkerSense::OnTakeDamageWithDebuff(const WorkerSense& attacker) {
  // Only fighters whose passive ability is Chill slow their target. Hits from anyone else end
  // here.
  if (!attacker.isAutoBattler || !attacker.autoBattlerData ||
      attacker.autoBattlerData->passiveAbility != autobattler_data::Ability::Chill)
    return;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  Base_Object* body = Body();
  if (!db || !body || !body->ObjectBuff()) return;
  // The first Chill row supplies both strength and duration for the two buffs and for the overlay,
  // and the loop ends with it, so further Chill rows have no effect.
  for (const AbilityData::Data& row : db->abilityData.datas) {
    if (row.ability != autobattler_data::Ability::Chill) continue;
    body->ObjectBuff()->AddAttackSpeedBuff(Object_Buff::BuffType::Chill, row.value, row.duration, false, false, true);
    body->ObjectBuff()->AddMovementSpeedBuff(Object_Buff::BuffType::Chill, row.value, row.duration, false, false, true);
    body->SetEnabled(true);
    ActionSpriteOverlay(
        Presentation_Database::ToVec(DatabaseColor(&Game_Database::waterThrowColor, engine::Color::White())),
        row.duration);
    if (ChillParticlePooling* particles = ChillParticlePooling::Instance.Get())
      particles->Spawn(body->transform().Position(), 1.0f);
    return;
  }
}

float WorkerSense::AdditionalDamageValue(float value) const {
  if (!isZombie || !zombieWeakenPercentage.Get()) return value;
  // The hook gives a share that is added on top: a hit of 10 with a share of 0.5 becomes 15. Units
  // that are not zombies, and all units while the hook is unset, take the plain value.
  return value + value * zombieWeakenPercentage.Get()();
}

// The offset of the character moves the point along z, not y. Before the unit has character data
// its own position is used.
glm::vec3 WorkerSense::CastPosition() const {
  glm::vec3 p = transform().Position();
  if (autoBattlerData) p.z += autoBattlerData->offset;
  return p;
}

void WorkerSense::ShowNumber(float amount, NumberColor color) const {
  if (showDamageNumber.Get()) showDamageNumber.Get()(amount, CastPosition(), static_cast<int>(color));
}

// A hit goes through a fixed sequence: the attacker's overrides, the reflect shield, the fighter's
// reduction, zombie weakness, defence and the limits. After that come death or the bar, and last
// the decision whether to strike back. A reflected hit joins at zombie weakness, skipping the
// shield and the reduction.
void WorkerSense::TakeDamage(float dmg, WorkerSense* attacker, bool isReflectDamage, bool /*isDeadShot*/) {
  if (IsSleepZombie || IsDead(false)) return;
  // IsDead looks at the battle state only for fighters. This line applies the same rule to
  // everyone else, so no unit is hurt while a battle exists in a state other than 2.
  if (const int state = BattleStateNow(); state >= 0 && state != 2) return;
  // Abilities, hooks and shots called below may destroy this unit or its attacker. The handles
  // reveal that, where the raw pointers would dangle.
  engine::Handle<WorkerSense> self(this);
  engine::Handle<WorkerSense> from(attacker);
  if (attacker && attacker->GetMaxSp() > 0.0f) attacker->UpdateHUD();
  Base_Object* body = Body();
  if (body && body->ObjectBuff()) body->ObjectBuff()->ClearDoneMoveBuff();
  Worker* w = TheWorker();
  Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr;
  if (Take_Damage_Particle_Pooling* particles = Take_Damage_Particle_Pooling::Instance.Get())
    particles->Spawn(hurt ? hurt->TakeDamagePosition() : transform().Position(), 1.0f);
  if (!isAutoBattler && hurt) hurt->PlayTakeDamageAnimation();
  float hit = dmg;
  // A hit that was itself reflected skips the shield. Otherwise two shielded fighters would send
  // the same damage back and forth without end.
  bool skipToDefence = isReflectDamage;
  if (attacker && attacker->isAutoBattler) {
    // Each flag belongs to the attacker's side: isPlayerInfiniteDamage raises the hits of the
    // player's fighters, isEnemyInfiniteDamage those of the others. The raised hit still goes
    // through the shield, the reductions and the limit below.
    if ((attacker->isAutoBattlerPlayer && isPlayerInfiniteDamage) ||
        (!attacker->isAutoBattlerPlayer && isEnemyInfiniteDamage))
      hit = INFINITE_DAMAGE;
    // OnDealDamage is for direct hits only, so a returned hit does not set off the abilities tied
    // to dealing damage.
    if (!isReflectDamage)
      if (FighterLink* fighter = attacker->AutoBattler()) fighter->OnDealDamage();
  }
  if (!self) return;
  if (!skipToDefence) {
    const float reflect = body && body->ObjectBuff() ? body->ObjectBuff()->GetReflectShieldBuff() : 0.0f;
    if (hit > 0.0f && reflect > 0.0f && from) {
      // The share sent back is limited to the whole hit. With a hit of 20 and a shield of 0.25, 5
      // goes back and 15 remains; a shield of 1.5 returns all 20 and leaves 0. What remains drops
      // even when no shot hook is set.
      const float sent = hit * std::min(reflect, 1.0f);
      if (fireReflectShot.Get()) fireReflectShot.Get()(*this, *from, sent);
      hit -= sent;
    }
    // Only a hit between two fighters is reduced this way, and it must come after the shield so
    // that the reduction works on what the shield let through.
    if (isAutoBattler && from && from->isAutoBattler)
      if (const FighterLink* fighter = AutoBattler()) hit = fighter->GetDamageReduction(hit, from->isRangeUnit);
    if (from) OnTakeDamageWithDebuff(*from);
  }
  const float defence = body && body->ObjectBuff() ? body->ObjectBuff()->GetDefenseBuff() : 0.0f;
  // Weakness is added before defence is taken off, and the lower limit keeps a strong defence from
  // turning a hit into healing: 10 against a defence of 15 gives 0, not -5. MAX_DAMAGE_PER_HIT
  // bounds the other end, also for the infinite damage flags.
  const float d = std::clamp(AdditionalDamageValue(hit) - defence, 0.0f, MAX_DAMAGE_PER_HIT);
  SetHp(Capped(GetHp() - d));
  // Read once, after the new hit points are stored, so the boss record and the death branches
  // below work from the same answer.
  const bool dead = IsDead(false);
  if (isAutoBattler) {
    ShowNumber(d, isAutoBattlerPlayer ? NumberColor::Enemy : NumberColor::Player);
    // Every hit, the fatal one too, is written back: the record and the panel's bar never keep
    // a fallen boss's last hit points.
    if (IsBoss(false)) {
      BossData()->isDead = dead;
      BossData()->hp = GetHp();
    }
    // The killer is passed through its handle, which is empty if it went away during the hit.
    // Returning here keeps a fallen fighter from charging, casting or striking back.
    if (dead) return OnFighterDead(from.Get());
    const GameSettingData* tuning = Tuning();
    // Uses the damage that got through, so a hit fully absorbed by defence earns no charge. With
    // the multiplier at 0.5, a hit of 12 adds 6, and if that fills the charge the fighter casts at
    // once.
    if (d > 0.0f && tuning && tuning->isDamageTurnToCharge) {
      SpUpdate(d * tuning->damageTurnToChargeMultiplier);
      if (IsReadyToCast()) CastAbility();
    }
    UpdateHUD();
    if (BattlePanelLink* panel = BattlePanel(); panel && IsBoss(false)) panel->BossHpBarUpdate(*BossData());
  } else {
    if (dead) return isZombie ? OnZombieDead() : OnHumanDead();
    ShowHpBar(isZombie ? DatabaseColor(&Game_Database::zombieHpBarColor, engine::Color::White())
                       : DatabaseColor(&Game_Database::workerHpBarColor, engine::Color::White()),
              w && w->IsHero(), 0, 0.0f, 0.0f);
  }
  if (!self || !from) return;
  // A unit already engaged keeps its foe. Without this every hit from a crowd would turn it to
  // someone else and restart its chase.
  if (IsFighting()) return;
  if (isAutoBattler) {
    // Damage from the own side does not make a fighter turn on its comrade, and a cast in progress
    // is not broken off.
    if (from->isAutoBattlerPlayer == isAutoBattlerPlayer) return;
    if (const FighterLink* fighter = AutoBattler(); fighter && fighter->IsCasting()) return;
  } else {
    // Kings and pets take the damage but do not answer it, unless they are zombies by now.
    if (!isZombie && !IsAbleToFight()) return;
    if (from->isZombie == isZombie) return;
  }
  TurnOn(*from);
}

void WorkerSense::TurnOn(WorkerSense& attacker) {
  // The old foe goes first, because ClearFoe also cancels the delayed calls and resets the
  // movement's target, which are both set anew below.
  ClearFoe();
  Base_Object* body = Body();
  if (body) body->isPanic = false;
  _isFright = false;
  if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) movement->ForceStopSenseMovingCoroutine();
  if (isAutoBattler)
    ClearAutoBattlerInvoke();
  else
    ClearZombieInvoke();
  if (!isZombie && !isAutoBattler && body)
    if (Object_Plate* plate = body->ObjectPlate()) plate->Shocking();
  foe = engine::Handle<WorkerSense>(&attacker);
  if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) {
    // foe must be set before this line: the range of a melee fighter is worked out from the foe's
    // collider and is 0 without one.
    movement->RangeToCheckToStop = GetAttackRange();
    movement->TargetToCheckToStop = engine::Handle<engine::GameObject>(&attacker.gameObject());
  }
  const char* arrival = isAutoBattler ? "OnMoveToAutoBattlerOpponents" : "OnMoveToZombieFoes";
  const Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
  // A stunned fighter keeps its new foe but does not move. RecheckFoeTimer returns the stun's
  // duration in this state, so the chase resumes when the stun is over.
  if (isAutoBattler && buffs && buffs->IsStun()) return ScheduleRecheck();
  if (DistanceTo(attacker.gameObject()) > GetAttackRange()) {
    MoveTo(attacker.transform().Position(), arrival);
    // The walk leads to where the attacker stands now. The recheck corrects the course if it has
    // moved on by then.
    ScheduleRecheck();
  } else {
    RunArrival(arrival);
  }
}

void WorkerSense::OnFighterDead(WorkerSense* from) {
  engine::Handle<WorkerSense> self(this);
  // The killer's ability fires only if the killer is itself still in action. When both fall
  // together, there is no kill ability.
  if (from && from->AutoBattler() && !from->IsDead(false)) from->AutoBattler()->OnKillAbility();
  if (!self) return;
  // Runs while foe is still set, so the ability can still find the opponent. ClearFoe follows
  // afterwards, and only if the ability left this unit in existence.
  if (FighterLink* fighter = AutoBattler()) fighter->OnDeadAbility();
  if (!self) return;
  ClearFoe();
  Base_Object* body = Body();
  if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) movement->ForceStopSenseMovingCoroutine();
  HideHpBar();
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlayPanic(true);
  Worker* w = TheWorker();
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr) {
    if (Take_Damage_Animation* flash = hurt->TakeDamageAnimation())
      flash->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Pixel, DEAD_FLASH_SECONDS, DEAD_FLASH_SCALE);
    if (Red_Sprite* tint = hurt->RedSprite())
      tint->PlayFadeColor(Presentation_Database::ToVec(DatabaseColor(&Game_Database::redColor, engine::Color::White())),
                          DEAD_FLASH_SECONDS, std::nullopt, false);
  }
  // A fallen fighter blocks nobody and triggers nothing until the battle ends.
  if (engine::Collider* collider = myCollider.Get()) collider->SetEnabled(false);
  if (engine::Collider* probe = myMovementDetectCollider.Get()) probe->SetEnabled(false);
  // Told after the colliders are off and the foe is cleared, so the battle judges the unit in its
  // fallen state. The call may end the battle and take this unit with it, which is why self is
  // tested next.
  if (BattleLink* fight = Battle()) fight->CheckBattleEnded(*this, isBossUnit);
  if (!self) return;
  if (BattlePanelLink* panel = BattlePanel(); panel && IsBoss(false)) panel->BossHpBarUpdate(*BossData());
  // Losses are counted only for the player's real characters. Summoned units, decorations and the
  // other side leave the panel and the save untouched.
  if (isAutoBattlerPlayer && !isSummon && !IsDecorationUnit() && autoBattlerData) {
    const AutoBattlerData& character = *autoBattlerData;
    if (BattlePanelLink* panel = BattlePanel()) panel->DeadAmountUpdate(character, true);
    const GameSettingData* tuning = Tuning();
    if (tuning && tuning->isPermanentDead) {
      BattleLink* fight = Battle();
      // In a safe round the fallen are still entered in the battle's lists, but nothing is written
      // to the save.
      const bool isSafe = fight && fight->IsSafeRound();
      Base_Object* saved = Body();
      // A special or resistant fighter is only hurt; any other is gone from the save for good.
      if (!character.isNormal || character.isPermanentDeadResist) {
        if (!isSafe && saved)
          saved->AutoBattlerSetHurt(character._refClasses, character._refSubClasses, character._refIsAdvanced,
                                    character._refIsHero, true);
        if (fight) fight->AddDeadUnit(character, true);
      } else {
        if (!isSafe && saved)
          saved->DeleteFromSave(character._refClasses, character._refSubClasses, character._refIsAdvanced,
                                character._refIsHero);
        if (fight) fight->AddPermanentDeadUnit(character, true);
      }
    }
  }
  CancelInvoke(RECHECK_TARGET_POSITION);
}

WorkerSense::BattleLink* WorkerSense::Battle() { return battle.Get() ? battle.Get()() : nullptr; }

WorkerSense::BattlePanelLink* WorkerSense::BattlePanel() { return battlePanel.Get() ? battlePanel.Get()() : nullptr; }

// Tells the village's own people from pooled zombies. Commanders, explorers and kings belong to it
// even without a worker group, so OnZombieDead leaves them lying instead of returning them to a
// pool.
bool WorkerSense::IsVillageUnit() const {
  const Worker* w = TheWorker();
  if (!w) return false;
  if (w->workerGroup) return true;
  const worker_group::Classes classes = w->Classes();
  return ClassChecker::IsCommander(classes) || ClassChecker::IsExplorer(classes) || ClassChecker::IsKing(classes);
}

namespace {

Pooling* PoolOf(const engine::RunValue<std::function<Pooling*()>>& hook) { return hook.Get() ? hook.Get()() : nullptr; }

// The zombie pool that takes a unit: units with a fighting body go to the hunters' pool.
Pooling* ZombiePoolFor(const WorkerSense& sense) {
  // Every step that adds to, removes from or returns to a pool must choose it this way, or a unit
  // would be listed in one pool and looked for in the other.
  return PoolOf(sense.FightingUnit() ? WorkerSense::zombieHunterPool : WorkerSense::zombieWorkerPool);
}

// Entries whose object is gone are dropped along with the given one. IsAllZombieDead counts the
// live entries left here, so a unit kept on the list by mistake would hold up the end of an
// outbreak.
void DropTemporary(Pooling& pool, const engine::GameObject* object) {
  auto& list = pool.TemporaryObjects();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const engine::Handle<engine::GameObject>& o) { return !o || o.Get() == object; }),
             list.end());
}

}  // namespace

void WorkerSense::OnZombieDead() {
  Worker* w = TheWorker();
  Base_Object* body = Body();
  engine::GameObject& unit = body ? body->gameObject() : gameObject();
  if (ZombiePoofParticlePooling* poof = ZombiePoofParticlePooling::Instance.Get())
    poof->Spawn(unit.transform().Position(), 1.0f);
  Pooling* pool = ZombiePoolFor(*this);
  if (IsVillageUnit()) {
    // One of the village's own lies down where it fell and wakes as itself after the outbreak.
    if (pool) DropTemporary(*pool, &unit);
    ClearFoe();
    if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) movement->ForceStopSenseMovingCoroutine();
    HideHpBar();
    if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlaySleep(false);
    if (RunTrailParticle* trail = body ? body->GetRunTrailParticle() : nullptr) trail->Show(false);
    if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr)
      if (Red_Sprite* tint = hurt->RedSprite()) {
        // White is the untinted colour. The new normal colour has to be set before
        // SetToNormalColor returns to it.
        tint->SetNormalColor(glm::vec4(1.0f));
        tint->SetToNormalColor();
      }
    // The outbreak ends when either side has nobody left. The test must come after the unit was
    // dropped from the temporary list, or the last zombie would count itself as still active.
    if (endZombie.Get() && (IsAllHumanDead() || IsAllZombieDead())) endZombie.Get()();
  } else if (pool) {
    // Cancelled before the object goes back to the pool, so that a pending recheck does not run on
    // it there or in its next use.
    CancelInvoke(RECHECK_TARGET_POSITION);
    pool->Return(&unit);
    return;
  }
  CancelInvoke(RECHECK_TARGET_POSITION);
}

void WorkerSense::OnHumanDead() {
  Base_Object* body = Body();
  engine::GameObject& unit = body ? body->gameObject() : gameObject();
  if (Pooling* pool = ZombiePoolFor(*this)) {
    auto& list = pool->TemporaryObjects();
    // A unit that turns more than once is listed a single time, so one removal is enough when it
    // falls again as a zombie.
    if (std::none_of(list.begin(), list.end(), [&](const auto& o) { return o.Get() == &unit; }))
      list.emplace_back(&unit);
  }
  TurnToZombie(true);
  CancelInvoke(RECHECK_TARGET_POSITION);
}

bool WorkerSense::IsAllHumanDead() {
  const std::vector<engine::Handle<WorkerSense>>* units = excitedWorkers.Get() ? excitedWorkers.Get()() : nullptr;
  // Without the hook the answer is the same as for an empty list: nobody is left.
  if (!units) return true;
  return std::none_of(units->begin(), units->end(), [](const auto& unit) {
    const WorkerSense* sense = unit.Get();
    return sense && !sense->isZombie && !sense->IsDead(false);
  });
}

bool WorkerSense::IsAllZombieDead() {
  Pooling* workers = PoolOf(zombieWorkerPool);
  Pooling* hunters = PoolOf(zombieHunterPool);
  // The cautious answer while a pool cannot be read. Both pools have to be known before the
  // zombies can be declared gone, and each must be empty of spawned and of turned units.
  if (!workers || !hunters) return false;
  for (Pooling* pool : {workers, hunters}) {
    for (const auto& o : pool->UsingObjects())
      if (o) return false;
    for (const auto& o : pool->TemporaryObjects())
      if (o) return false;
  }
  return true;
}

// Looks only at objects the pools handed out themselves. A villager that turned is kept among the
// temporary objects instead, so it is answered with false although isZombie may be set.
bool WorkerSense::IsRealZombie() const {
  const Base_Object* body = Body();
  const engine::GameObject* unit = body ? &body->gameObject() : &gameObject();
  for (Pooling* pool : {PoolOf(zombieWorkerPool), PoolOf(zombieHunterPool)}) {
    if (!pool) continue;
    for (const auto& o : pool->UsingObjects())
      if (o.Get() == unit) return true;
  }
  return false;
}

// ---------------------------------------------------------------- tests

bool WorkerSense::IsAbleToFight() const {
  const Worker* w = TheWorker();
  return w && !ClassChecker::IsKing(w->Classes()) && !ClassChecker::IsPet(w->Classes());
}

bool WorkerSense::IsAbleToAct(bool isSkipHunterFightChecking, bool isSkipAlreadyActChecking) const {
  const Worker* w = TheWorker();
  if (!w || !w->gameObject().ActiveInHierarchy()) return false;
  // A hunter still fighting its beast has no time to react.
  if (const FightingBody* fighting = FightingUnit(); !isSkipHunterFightChecking && fighting)
    if (!fighting->IsBodyHuntFinished()) return false;
  // isSenseUsing means the unit is already taken up by something of this kind. TurnToAutoBattler
  // sets it, so a fighter is refused here unless the caller skips the test.
  if (!isSkipAlreadyActChecking && w->isSenseUsing) return false;
  if (isWorkerSleepInHouse.Get() && isWorkerSleepInHouse.Get()(w)) return false;
  return !ClassChecker::IsGod(w->Classes());
}

// A beast counts at any distance and so does a living fighter of the other side. In an outbreak,
// the foe must be alive, of the other kind and inside the movement's stop range, so a zombie still
// far away does not yet make a fight.
bool WorkerSense::IsFighting() const {
  if (_beast) return true;
  const WorkerSense* other = foe.Get();
  if (!other) return false;
  if (isAutoBattler && other->isAutoBattler && other->isAutoBattlerPlayer != isAutoBattlerPlayer &&
      !other->IsDead(false))
    return true;
  if (other->isZombie == isZombie || other->IsDead(false)) return false;
  const Base_Object* body = Body();
  const Object_Movement* movement = body ? const_cast<Base_Object*>(body)->ObjectMovement() : nullptr;
  return movement && DistanceTo(other->gameObject()) <= movement->RangeToCheckToStop;
}

// True means the unit goes on acting, and then its panic and fright are cleared. False changes
// nothing, so a frightened bystander stays frightened.
bool WorkerSense::CheckStateToAct() {
  if (!IsFighting() && !isZombie) return false;
  if (Base_Object* body = Body()) body->isPanic = false;
  _isFright = false;
  return true;
}

// ---------------------------------------------------------------- foe and chase

void WorkerSense::ClearZombieInvoke() {
  CancelInvoke(FIND_ZOMBIE);
  CancelInvoke(FIND_HUMAN);
  // This delayed call is shared by outbreak and auto battler, so both clearing methods cancel it.
  CancelInvoke(RECHECK_TARGET_POSITION);
}

void WorkerSense::ClearAutoBattlerInvoke() {
  CancelInvoke(FIND_OPPONENT);
  CancelInvoke(RECHECK_TARGET_POSITION);
}

// The common reset before a unit takes, changes or loses its foe. It also cancels the pending
// search and recheck, so a caller that wants the unit to carry on must schedule the next step
// after this call, not before it.
void WorkerSense::ClearFoe() {
  Base_Object* body = Body();
  if (Object_Command* command = body ? body->ObjectCommand() : nullptr) {
    // The running action is stopped before its targets are taken away, so that it does not
    // continue with a null foe.
    command->StopSenseActionCoroutine();
    command->Foe(nullptr);
    command->FoeBeast(nullptr);
  }
  ClearZombieInvoke();
  ClearAutoBattlerInvoke();
  foe.Reset();
  _beast.Reset();
  if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) movement->TargetToCheckToStop.Reset();
}

float WorkerSense::GetRePositionRange() const {
  const WorkerSense* other = foe.Get();
  // The foe's size adds only what exceeds 0.75. With an own range of 0.5, a foe of 1.0 gives 0.75,
  // while one of 0.5 adds nothing and leaves 0.5.
  return ColliderRange + (other ? std::max(0.0f, other->ColliderRange - 0.75f) : 0.0f);
}

float WorkerSense::GetAttackRange() const {
  if (!isAutoBattler) {
    if (const FightingBody* fighting = FightingUnit()) return fighting->BodyAttackRange();
    const GameSettingData* tuning = Tuning();
    return tuning ? tuning->workerExciteMeleeAttackRange : 0.0f;
  }
  if (isRangeUnit) return autoBattlerData ? autoBattlerData->range : 0.0f;
  // Melee reach depends on the size of the current foe, so it has to be asked again after each
  // change of foe. The result is 0 while there is none.
  return foe ? GetRePositionRange() : 0.0f;
}

float WorkerSense::RecheckFoeTimer() {
  if (!isAutoBattler) return RECHECK_FOE_TIMER;
  const Base_Object* body = Body();
  const Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
  if (buffs && buffs->IsStun()) return buffs->GetStunDuration();
  // The stored timer is read before it is increased, so each recheck uses the next step of the
  // delay, within the two limits. CheckAutoBattlerOpponent sets it back to FIGHT_RECHECK_START for
  // a new foe. Outside the auto battler the delay is fixed.
  const float delay = std::clamp(_recheckIncrementTimer, RECHECK_FOE_INCREMENT_MINUS, RECHECK_FOE_INCREMENT_TIMER);
  _recheckIncrementTimer += RECHECK_FOE_INCREMENT_MINUS;
  return delay;
}

float WorkerSense::DistanceTo(const engine::GameObject& other) const {
  return glm::distance(transform().Position(), other.transform().Position());
}

void WorkerSense::ScheduleRecheck() {
  // Cancelling first keeps at most one recheck pending, however many steps ask for one.
  CancelInvoke(RECHECK_TARGET_POSITION);
  engine::Handle<WorkerSense> self(this);
  Invoke(RECHECK_TARGET_POSITION, RecheckFoeTimer(), [self] {
    if (self) self->RecheckTargetPosition();
  });
}

void WorkerSense::MoveTo(glm::vec3 position, const char* arrivalStep) {
  Base_Object* body = Body();
  Object_Movement* movement = body ? body->ObjectMovement() : nullptr;
  if (!movement) return;
  engine::Handle<WorkerSense> self(this);
  // The step's name is copied because the callback runs after this method has returned and should
  // not depend on the caller's buffer.
  const std::string step = arrivalStep;
  movement->MoveSense(
      position,
      [self, step](Worker*) {
        // The unit may be gone by the time the walk ends, so the callback goes through the handle
        // and does nothing in that case.
        if (self) self->RunArrival(step.c_str());
      },
      SENSE_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

// Turns the name carried through a walk back into a call. Any name other than the two compared
// here ends in OnMoveToAutoBattlerOpponents, so a new arrival step needs its own line above that.
void WorkerSense::RunArrival(const char* arrivalStep) {
  const std::string step = arrivalStep;
  if (step == "OnMoveToZombieFoes") return OnMoveToZombieFoes();
  if (step == "OnMoveAutoBattlerPreCheck") return OnMoveAutoBattlerPreCheck();
  OnMoveToAutoBattlerOpponents();
}

// One beat of the chase. If the target is out of reach, the unit sets off for its present position
// and another beat is scheduled; if it is within reach or there is no target, the arrival step
// runs and decides what comes next.
void WorkerSense::RecheckTargetPosition() {
  ++recheckCount;
  CancelInvoke(RECHECK_TARGET_POSITION);
  if (IsDead(false)) return;
  if (isAutoBattler)
    if (const FighterLink* fighter = AutoBattler(); fighter && fighter->IsCasting()) return;
  // Fighters go through the pre-check first because they have to look for a free place round the
  // foe. Units in an outbreak go straight to the arrival.
  const char* arrival = isAutoBattler ? "OnMoveAutoBattlerPreCheck" : "OnMoveToZombieFoes";
  Base_Object* body = Body();
  const Object_Movement* movement = body ? body->ObjectMovement() : nullptr;
  const float range = movement ? movement->RangeToCheckToStop : 0.0f;
  // A beast takes precedence over foe when both are set. The range comes from the movement, where
  // it was stored when the target was chosen.
  if (const engine::GameObject* beast = _beast.Get(); beast && DistanceTo(*beast) > range) {
    MoveTo(beast->transform().Position(), arrival);
    return ScheduleRecheck();
  }
  if (const WorkerSense* other = foe.Get()) {
    const Base_Object* foeBody = other->Body();
    const engine::GameObject& target = foeBody ? foeBody->gameObject() : other->gameObject();
    // Against a fighter the distance is compared with COLLIDER_REACH, the same radius as the
    // detection sphere added in TurnToAutoBattler, and not with the stored stop range.
    const float reach = other->isAutoBattler ? COLLIDER_REACH : range;
    if (DistanceTo(target) > reach) {
      ScheduleRecheck();
      MoveTo(target.transform().Position(), arrival);
      return;
    }
  }
  RunArrival(arrival);
}

void WorkerSense::OnMoveToZombieFoes() {
  ++arrivalCalls;
  lastArrivalStep = "OnMoveToZombieFoes";
}

void WorkerSense::TurnToZombie(bool /*isFromKilled*/) { ++turnToZombieCalls; }

void WorkerSense::OnCompleteZombie() { ++completeZombieCalls; }

void WorkerSense::Shock(glm::vec3 worldPosition, GodModeEnum::Mode mode, bool isFright) {
  ++shockCalls;
  _latestPowerPosition = worldPosition;
  _mode = mode;
  _isFright = isFright;
}

void WorkerSense::FireLit(glm::vec4 /*fadeColor*/, bool /*isKing*/, bool /*isShowShock*/) { ++fireLitCalls; }

void WorkerSense::FireLitZombie() {
  if (isZombie) ++fireLitCalls;
}

void WorkerSense::DoneFireLit() {}

// ---------------------------------------------------------------- the fighter

namespace {

float FindNextTargetTimer() {
  const GameSettingData* tuning = Tuning();
  return tuning ? tuning->findNextTargetTimer : 0.0f;
}

glm::vec3 Vec(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

// A hint mark from a pool, at scale 1; nothing while the pool is missing.
template <class Pool>
void SpawnHint(glm::vec3 position) {
  if (Pool* pool = Pool::Instance.Get()) pool->Spawn(position, 1.0f);
}

}  // namespace

// The value -1 stands for no battle, so callers can test for a state of 0 or more before
// comparing. State 2 is the one in which IsDead lets fighters act.
int WorkerSense::BattleStateNow() const {
  const BattleLink* fight = Battle();
  return fight ? fight->BattleState() : -1;
}

const std::vector<engine::Handle<WorkerSense>>* WorkerSense::OpponentList() const {
  const BattleLink* fight = Battle();
  if (!fight) return nullptr;
  // The battle's lists are named from the player's side, so an enemy fighter gets the player's
  // units as its opponents.
  return isAutoBattlerPlayer ? &fight->OpponentUnits() : &fight->PlayerUnits();
}

bool WorkerSense::IsBacklineFighter() const {
  const FighterLink* fighter = AutoBattler();
  return fighter && fighter->IsBacklineAttacker();
}

void WorkerSense::StopFighterMove() {
  Base_Object* body = Body();
  if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) {
    movement->ForceStopSenseMovingCoroutine();
    // The stop target is dropped with the walk, so the next movement does not halt because of a
    // foe from the last one.
    movement->TargetToCheckToStop.Reset();
  }
}

bool WorkerSense::IsAutoBattlerTargetCompatable(BypassDecorationCheck bypassDecorationCheck, const WorkerSense* target,
                                                TeamTargeting teamTargeting, SkipTerrainCheck skipTerrainCheck,
                                                bool isFromPathError, SelfTarget selfTarget) const {
  if (!target) return false;
  if (target == this && selfTarget != SelfTarget::Able) return false;
  const bool isDecoration = target->IsDecorationUnit();
  // Decorations are left alone unless the caller skips this test, the fighter is a terrain killer,
  // or a blocked path has made the obstacle itself the target.
  if (skipTerrainCheck != SkipTerrainCheck::Skip && isDecoration && !IsTerrainKiller() && !isFromPathError)
    return false;
  bool isSide = true;
  // A decoration passes for either side unless the caller asks for the side test with
  // bypassDecorationCheck. Anything else must be on the side named by teamTargeting.
  if (!isDecoration || bypassDecorationCheck != BypassDecorationCheck::NotBypass) {
    const bool isSameSide = target->isAutoBattlerPlayer == isAutoBattlerPlayer;
    isSide = teamTargeting == TeamTargeting::SameTeam ? isSameSide : !isSameSide;
  }
  return isSide && !target->IsDead(false);
}

// Chooses one target from the list, or null. Most fighters take the nearest, back-line attackers
// and those with Furthest take the farthest, and a Bully goes by hit points and stars instead of
// distance. isSkipBackline, when true, lets back-line opponents into the choice.
WorkerSense* WorkerSense::AutoBattlerFoeCheck(const std::vector<engine::Handle<WorkerSense>>& opponents,
                                              bool isSkipBackline, bool isFromPathError) const {
  using Ability = autobattler_data::Ability;
  const Ability passive = autoBattlerData ? autoBattlerData->passiveAbility : Ability::None;
  const bool isFarthest = IsBacklineFighter() || passive == Ability::Furthest;
  WorkerSense* best = nullptr;
  float bestDistance = 0.0f;
  // The bully's bookkeeping: the lowest hit points among the wounded, the fewest stars before.
  bool isWoundedSeen = false;
  float lowestHp = 0.0f;
  int fewestStars = 0;
  for (const engine::Handle<WorkerSense>& handle : opponents) {
    WorkerSense* candidate = handle.Get();
    if (!IsAutoBattlerTargetCompatable(BypassDecorationCheck::NotBypass, candidate, TeamTargeting::NotSameTeam,
                                       SkipTerrainCheck::NotSkip, isFromPathError, SelfTarget::NotAble))
      continue;
    if (!isSkipBackline && candidate->IsBacklineFighter()) continue;
    if (passive == Ability::Bully) {
      const float hp = candidate->GetHp();
      // Anyone below full health beats everyone unhurt. Given unhurt opponents with 3 stars and 1
      // star, the 1 star is held at first; one wounded at 40 then replaces it, and one at 30
      // replaces that.
      if (hp != candidate->GetMaxHp()) {
        // On equal hit points the later one in the list wins, and the star comparison below does
        // the same.
        if (!isWoundedSeen || hp <= lowestHp) {
          best = candidate;
          lowestHp = hp;
        }
        isWoundedSeen = true;
      } else if (!isWoundedSeen) {
        const int stars = candidate->autoBattlerData ? candidate->autoBattlerData->stars : 0;
        if (!best || stars <= fewestStars) {
          best = candidate;
          fewestStars = stars;
        }
      }
      continue;
    }
    const float distance = DistanceTo(candidate->gameObject());
    // A best distance of 0 means nothing has been measured yet, so the first candidate is taken as
    // it is. From distances 3, 7 and 5 the nearest rule ends at 3 and the farthest rule at 7.
    if (bestDistance <= 0.0f || (isFarthest ? distance > bestDistance : distance < bestDistance)) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

void WorkerSense::FindOpponent() {
  ClearFoe();
  // Returning without a new delayed call ends the search loop. Since IsDead covers the battle
  // state, this also stops the searches of living fighters once the fight is no longer in state 2.
  if (IsDead(false)) return;
  Base_Object* body = Body();
  const std::vector<engine::Handle<WorkerSense>>* opponents = OpponentList();
  const bool isPathError = body && body->isPathNotFound;
  if (isPathError) {
    // Whatever stood in the way is the next thing to hit.
    if (const BattleLink* fight = Battle()) opponents = &fight->EnvironmentUnits();
    // The flag is used up by this one search, so the next one goes back to the real opponents.
    body->isPathNotFound = false;
  }
  WorkerSense* found = nullptr;
  if (opponents) {
    found = AutoBattlerFoeCheck(*opponents, false, isPathError);
    // The back line is only taken on once no front-line target is left.
    if (!found) found = AutoBattlerFoeCheck(*opponents, true, isPathError);
  }
  // False means the foe was accepted and its chase has begun, so no further search is wanted. In
  // the other cases the search is tried again after a delay.
  if (found && !CheckAutoBattlerOpponent(found)) return;
  engine::Handle<WorkerSense> self(this);
  CancelInvoke(FIND_OPPONENT);
  Invoke(FIND_OPPONENT, FindNextTargetTimer(), [self] {
    if (self) self->FindOpponent();
  });
}

// The result reads as "keep searching": true when the candidate was refused, false once it has
// become the foe and the unit is on its way or attacking.
bool WorkerSense::CheckAutoBattlerOpponent(WorkerSense* newFoe) {
  ClearFoe();
  CancelInvoke(RECHECK_TARGET_POSITION);
  // Looks at hit points rather than IsDead, so hiding and the battle state play no part in this
  // test.
  if (!newFoe || newFoe == this || newFoe->GetHp() <= 0.0f) return true;
  if (newFoe->isAutoBattlerPlayer == isAutoBattlerPlayer && !newFoe->IsDecorationUnit()) return true;
  foe = engine::Handle<WorkerSense>(newFoe);
  _beast.Reset();
  _recheckIncrementTimer = FIGHT_RECHECK_START;
  Base_Object* body = Body();
  const Base_Object* foeBody = newFoe->Body();
  engine::GameObject& target = foeBody ? const_cast<Base_Object*>(foeBody)->gameObject() : newFoe->gameObject();
  if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) {
    // Set after foe, because GetAttackRange takes the foe's size into account for melee fighters.
    movement->RangeToCheckToStop = GetAttackRange();
    movement->TargetToCheckToStop = engine::Handle<engine::GameObject>(&target);
  }
  // A decoration cannot walk, so it attacks from where it stands whatever the distance.
  if (DistanceTo(target) < GetAttackRange() || IsDecorationUnit())
    OnMoveToAutoBattlerOpponents();
  else
    RecheckTargetPosition();
  return false;
}

void WorkerSense::OnMoveAutoBattlerPreCheck() {
  ++arrivalCalls;
  lastArrivalStep = "OnMoveAutoBattlerPreCheck";
  ClearAutoBattlerInvoke();
  StopFighterMove();
  if (IsDead(false)) return;
  Base_Object* body = Body();
  // The flag is left set on purpose of the next step: with foe cleared, the search scheduled below
  // sees it and turns to the obstacles.
  if (body && body->isPathNotFound) {
    ClearFoe();
  } else if (foe) {
    const glm::vec3 at = body ? body->transform().Position() : transform().Position();
    const BattleLink* fight = Battle();
    for (engine::Collider* hit :
         engine::Physics::OverlapSphere(at, CROWD_PROBE_RADIUS, engine::LayerMask(CROWD_PROBE_MASK))) {
      if (!foe) break;
      const WorkerSense* other = hit->gameObject().GetComponent<WorkerSense>();
      // Only other fighters crowd the place. The foe itself is expected to stand close, and this
      // unit's own collider is found by the probe as well.
      if (!other || !other->isAutoBattler || other == this || other == foe.Get()) continue;
      if (DistanceTo(other->gameObject()) > AUTO_BATTLER_FREE_SLOT_DETECT_SIZE) continue;
      // Crowded: room is looked for round the foe, at every 45 degrees (360 repeats 0).
      std::vector<glm::vec3> points;
      const glm::vec3 centre = foe->transform().Position();
      // The radius lies 0.1 inside the melee range, so a unit that reaches a point can strike from
      // there. With a range of 0.75 the points lie 0.65 from the foe's centre.
      for (int angle = 0; angle <= 360; angle += 45)
        points.push_back(GetCirclePoint::GetCircle(centre, GetRePositionRange() - 0.1f, angle));
      // Shuffled so that crowded fighters do not all try the same side of the foe first.
      ShuffleList::Shuffle(points);
      for (const glm::vec3& point : points) {
        if (!fight || !fight->IsPositionAvailableToSpawn(point)) continue;
        // On arrival this check runs again, since others may have moved in meanwhile. If no point
        // is free, the loop goes on, and in the end the unit attacks from where it is.
        MoveTo(point, "OnMoveAutoBattlerPreCheck");
        return;
      }
    }
  }
  if (!foe) {
    engine::Handle<WorkerSense> self(this);
    Invoke(FIND_OPPONENT, FindNextTargetTimer(), [self] {
      if (self) self->FindOpponent();
    });
    // The search comes after a delay instead of at once, so a unit that loses its foe here does
    // not search and arrive in an endless run within one frame.
    return;
  }
  OnMoveToAutoBattlerOpponents();
}

// The end of every chase: the walk and the pending calls are stopped, and the command is told to
// fight. When the target dies, the callback leads through OnOpponentDead to the next search.
void WorkerSense::OnMoveToAutoBattlerOpponents() {
  ++arrivalCalls;
  lastArrivalStep = "OnMoveToAutoBattlerOpponents";
  ClearAutoBattlerInvoke();
  StopFighterMove();
  Base_Object* body = Body();
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->ForceStopActSmart();
  if (IsDead(false)) return;
  Object_Command* command = body ? body->ObjectCommand() : nullptr;
  engine::Handle<WorkerSense> self(this);
  auto onDead = [self] {
    if (self) self->OnOpponentDead();
  };
  if (engine::GameObject* beast = _beast.Get()) {
    if (command) command->OrderToSenseAction(beast->GetComponent<Fight_Target>(), onDead);
  } else if (WorkerSense* other = foe.Get()) {
    if (command) command->OrderToSenseAction(other->TheWorker(), onDead);
  } else {
    // The foe can vanish while the unit is still walking towards it, and then the search starts
    // over here.
    FindOpponent();
  }
}

void WorkerSense::OnOpponentDead() {
  ClearFoe();
  if (IsDead(false) || IsFighting()) return;
  Base_Object* body = Body();
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlayIdle(false);
  ClearAutoBattlerInvoke();
  engine::Handle<WorkerSense> self(this);
  Invoke(FIND_OPPONENT, FindNextTargetTimer(), [self] {
    if (self) self->FindOpponent();
  });
}

// A character the database does not know leaves the unit exactly as it was.
void WorkerSense::TurnToAutoBattler(bool isPlayer, autobattler_data::Character character, engine::GameObject* grid,
                                    bool isSummon) {
  const Game_Database* db = Presentation_Database::Get();
  const AutoBattlerData* data = db ? db->GetAutoBattlerData(character) : nullptr;
  if (!data) return;
  TurnToAutoBattler(isPlayer, *data, grid, isSummon);
}

// Turns an ordinary unit into a fighter in numbered steps whose order matters: the data and flags
// of step 5 are read by the hit points, colours and hints that follow. It can be called again on
// the same unit, since colliders are replaced and overlays are reused.
void WorkerSense::TurnToAutoBattler(bool isPlayer, const AutoBattlerData& character, engine::GameObject* grid,
                                    bool summon) {
  Worker* w = TheWorker();
  Base_Object* body = Body();
  engine::GameObject& unit = body ? body->gameObject() : gameObject();
  BattleLink* fight = Battle();
  const GameSettingData* tuning = Tuning();
  // Here an aspd of 0 or less is what makes a character a decoration. It keeps or gets a nav mesh
  // obstacle, has no shadow, and is held in place by a frozen body.
  const bool isDecoration = character.aspd <= 0.0f;

  // 1. Size, cell, summons.
  if (engine::GameObject* scaler = body ? body->ScalerTransform() : nullptr)
    scaler->transform().SetLocalScale(glm::vec3(FIGHTER_SCALE));
  myGrid = engine::Handle<engine::GameObject>(grid);
  isSummon = summon;

  // 2. The shadow takes the side's colour.
  engine::SpriteRenderer* shadow = w ? w->spriteRendererShadow.Get() : nullptr;
  if (shadow) {
    glm::vec4 colour(0.0f, 0.0f, 0.0f, 0.3f);
    if (!isPlayer) {
      colour = Presentation_Database::ToVec(DatabaseColor(&Game_Database::zombieHpBarColor, engine::Color::White()));
      colour.w = 0.7f;
    }
    shadow->color = colour;
    shadow->sortingOrder = SHADOW_SORTING_ORDER;
  }

  // 3. The hit flash and the bar of a fighter.
  Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr;
  if (hurt) {
    if (Take_Damage_Animation* flash = hurt->TakeDamageAnimation()) {
      flash->ResetScale();
      flash->gameObject().SetActive(true);
    }
    if (Worker_HP_HUD* bar = hurt->WorkerHPHUD()) bar->HpBarType(Base_HP_HUD::Type::AutoBattler);
    if (FightingBody* fighting = FightingUnit()) fighting->BodyHpBarToAutoBattler();
  }

  // 4. Village-only parts go.
  if (auto* revealer = unit.GetComponentInChildren<Fog_Of_War_Revealer>(true)) revealer->DestroyCollider();
  // The child is chosen by its index, so this may happen only once. On a second call another child
  // would have moved up to index 1 and be destroyed instead.
  if (!_isVillagePartRemoved && unit.ChildCount() > 1) {
    engine::Destroy(unit.Child(1));
    _isVillagePartRemoved = true;
  }
  unit.SetLayer(SettingConst::LAYER_DETECT);
  unit.SetTag(FIGHTER_TAG);
  if (auto* culling = unit.GetComponentInChildren<BaseCulling>(true)) engine::Destroy(culling);

  // 5. The ability component and the fighter's state.
  engine::Component* fighterComponent = dynamic_cast<engine::Component*>(gameObject().GetComponent<FighterLink>());
  // A component already on the object is kept, and the battle is asked for one only when there is
  // none. With neither, the unit still becomes a fighter but has no abilities.
  if (!fighterComponent && fight) fighterComponent = fight->FindOrAddFighter(gameObject());
  autoBattler = engine::Handle<engine::Component>(fighterComponent);
  // Only the address is kept, so the record must outlive the unit's time as a fighter.
  autoBattlerData = &character;
  if (FighterLink* fighter = AutoBattler()) fighter->SetupFighter(&character, this);
  aspd = character.aspd;
  damage = character.damage;
  isRangeUnit = character.IsRangeUnit();
  isBossUnit = character.IsBoss();
  isTerrainKiller = character.passiveAbility == autobattler_data::Ability::EnvKiller;
  Object_Movement* movement = body ? body->ObjectMovement() : nullptr;
  if (movement) movement->ForceStopSenseMovingCoroutine();
  HideHpBar();
  if (body) body->isSenseUsing = true;
  // Must be set before ResetHP and the battle hints below, as IsBoss, GetMaxHp and IsDead all
  // treat the unit as an ordinary worker until then.
  isAutoBattler = true;
  _isFright = false;
  isAutoBattlerPlayer = isPlayer;

  // 6. The overlays, made once.
  engine::SpriteRenderer* sprite = w ? w->spriteRenderer.Get() : nullptr;
  Object_Facing* facing = body ? body->ObjectFacing() : nullptr;
  auto makeOverlay = [&](engine::Handle<SpriteOverlay>& overlay, engine::Handle<MaskSpriteUpdate>& mask) {
    // A unit set up for a second time keeps its overlays, and the Setup calls further down adapt
    // them to its new role.
    if (overlay || !sprite) return;
    MaskSpriteUpdate* update = nullptr;
    overlay = engine::Handle<SpriteOverlay>(Unit_Templates::AttachSpriteOverlay(*sprite, facing, &update));
    mask = engine::Handle<MaskSpriteUpdate>(update);
  };
  makeOverlay(actionSpriteOverlay, actionMaskSpriteUpdate);
  makeOverlay(enemySpriteOverlay, enemyMaskSpriteUpdate);
  for (MaskSpriteUpdate* mask : {actionMaskSpriteUpdate.Get(), enemyMaskSpriteUpdate.Get()})
    if (mask) mask->Setup(sprite, facing);
  if (SpriteOverlay* enemy = enemySpriteOverlay.Get())
    enemy->Setup(ENEMY_OVERLAY_SORT_ORDER, sprite, !isPlayer && !isDecoration);
  for (MaskSpriteUpdate* mask : {actionMaskSpriteUpdate.Get(), enemyMaskSpriteUpdate.Get()})
    if (mask) mask->ResetFacing();

  // 7. The battle's colliders in place of the village's.
  if (!isDecoration && myNavMeshObstacle) {
    engine::Destroy(myNavMeshObstacle.Get());
    myNavMeshObstacle.Reset();
  }
  // The old colliders are destroyed and new ones added, as shape, size and centre all depend on
  // the character.
  if (myCollider) engine::Destroy(myCollider.Get());
  if (myMovementDetectCollider) engine::Destroy(myMovementDetectCollider.Get());
  if (myTerrain) engine::Destroy(myTerrain.Get());
  myTerrain.Reset();
  const glm::vec3 centre = Vec(character.colliderCenter);
  engine::Collider* collider = nullptr;
  if (character.isBoxCollider) {
    collider = unit.AddComponent<engine::BoxCollider>(Vec(character.colliderScale));
    // ColliderRange is the radius used for melee distances. A box gives half its depth, so a z
    // scale of 3 yields 1.5, whereas the first scale value of a sphere already is its radius.
    ColliderRange = character.colliderScale[2] / 2.0f;
  } else {
    collider = unit.AddComponent<engine::SphereCollider>(character.colliderScale[0]);
    ColliderRange = character.colliderScale[0];
  }
  collider->SetTrigger(true);
  collider->SetCenter(centre);
  myCollider = engine::Handle<engine::Collider>(collider);
  // This second trigger sits on the sense's own object with a fixed reach, while the body's
  // collider sits on the unit and follows the character's size.
  auto* probe = gameObject().AddComponent<engine::SphereCollider>(COLLIDER_REACH);
  probe->SetTrigger(true);
  probe->SetCenter(centre);
  myMovementDetectCollider = engine::Handle<engine::Collider>(probe);
  if (isDecoration && !myNavMeshObstacle) {
    Take_Damage_Animation* flash = hurt ? hurt->TakeDamageAnimation() : nullptr;
    engine::GameObject& carrier = flash ? flash->gameObject() : unit;
    myNavMeshObstacle = engine::Handle<engine::nav::NavMeshObstacle>(
        carrier.AddComponent<engine::nav::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(5.0f, 3.0f, 3.0f)));
  }

  // 8. Shadow and hit points.
  if (shadow) {
    shadow->transform().SetLocalScale(Vec(character.shadowScale));
    shadow->transform().SetLocalPosition(Vec(character.shadowPosition));
  }
  // The character's data and flags are in place by now, so this gives the fighter's hit points, or
  // the saved ones of a recorded boss.
  ResetHP(false);

  // 9. Speed: a share of the base below 1, a little on top above it.
  if (movement) {
    // Speed starts again from the tuning value, so setting up the same unit twice does not
    // multiply its speed twice. Without tuning the present speed is the base.
    movement->moveSpeed = tuning ? tuning->workerBaseSpeed : movement->moveSpeed;
    // With a base of 4, a value of 0.5 gives 2, a value of 2 gives 4 + 2 / 4 = 4.5, and exactly 1
    // leaves 4.
    const float m = character.moveSpeed;
    const float base = movement->MoveSpeed();
    if (m < 1.0f)
      movement->moveSpeed = m * base;
    else if (m > 1.0f)
      movement->moveSpeed = base + m / base;
  }

  // 10. Charge, abilities, looks.
  if (body) {
    // The charge is written to the Base_Object and, below, to the fighting body as well, because
    // GetSp reads from whichever of them the unit uses.
    body->senseSp = 0.0f;
    body->senseMaxSp = character.chargeRate;
  }
  if (FightingBody* fighting = FightingUnit()) {
    fighting->BodySenseSp() = 0.0f;
    fighting->BodySenseMaxSp() = character.chargeRate;
  }
  if (FighterLink* fighter = AutoBattler()) fighter->ResetAbility();
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr)
    if (engine::AnimatorControllerPtr controller = character.GetRuntimeAnimatorController())
      animation->Setup(controller);

  // 11. Where its swings and charges show, and its act-smart pose.
  if (Object_Command* command = body ? body->ObjectCommand() : nullptr) {
    command->attackPosition = Vec(character.attackPosition);
    command->chargeAttackFixer = character.chargeAttackFixer;
    command->chargeAttackPosition = Vec(character.chargePosition);
  }
  if (body) {
    body->actSmartNormalizeTime = character.actSmartNormalizeTime;
    body->isMoveLoveActSmart = character.isMoveLoveActSmart;
  }

  // 12. What the player is shown of it.
  if (isPlayer)
    HintInitializeAbility();
  else if (!isDecoration && !character.IsBoss())
    ShowRoleIcon();

  // 13. Summons and late arrivals join the fight at once.
  if (summon || BattleStateNow() == 2) StartAutoBattler();

  // 14. Shadow, terrain and a decoration's body.
  if (shadow) shadow->gameObject().SetActive(!isDecoration);
  // The terrain entry from an earlier setup was destroyed in step 7, so a decoration ends up with
  // a single one.
  if (isDecoration && fight) myTerrain = engine::Handle<engine::Component>(fight->AddTerrain(unit));
  if (isDecoration) {
    engine::Rigidbody* rigid = unit.GetComponent<engine::Rigidbody>();
    if (!rigid) rigid = unit.AddComponent<engine::Rigidbody>();
    rigid->collisionDetectionMode = engine::Rigidbody::CollisionDetectionMode::Discrete;
    // Kinematic, without gravity and fully frozen, the decoration takes part in collision tests
    // but is not pushed around by them.
    rigid->isKinematic = true;
    rigid->useGravity = false;
    rigid->constraints = engine::Rigidbody::FreezeAll;
    myRigidBody = rigid;
  }

  // 15. The cell's colour.
  if (BattleStateNow() != 2) SetGridColor(false);

  // 16. A boss claims the cells under its body.
  if (character.IsBoss()) {
    // The previous claimer goes first, so a boss that is set up again does not hold its old cells
    // along with the new ones.
    if (mySlotClaimer) engine::Destroy(mySlotClaimer.Get());
    mySlotClaimer.Reset();
    if (fight)
      mySlotClaimer = engine::Handle<engine::GameObject>(
          fight->CreateSlotClaimer(character, unit.transform().Position(), isAutoBattlerPlayer));
  }
}

void WorkerSense::ShowRoleIcon() {
  Base_Object* body = Body();
  Emoji_Bubble* bubble = body ? body->EmojiBubble() : nullptr;
  if (!bubble || !autoBattlerData) return;
  bubble->ShowEmoji(autoBattlerData->GetRoleIcon(), nullptr, ROLE_ICON_TIMER, nullptr, ROLE_ICON_LAYER,
                    autoBattlerData->offset + ROLE_ICON_HEIGHT, 1.0f, ROLE_ICON_BASE_SCALE);
}

// Shows the player in advance where the opening ability will act. Offsets are in world units from
// the unit or its cell, and abilities without a case give no hint.
void WorkerSense::HintInitializeAbility() {
  if (!autoBattlerData) return;
  using Ability = autobattler_data::Ability;
  Base_Object* body = Body();
  const glm::vec3 at = body ? body->transform().Position() : transform().Position();
  const engine::GameObject* grid = myGrid.Get();
  const glm::vec3 cell = grid ? grid->transform().Position() : at;
  const BattleLink* fight = Battle();
  // The mark goes to the centre of the cell found, not to the point asked for, and there is none
  // when the point lies on no suitable cell.
  auto playerCellAt = [&](glm::vec3 p, bool isUnclaimOnly) {
    engine::GameObject* found = fight ? fight->GetGridFromPosition(p, true, isUnclaimOnly) : nullptr;
    if (found) SpawnHint<BackStabWeaklingHintPooling>(found->transform().Position());
  };
  switch (autoBattlerData->initializeAbility) {
    case Ability::Backstage: {
      // The cast cuts off the fraction, so an x of 2.9 belongs to column 2.
      const int column = static_cast<int>(at.x);
      const float z = static_cast<float>(AutoBattlerBackStageGridHolder::GetZ(column, true, false));
      SpawnHint<BackStabWeaklingHintPooling>({at.x, 0.0f, z});
      break;
    }
    case Ability::Carrot:
    case Ability::Egg:
    case Ability::ChargeForward:
      if (grid) SpawnHint<ThrowCarrotHintPooling>(cell);
      break;
    case Ability::Rocks:
    case Ability::DropRocks:
      SpawnHint<RocksHintParticlePooling>(at + glm::vec3(0.0f, 0.0f, 0.5f));
      break;
    case Ability::Duel:
      if (grid) SpawnHint<TauntFrontHintPooling>(cell + glm::vec3(0.0f, 0.0f, 2.0f));
      break;
    case Ability::ShrinkFront:
      if (grid) SpawnHint<ShrinkFrontHintPooling>(cell + glm::vec3(0.0f, 0.0f, 3.0f));
      break;
    case Ability::CallPet:
      playerCellAt(at + glm::vec3(0.0f, 0.0f, -0.5f), true);
      break;
    case Ability::SideBuff:
      playerCellAt(at + glm::vec3(-3.0f, 0.0f, 0.0f), false);
      playerCellAt(at + glm::vec3(3.0f, 0.0f, 0.0f), false);
      break;
    case Ability::Hunt: {
      // Where the hunt will strike: the farthest opponent in the front line.
      const std::vector<engine::Handle<WorkerSense>>* opponents = OpponentList();
      const WorkerSense* target = nullptr;
      // Starting below 0 lets an opponent at distance 0 count as well.
      float farthest = -1.0f;
      for (const auto& handle : opponents ? *opponents : std::vector<engine::Handle<WorkerSense>>{}) {
        const WorkerSense* other = handle.Get();
        if (!other || other->IsBacklineFighter()) continue;
        const float d = DistanceTo(other->gameObject());
        if (d > farthest) {
          farthest = d;
          target = other;
        }
      }
      if (target) SpawnHint<BackStabWeaklingHintPooling>(target->transform().Position());
      break;
    }
    default:
      break;
  }
}

// Releases the fighter into the battle. Its opening ability comes first, after a short wait except
// for summoners, and only then does the search for opponents begin.
void WorkerSense::StartAutoBattler() {
  ++startAutoBattlerCalls;
  Base_Object* body = Body();
  if (Emoji_Bubble* bubble = body ? body->EmojiBubble() : nullptr) bubble->HideEmoji();
  UpdateHUD();
  // Said both ways: a pooled bar may still show the SP part of the fighter that held it before.
  HUDSetActive(GetMaxSp() > 0.0f);
  if (IsBacklineFighter())
    if (const std::vector<engine::Handle<WorkerSense>>* opponents = OpponentList()) {
      ClearFoe();
      // A back-line attacker has its target before the opening ability runs.
      // OnFinishedInitializeAbility sees the foe and does not schedule a first search over it.
      foe = engine::Handle<WorkerSense>(AutoBattlerFoeCheck(*opponents, false, false));
    }
  engine::Handle<WorkerSense> self(this);
  auto initialize = [self] {
    if (!self) return;
    FighterLink* fighter = self->AutoBattler();
    const bool isCast = fighter && fighter->InitializeAbility([self] {
      if (self) self->OnMoveToAutoBattlerOpponents();
    });
    self->OnFinishedInitializeAbility(isCast);
  };
  if (autoBattlerData && autoBattlerData->IsSummoner()) return initialize();
  // A second start replaces the wait still running, so the opening ability is not set off twice.
  if (_waitInitializeAbility) StopRoutine(_waitInitializeAbility);
  _waitInitializeAbility = StartRoutine(WaitInitializeAbility(INITIALIZE_ABILITY_DELAY));
}

engine::Routine WorkerSense::WaitInitializeAbility(float timer) {
  _onWaitInitializeAbility = true;
  while (timer > 0.0f) {
    co_await engine::WaitFrame{};
    timer = TimerUpdate::Update(timer, 1.0f);
  }
  _onWaitInitializeAbility = false;
  // The wait counts as over before the ability runs, so a start triggered from inside it does not
  // try to stop this routine.
  _waitInitializeAbility = {};
  engine::Handle<WorkerSense> self(this);
  FighterLink* fighter = AutoBattler();
  const bool isCast = fighter && fighter->InitializeAbility([self] {
    if (self) self->OnMoveToAutoBattlerOpponents();
  });
  // The ability may remove the unit that uses it, so self is tested before another method is
  // called.
  if (self) OnFinishedInitializeAbility(isCast);
}

void WorkerSense::OnFinishedInitializeAbility(bool isSkipMove) {
  CancelInvoke(FIND_OPPONENT);
  // When the ability was cast, its callback carries on with OnMoveToAutoBattlerOpponents, and a
  // search from here would interfere with it.
  if (foe || isSkipMove) return;
  engine::Handle<WorkerSense> self(this);
  Invoke(FIND_OPPONENT, TIME_TO_FIND_FIRST_OPPONENT, [self] {
    if (self) self->FindOpponent();
  });
}

void WorkerSense::SetGridColor(bool isReverse) {
  BattleLink* fight = Battle();
  const int state = BattleStateNow();
  const bool isPlacementView = !fight || state == 1;
  engine::GameObject* grid = myGrid.Get();
  if (fight && grid) {
    if (engine::GameObject* slot =
            fight->GetAnyGridFromPosition(grid->transform().Position(), false, nullptr, 0.0f, false))
      fight->SetGridSlotColor(*slot, (isAutoBattlerPlayer != isPlacementView) != isReverse);
  }
  // The claimer takes the new colours over again.
  if (engine::GameObject* claimer = mySlotClaimer.Get()) {
    claimer->SetActive(false);
    claimer->SetActive(true);
  }
}

// Hides the icon and brings it back after a delay. Repeated calls restart that delay, so only the
// last one shows it.
void WorkerSense::HintMyRoleIcon() {
  Base_Object* body = Body();
  if (Emoji_Bubble* bubble = body ? body->EmojiBubble() : nullptr) bubble->HideEmoji();
  CancelInvoke(ON_READY_TO_SHOW_ICON);
  engine::Handle<WorkerSense> self(this);
  Invoke(ON_READY_TO_SHOW_ICON, ROLE_ICON_AGAIN_DELAY, [self] {
    if (self) self->OnReadyToShowIconHintMyRoleIcon();
  });
}

void WorkerSense::OnReadyToShowIconHintMyRoleIcon() {
  // Tested when the delay is over, since the battle may have left state 1 in the meantime.
  if (BattleStateNow() != 1 || IsDecorationUnit() || !autoBattlerData || autoBattlerData->IsBoss()) return;
  ShowRoleIcon();
}

// Takes the fighter out of the fight and sends it back to its cell. With isStopBattle the round is
// undone: colliders return, losses are taken back and everyone is healed. Without it the fallen
// stay fallen.
void WorkerSense::EndAutoBattler(bool isStopBattle) {
  Base_Object* body = Body();
  if (Emoji_Bubble* bubble = body ? body->EmojiBubble() : nullptr) bubble->HideEmoji();
  const GameSettingData* tuning = Tuning();
  const bool isPermanentDead = tuning && tuning->isPermanentDead;
  BattleLink* fight = Battle();
  BattlePanelLink* panel = BattlePanel();
  if (isStopBattle) {
    if (engine::Collider* collider = myCollider.Get()) collider->SetEnabled(true);
    if (engine::Collider* probe = myMovementDetectCollider.Get()) probe->SetEnabled(true);
    // The quit round's fallen are taken back as if they had never fallen.
    const bool isSafe = fight && fight->IsSafeRound();
    // Uses IsDead(true) because the battle may already have left state 2, in which case the plain
    // test would call every survivor dead. It must also come before the heal, which removes the
    // evidence.
    if (isAutoBattlerPlayer && !isSummon && autoBattlerData && IsDead(true) && !isSafe) {
      const AutoBattlerData& character = *autoBattlerData;
      if (panel) panel->DeadAmountUpdate(character, false);
      if (isPermanentDead) {
        if (fight) fight->ReviveAllNow();
        // The same split as in OnFighterDead, with the flag reversed, so each entry made there is
        // taken out of the list it went into. The two places must change together.
        if (!character.isNormal || character.isPermanentDeadResist) {
          if (body)
            body->AutoBattlerSetHurt(character._refClasses, character._refSubClasses, character._refIsAdvanced,
                                     character._refIsHero, false);
          if (fight) fight->AddDeadUnit(character, false);
        } else if (fight) {
          fight->AddPermanentDeadUnit(character, false);
        }
      }
    }
    // An amount of 0 with a percent of 1 fills the hit points completely, and the skip flag lets
    // this reach the fallen.
    Heal(0.0f, 1.0f, true);
    Worker* w = TheWorker();
    if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr)
      if (Take_Damage_Animation* flash = hurt->TakeDamageAnimation()) flash->AutoBattlerRevive();
  }
  if (isAutoBattlerPlayer && autoBattlerData && IsDead(true) && !isPermanentDead && panel)
    panel->IncreaseAmount(*autoBattlerData);
  ClearFoe();
  HideHpBar();
  ClearAutoBattlerInvoke();
  if (panel) panel->OnFightersEnded();
  if (Object_Buff* buffs = body ? body->ObjectBuff() : nullptr)
    buffs->ClearBuffType(Object_Buff::BuffType::BuffCasterSpeed, true);
  StopFighterMove();
  // The fallen stop here and keep their state. Only those still standing are reset and sent back.
  if (IsDead(true)) return;
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->PlayIdle(false);
  ResetHP(false);
  if (body) {
    body->senseSp = 0.0f;
    body->senseMaxSp = autoBattlerData ? autoBattlerData->chargeRate : 0.0f;
  }
  if (FightingBody* fighting = FightingUnit()) {
    fighting->BodySenseSp() = 0.0f;
    fighting->BodySenseMaxSp() = autoBattlerData ? autoBattlerData->chargeRate : 0.0f;
  }
  if (FighterLink* fighter = AutoBattler()) fighter->ResetAbility();
  engine::GameObject* grid = myGrid.Get();
  if (!grid) return;
  if (IsDecorationUnit()) {
    // A decoration is put back directly, as it does not walk. Others return on foot to the cell
    // they were placed on.
    if (body) body->transform().SetPosition(grid->transform().Position());
  } else if (Object_Movement* movement = body ? body->ObjectMovement() : nullptr) {
    movement->MoveSense(grid->transform().Position(), nullptr, SENSE_STOP_DISTANCE);
  }
}

// ---------------------------------------------------------------- bar

void WorkerSense::HideHpBar() {
  // The fighting body answers true when it has dealt with the bar itself. Otherwise the worker's
  // own bar is used, and showing it follows the same pattern.
  if (FightingBody* fighting = FightingUnit(); fighting && fighting->HideBodyHPBar()) return;
  Worker* w = TheWorker();
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr) hurt->HideHPBar();
}

void WorkerSense::HUDSetActive(bool isSpActive) {
  // Bosses and decorations carry no bar of their own. The flag-only boss test is used, so this
  // holds even before a boss has a saved record.
  if (IsDecorationUnit() || IsBoss(true)) return;
  if (FightingBody* fighting = FightingUnit(); fighting && fighting->BodyHUDSetActive(isSpActive)) return;
  Worker* w = TheWorker();
  Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr;
  if (Worker_HP_HUD* bar = hurt ? hurt->WorkerHPHUD() : nullptr) bar->HUDSetActive(isSpActive);
}

void WorkerSense::UpdateHUD() {
  ++hudRefreshCount;
  const bool player = isAutoBattler && isAutoBattlerPlayer;
  const Worker* w = TheWorker();
  ShowHpBar(player ? DatabaseColor(&Game_Database::workerHpBarColor, engine::Color::White())
                   : DatabaseColor(&Game_Database::zombieHpBarColor, engine::Color::White()),
            w && w->IsHero(), 0, 0.0f, 0.0f);
}

void WorkerSense::ShowHpBar(engine::Color color, bool isHero, int layer, float overrideHp, float overrideMaxHp) {
  if (IsBoss(true) || IsDecorationUnit()) return;
  // An override of 0 means none was given, and the unit's present value is shown.
  const float hp = overrideHp > 0.0f ? overrideHp : GetHp();
  const float maxHp = overrideMaxHp > 0.0f ? overrideMaxHp : GetMaxHp();
  const FighterLink* fighter = AutoBattler();
  const float cooldown = fighter ? fighter->GetCooldownValue() : 0.0f;
  const float offset = fighter && autoBattlerData ? autoBattlerData->offset : 0.0f;
  if (FightingBody* fighting = FightingUnit();
      fighting && fighting->ShowBodyHPBar(hp, maxHp, color, isHero, layer, GetSp(), GetMaxSp(), cooldown, offset))
    return;
  Worker* w = TheWorker();
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr)
    hurt->ShowHPBar(hp, maxHp, color, layer, GetSp(), GetMaxSp(), cooldown, offset);
}

// ---------------------------------------------------------------- effects

void WorkerSense::WantToShowEmoji(emoji_bubble::EmojiType emojiType, float timer) {
  Base_Object* body = Body();
  if (!body) return;
  // While a worker bar is open close by, the emoji is left out.
  if (isWorkerBarCloseTo.Get() && isWorkerBarCloseTo.Get()(body->transform().Position())) return;
  Emoji_Bubble* bubble = body->EmojiBubble();
  if (!bubble) return;
  engine::Handle<Base_Object> unit(body);
  bubble->ShowEmoji(
      emojiType,
      [unit] {
        // The bubble may outlast the unit, so its end is reported through a handle.
        if (Base_Object* b = unit.Get()) b->OnEmojiHide();
      },
      timer, nullptr, 0, 0.0f, EMOJI_SCALE, 1.0f);
}

void WorkerSense::ActionSpriteOverlay(glm::vec4 color, float timer) {
  // The overlay is made in TurnToAutoBattler. Units that were not set up as fighters have none,
  // and for them the call does nothing.
  SpriteOverlay* overlay = actionSpriteOverlay.Get();
  if (!overlay) return;
  const Worker* w = TheWorker();
  overlay->Setup(ACTION_OVERLAY_SORT_ORDER, w ? w->spriteRenderer.Get() : nullptr, true, color, timer);
}

thornveil::FloatingTextBubble* WorkerSense::FloatingTextBubble() {
  // The bubble is taken from the pool at the first request and reused while it exists. Once it is
  // gone, the next call fetches another.
  if (_floatingTextBubble) return _floatingTextBubble.Get();
  FloatingTextBubblePooling* pool = FloatingTextBubblePooling::Instance.Get();
  if (!pool) return nullptr;
  Base_Object* body = Body();
  engine::GameObject& unit = body ? body->gameObject() : gameObject();
  engine::GameObject* o = pool->SpawnAndReturnObject(unit.transform().Position(), 1.0f);
  auto* bubble = o ? o->GetComponent<thornveil::FloatingTextBubble>() : nullptr;
  if (!bubble) return nullptr;
  _floatingTextBubble = engine::Handle<thornveil::FloatingTextBubble>(bubble);
  FollowObject* follow = o->GetComponent<FollowObject>();
  // A pooled bubble may already have the follower from an earlier use, so one is added only when
  // needed and then aimed at this unit.
  if (!follow) follow = o->AddComponent<FollowObject>();
  follow->SetFollowTarget(&unit);
  follow->SetUpdate(true);
  o->transform().SetLocalScale(glm::vec3(1.0f));
  return bubble;
}

}  // namespace thornveil
