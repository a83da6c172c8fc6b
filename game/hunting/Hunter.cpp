/*
 * Lets a worker fight as a beast. GiveTo links body and worker, Awake fills the hooks through
 * which workers, senses and groups reach a body, and PreInitialize readies it when the worker's
 * group calls for fighting. A hit runs from RunEnemyTakeDamage through GetAttackDamage, which
 * scales the damage by the worker's rank, the world and a boss's aura. A fall goes back to the
 * worker as an injury in OnSetupHpWhenDead, and IsDead reads that injury in turn.
 */
#include "game/hunting/Hunter.hpp"

#include <algorithm>

#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/units/Base_HP_HUD.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

namespace {
// Null when the holder or its settings are missing; callers then leave out the tuned bonuses.
const GameSettingData* Tuning() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}
}  // namespace

Hunter& Hunter::GiveTo(Worker& worker) {
  Hunter* body = worker.worker_Hunter.Get();
  // A body already on the worker's object is taken up before a new one is added, so repeated calls
  // give the same body. Both links are written each time, which mends one that was unset.
  if (!body) body = worker.gameObject().GetComponent<Hunter>();
  if (!body) body = worker.gameObject().AddComponent<Hunter>();
  body->worker = engine::Handle<Worker>(&worker);
  worker.worker_Hunter = engine::Handle<Hunter>(body);
  if (!body->beast_HUD) {
    Beast_HUD* hud = worker.gameObject().GetComponent<Beast_HUD>();
    if (!hud) {
      hud = worker.gameObject().AddComponent<Beast_HUD>();
      // Only a bar made here gets the worker type; one found on the object keeps its own.
      hud->HpBarType(Base_HP_HUD::Type::Worker);
    }
    body->beast_HUD = engine::Handle<Beast_HUD>(hud);
  }
  return *body;
}

void Hunter::Awake() {
  Beast::Awake();
  // These hooks are shared by all units. They capture nothing, so each further body that wakes
  // just writes the same ones again.
  Worker::isHuntFinished = [](const Hunter& body) { return body.IsFinishHunt(); };
  WorkerSense::fightingBodyOf = [](const Worker& w) -> WorkerSense::FightingBody* { return w.worker_Hunter.Get(); };
  // A healed hunter's body stands again: left fallen it would count as dead for good, and its
  // group would wait on it for ever.
  Worker_Group::healFightingUnit = [](Hunter* body, float amount) {
    if (body) body->Heal(amount);
  };
}

bool Hunter::ShowBodyHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                           float cooldownValue, float offset) {
  // The bar is looked up on the object itself, not through beast_HUD. False tells the sense that
  // this body has no bar to show.
  Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>();
  if (!bar) return false;
  bar->ShowHPBar(hp, maxHp, color, isHero, layer, sp, maxSp, cooldownValue, offset);
  return true;
}

bool Hunter::HideBodyHPBar() {
  Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>();
  if (!bar) return false;
  bar->Hide();
  return true;
}

bool Hunter::BodyHUDSetActive(bool isSpActive) {
  Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>();
  if (!bar) return false;
  bar->HUDSetActive(isSpActive);
  return true;
}

void Hunter::BodyHpBarToAutoBattler() {
  if (Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>()) bar->HpBarType(Base_HP_HUD::Type::AutoBattler);
}

// Without a record the base damage is 0, though GetAttackDamage may still put the sense's damage
// in its place.
float Hunter::BodyAttackDamage() const { return GetAttackDamage(beast_Data ? beast_Data->atkDmg : 0.0f); }

void Hunter::PreInitialize(const Beast_Data* beastData) {
  Worker* w = worker.Get();
  const Worker_Explorer* explorer = w ? w->worker_Explorer.Get() : nullptr;
  const Worker_Group* group = w ? w->DynamicWorkerGroup() : nullptr;
  const worker_group::Classes classes = group ? group->GetClasses() : worker_group::Classes::Null;
  // All of these must hold before the body is readied: a worker, not out exploring, in a group of
  // hunters or dino fighters.
  if (!w || (explorer && explorer->IsUsing()) || !group ||
      (classes != worker_group::Classes::Hunter && classes != worker_group::Classes::DinoFighter)) {
    HideHealthBar();
    return;
  }
  // Without a given record the body keeps its own, else takes the hunters' body record.
  if (!beastData && !beast_Data) {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    if (const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr) beastData = &db->hunterBodyData;
  }
  // A body's record is a worker's: it is never listed among the map's beasts.
  Initialize(beastData);
}

float Hunter::DamagePercentPerMap() {
  if (!_isDamagePercentFetch) {
    // Set before the lookup, so its result stays with this body, including the 0 taken when no
    // database is found.
    _isDamagePercentFetch = true;
    Scriptable_Object_Holder* holder = DataHolder::Data();
    const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
    const Save* save = SaveStatic::Save();
    // Without a save the first world's rate applies.
    const int world = save ? save->currentWorld : 0;
    // A world past the list takes no reduction.
    _damagePercentPerMap = db && world >= 0 && world < static_cast<int>(db->mapDamageRates.size())
                               ? db->mapDamageRates[static_cast<std::size_t>(world)]
                               : 0.0f;
  }
  return _damagePercentPerMap;
}

bool Hunter::IsDead() const {
  // While the sense drives the fight only its own hit points count; the hunt's hit points and the
  // worker's injuries are ignored.
  if (isSenseUsing) return senseHp <= 0.0f;
  // A body that was never readied has 0 of 0 hit points; the check on the maximum keeps it from
  // counting as dead.
  if (_hp <= 0.0f && _maxHp > 0.0f) return true;
  const Worker* w = worker.Get();
  // An injured worker makes the body count as dead even with hit points left.
  return w && w->IsHurt();
}

float Hunter::GetAttackDamage(float atkDmg) const {
  const Worker* w = worker.Get();
  const WorkerSense* sense = w ? w->GetWorkerSense() : nullptr;
  // In an auto battle the sense's damage replaces the given one, and the bonuses below build on
  // it.
  if (w && w->isSenseUsing && sense && sense->IsAutoBattler()) atkDmg = sense->damage;
  if (w) {
    const GameSettingData* tuning = Tuning();
    if (tuning) {
      // Advanced is asked first, so a worker who is both advanced and a hero gets only the
      // advanced bonus.
      if (w->IsAdvanced()) {
        atkDmg *= 1.0f + tuning->advancedWorkerDamageIncreasePercent;
      } else if (w->IsHero()) {
        atkDmg *= 1.0f + tuning->heroWorkerDamageIncreasePercent;
        // The charge bonus multiplies the hero's. With 10 damage and rates of 0.5 and 0.2 this
        // gives 10 * 1.5 * 1.2 = 18.
        if (tuning->isHeroHunterChargeAttack) atkDmg *= 1.0f + tuning->heroWorkerChargeAttackDamageIncreasePercent;
      }
    }
  }
  const float d = Beast::GetAttackDamage(atkDmg);
  // The rate is fetched on first use, which changes the body, hence the cast in a const method.
  float r = const_cast<Hunter*>(this)->DamagePercentPerMap();
  if (w) {
    const auto& types = w->BossDebuffTypes();
    const auto& values = w->BossDebuffValues();
    // The two lists are read in pairs up to the shorter one's end, and only the first damage
    // reduction counts.
    for (std::size_t i = 0; i < types.size() && i < values.size(); ++i)
      if (types[i] == BossDebuffType::damageReduction) {
        // The rates add up rather than multiply: a world rate of 0.25 and an aura of 0.25 take
        // half, so 20 becomes 10.
        r += values[i];
        break;
      }
  }
  // A world rate and a boss aura summing past 1 leave the hunter harmless, never healing.
  return std::max(0.0f, d - d * r);
}

float Hunter::AttackSpeed() const {
  const Object_Animation* animation = gameObject().GetComponent<Object_Animation>();
  // A newcomer attacks at the length of its own clip; other hunters use their worker's action
  // speed, and a body without a worker falls back to the beast's.
  if (IsHunterNewcomer() && animation) return animation->ActionNewcomerClipLength();
  if (Worker* w = worker.Get()) return w->ActionSpeed();
  return Beast::AttackSpeed();
}

float Hunter::AttackRange() const {
  // Heroes have a range of their own in the record; until there is one, the body's default serves.
  if (!beast_Data) return attackRange;
  return IsHero() ? beast_Data->heroRange : beast_Data->atkRange;
}

float Hunter::MovementSpeed() const {
  const Object_Movement* movement = gameObject().GetComponent<Object_Movement>();
  float speed = movement ? movement->moveSpeed : 0.0f;
  const GameSettingData* tuning = Tuning();
  // A fallen hunter still moves, but at the injured pace if the settings ask for it.
  if (tuning && tuning->isInjuredWhenLose && ObjectState()->CurrentState() == Object_State::State::Dead)
    speed *= tuning->injuredSpeedMultiplier;
  return speed;
}

void Hunter::RefreshColor() {
  // The colour is the worker's to show, so his injury component repaints it, not the body.
  if (Worker* w = worker.Get())
    if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->RefreshBodyColor();
}

void Hunter::OnBuffDone() {
  Beast::OnBuffDone();
  RefreshColor();
}

void Hunter::SetHealthBarHeight() {
  if (Beast_HUD* hud = beast_HUD.Get()) hud->SetWorkerHeight(IsHero(), 0);
}

void Hunter::RunEnemyTakeDamage(const glm::vec3* position, bool /*isChargeAttack*/) {
  Base_Object* target = TargetEnemy.Get();
  // A hit needs both a target that still exists and a record to take the damage from.
  if (!target || !beast_Data) return;
  target->TakeDamage(position, GetAttackDamage(beast_Data->atkDmg), this, worker.Get(), 10);
}

void Hunter::Dead(Worker* killer, bool isNoDrop) { Beast::Dead(killer, isNoDrop); }

void Hunter::OnSetupHpWhenDead() {
  ++hurtCount;
  Worker* w = worker.Get();
  // No position and no attacker count go with this damage; it only carries the body's fall over to
  // the worker.
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr) hurt->TakeDamage(nullptr, HURT_DAMAGE, 0);
  if (!w) return;
  // The player sees over the worker itself that the fight was lost.
  if (Emoji_Bubble* bubble = w->EmojiBubble()) {
    // The emoji's callback comes later, when the worker may be gone, so it holds a handle and not
    // the pointer.
    engine::Handle<Worker> self(w);
    bubble->ShowEmoji(
        Emoji_Bubble::EmojiType::Dead,
        [self] {
          if (self) self->OnEmojiHide();
        },
        DEAD_EMOJI_SECONDS, nullptr, DEAD_EMOJI_LAYER, 0.0f, 1.2f, 1.0f);
  }
}

bool Hunter::IsHunterNewcomer() const {
  const Worker* w = worker.Get();
  // A wandering worker is the newcomer here, which selects the clip length in AttackSpeed.
  return w && w->isWanderingWorker;
}

bool Hunter::IsHero() const {
  const Worker* w = worker.Get();
  return w && w->IsHero();
}

}  // namespace thornveil
