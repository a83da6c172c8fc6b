// A battle's fight at the fixed step, on the practice field the mid-game village's training ground
// opens: the field's opening line-up taken back, then N fighters a side (half of them melee, half
// ranged) placed on the free cells of their half. The same field standing in placement, its
// placement panel and button strip put away as the fight puts them away, is timed first; then the fight from
// BattleStart until the round is decided and the ending begins; then, back in placement with the field cleared and the
// same line-up placed again, a second fight, which must take every body from the pools (aim: no body created). Figures
// per size: frames per second of the fight, its slowest frame (aim: none over 8 ms), path and overlap queries per
// frame, and the fight's cost per fighter above the standing field. 12 against 12 is the measure (aim: at least 2,000
// frames a second); 3 against 3 beside it shows how the cost grows (aim: per fighter within 2x of it).
//
// BM_BattleAbilities plays the same 12 against 12 twice in one run, plain and with every fighter
// carrying abilities of every family (its records and ability rows set here, not read from the
// design data): the mean frame's rise over the plain fight (aim: at most 0.5 ms), the slowest
// frame and frames over 8 ms (aim: none), and the effect objects the second fight makes with the
// pools warm (aim: none). Then one fighter casts each charge ability from full SP with no wind-up,
// so the cast releases inside the call: that call, the cast's whole work up to its effect, is
// timed (aim: under 20 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/Bench_Game.hpp"
#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Physics.hpp"
#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerButton.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;
using Clock = std::chrono::steady_clock;
using Character = AutoBattlerData::Character;
using Ability = autobattler_data::Ability;

constexpr double STEP = 1.0 / 60.0;
constexpr double FRAME_BUDGET_MS = 8.0;
constexpr int STANDING_FRAMES = 240;
constexpr int PANELS_AWAY_FRAMES = 90;
// Upper bounds, in frames, so a broken launch or a fight that never ends stops the benchmark.
constexpr int MAX_WAIT_FRAMES = 60 * 90;
constexpr int MAX_FIGHT_FRAMES = 60 * 600;
// The fighters of a side in turn: a melee worker, then a ranged one.
constexpr Character MELEE = Character::Woodcutter;
constexpr Character RANGED = Character::Hunter;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Run_Figures {
  int frames = 0, overBudget = 0;
  double totalMs = 0.0, slowestMs = 0.0;
  long long pathQueries = 0, overlapQueries = 0;
  int bodiesCreated = 0, effectsCreated = 0;
  int castsReleased = 0, routineRuns = 0, routineKinds = 0;
  // The effect pools that made objects during the run, with how many.
  std::map<std::string, int> effectPoolsGrown;
  bool decided = false;
  double FrameMs() const { return frames > 0 ? totalMs / frames : 0.0; }
  double Fps() const { return totalMs > 0.0 ? frames * 1000.0 / totalMs : 0.0; }
};

struct Size_Figures {
  int fighters = 0;
  Run_Figures standing, first, second;
  std::string error;
};

long long PathQueries() {
  const nav::NavMesh* mesh = nav::NavMesh::Active();
  return mesh ? mesh->PathQueryCount() : 0;
}

// Every body the two pools hold, lent or idle: a pool never destroys one, so a rise is a body made.
int PoolBodies() {
  int bodies = 0;
  for (const auto* hook : {&WorkerSense::zombieWorkerPool, &WorkerSense::zombieHunterPool})
    if (hook->Get())
      if (Pooling* pool = hook->Get()())
        bodies += static_cast<int>(pool->UnusedObjects().size() + pool->UsingObjects().size());
  return bodies;
}

bool IsBodyPool(const Pooling* pool) {
  for (const auto* hook : {&WorkerSense::zombieWorkerPool, &WorkerSense::zombieHunterPool})
    if (hook->Get() && hook->Get()() == pool) return true;
  return false;
}

// The objects every other pool holds, lent or idle, by the pool's name: each effect, hint, bar
// and number of the battle comes from one, and a rise is an object made.
std::map<std::string, int> EffectPoolObjects(const Engine& engine) {
  std::map<std::string, int> objects;
  for (const Pooling* pool : engine.FindObjectsOfType<Pooling>(true))
    if (!IsBodyPool(pool))
      objects[pool->gameObject().Name()] +=
          static_cast<int>(pool->UnusedObjects().size() + pool->UsingObjects().size());
  return objects;
}

int Grown(const std::map<std::string, int>& before, const std::map<std::string, int>& after,
          std::map<std::string, int>* grown) {
  int total = 0;
  for (const auto& [name, count] : after) {
    const auto was = before.find(name);
    const int rise = count - (was == before.end() ? 0 : was->second);
    if (rise <= 0) continue;
    total += rise;
    if (grown) (*grown)[name] += rise;
  }
  return total;
}

AutoBattlerController* Battle(const Engine& engine) {
  if (engine.ActiveSceneIndex() != static_cast<int>(BuildIndex::AutoBattler)) return nullptr;
  return AutoBattlerController::Instance.Get();
}

bool InPlacement(const Engine& engine) {
  const AutoBattlerController* battle = Battle(engine);
  return battle && battle->CurrentState() == AutoBattlerController::State::Placement;
}

template <typename Done>
bool Until(Engine& engine, Done done) {
  for (int f = 0; f < MAX_WAIT_FRAMES; ++f) {
    if (done()) return true;
    engine.Step(STEP);
    while (engine.IsSceneLoadUnderWay()) engine.ContinueSceneLoad();
  }
  return done();
}

// Frames timed one by one while keepGoing holds, at most maxFrames.
template <typename KeepGoing>
Run_Figures Timed(Engine& engine, int maxFrames, KeepGoing keepGoing) {
  Run_Figures run;
  const long long paths = PathQueries(), overlaps = Physics::OverlapQueryCount();
  const int bodies = PoolBodies();
  const auto effects = EffectPoolObjects(engine);
  for (int f = 0; f < maxFrames && keepGoing(); ++f) {
    const auto begin = Clock::now();
    engine.Step(STEP);
    const double ms = Ms(begin, Clock::now());
    ++run.frames;
    run.totalMs += ms;
    run.slowestMs = std::max(run.slowestMs, ms);
    run.overBudget += ms > FRAME_BUDGET_MS ? 1 : 0;
  }
  run.pathQueries = PathQueries() - paths;
  run.overlapQueries = Physics::OverlapQueryCount() - overlaps;
  run.bodiesCreated = PoolBodies() - bodies;
  run.effectsCreated = Grown(effects, EffectPoolObjects(engine), &run.effectPoolsGrown);
  return run;
}

// A fighter of the abilities fight: a record of its own, with the melee or the ranged worker's
// numbers so that only the abilities set it apart from the plain fight.
struct Loadout {
  Character character;
  bool isRanged;
  Ability charge, start, onHit, onKill, dead, passive;
};

// A side each, melee and ranged in turn as in the plain fight; together they carry every family:
// direct, thrown, beam, area, front and charge abilities, on the charge, start, hit, kill, death
// and passive slots, and the passives the damage and the shots read.
constexpr Ability NO = Ability::None;
const Loadout PLAYER_LOADOUTS[] = {
    {Character::Woodcutter, false, Ability::BowlingBash, Ability::ChargeForward, Ability::Cleave, NO,
     Ability::BowlingBash, NO},
    {Character::Hunter, true, Ability::Carrot, Ability::Egg, NO, Ability::ShrinkRound, NO, Ability::DoubleFire},
    {Character::WoodcutterAdvanced, false, Ability::Taunt, Ability::Duel, NO, Ability::Moxie, Ability::ShieldRound, NO},
    {Character::HunterAdvanced, true, Ability::HealingPitcher, Ability::FreezeLineFF, NO, NO, Ability::DeathArrows, NO},
    {Character::WoodcutterHero, false, Ability::Frenzy, Ability::SideBuff, Ability::Madness, Ability::Zombify, NO, NO},
    {Character::HunterHero, true, Ability::FireBomb, Ability::DropRocks, NO, Ability::Zombify, NO, Ability::TripleFire},
    {Character::Miner, false, Ability::Block, Ability::Backstage, NO, Ability::Hunt, NO, Ability::ArrowBlock},
    {Character::Harvester, true, Ability::HealingStream, Ability::Rocks, NO, NO, NO, Ability::SplitShot},
    {Character::MinerAdvanced, false, Ability::Hit, Ability::Hunt, NO, Ability::DropRocks, Ability::RockOnKiller, NO},
    {Character::HarvesterAdvanced, true, Ability::ShrinkBeam, Ability::CallMedChicken, NO, NO, NO, Ability::PierceShot},
    {Character::MinerHero, false, Ability::Madness, Ability::ShrinkFront, NO, Ability::ShrinkRound, NO, Ability::Bully},
    {Character::HarvesterHero, true, Ability::TriangleShot, Ability::CallPet, NO, NO, NO, Ability::Furthest},
};
const Loadout OPPONENT_LOADOUTS[] = {
    {Character::Builder, false, Ability::BowlingBashStrong, Ability::ChargeForward, Ability::Cleave, NO,
     Ability::RockOnKiller, NO},
    {Character::BuffCasterSpeed, true, Ability::HealBomb, Ability::Carrot, NO, NO, NO, Ability::Chill},
    {Character::BuilderAdvanced, false, Ability::Escape, Ability::Duel, NO, Ability::Zombify, Ability::BowlingBash, NO},
    {Character::BuffCasterDamage, true, Ability::CircleHeal, Ability::FreezeLineFF, NO, NO, Ability::DeathArrows, NO},
    {Character::BuilderHero, false, Ability::CallPet, Ability::Backstage, NO, Ability::Moxie, NO, Ability::ArrowBlock},
    {Character::DinoHarvesterStyle1, true, Ability::PierceShot, Ability::Egg, NO, Ability::Zombify, NO,
     Ability::DoubleFire},
    {Character::Farmer, false, Ability::Hit, Ability::SideBuff, Ability::Madness, NO, Ability::ShieldRound, NO},
    {Character::DinoHarvesterStyle3, true, Ability::SplitShot, Ability::DropRocks, NO, Ability::ShrinkRound, NO,
     Ability::TripleFire},
    {Character::FarmerAdvanced, false, Ability::Taunt, Ability::ShrinkFront, NO, Ability::ShrinkRound, NO,
     Ability::EnvKiller},
    {Character::Explorer, true, Ability::ReflectShield, Ability::Rocks, NO, NO, Ability::DeathArrows, NO},
    {Character::FarmerHero, false, Ability::Block, Ability::Hunt, NO, Ability::Hunt, NO, Ability::Bully},
    {Character::Karen, true, Ability::Egg, Ability::CallMedChicken, NO, NO, NO, Ability::SplitShot},
};
constexpr int LOADOUTS_PER_SIDE = static_cast<int>(std::size(PLAYER_LOADOUTS));

// The ability rows the fight reads, numbers chosen for a fight's pacing: ability, extra damage,
// fixed damage, value, duration, range, projectile speed.
struct Row {
  Ability ability;
  float additionalDamage, fixedDamage, value, duration, range, projectileSpeed;
};
const Row ABILITY_ROWS[] = {
    {Ability::BowlingBash, 0, 12, 3, 0.3f, 1.5f, 0},
    {Ability::BowlingBashStrong, 0, 0, 5, 0.4f, 2.5f, 0},
    {Ability::ChargeForward, 0, 15, 3, 0.3f, 1.5f, 8},
    {Ability::Cleave, 0, 6, 0, 0, 1.5f, 0},
    {Ability::Carrot, 0, 10, 2, 0.2f, 0.6f, 6},
    {Ability::Egg, 0, 0, 0, 0, 0, 5},
    {Ability::Taunt, 0, 0, 10, 3, 4, 0},
    {Ability::Duel, 0, 0, 0, 3, 3, 0},
    {Ability::Moxie, 0, 0, 0.5f, 10, 0, 0},
    {Ability::ShieldRound, 0, 0, 20, 4, 3, 0},
    {Ability::HealingPitcher, 0, 0, 0, 0, 0, 6},
    {Ability::HealBomb, 0, 0, 20, 0, 2, 6},
    {Ability::FreezeLineFF, 0, 0, 0.5f, 3, 1, 8},
    {Ability::DeathArrows, 0, 8, 3, 0, 0, 0},
    {Ability::Frenzy, 0, 0, 0.5f, 4, 0, 0},
    {Ability::SideBuff, 0, 0, 0.3f, 5, 3.5f, 0},
    {Ability::Madness, 0, 0, 0.1f, 4, 0, 0},
    {Ability::Zombify, 0, 0, 2, 0, 0, 0},
    {Ability::FireBomb, 0, 4, 0.5f, 3, 1.5f, 6},
    {Ability::DropRocks, 0, 12, 0, 0, 1, 0},
    {Ability::Block, 0, 0, 0.5f, 3, 0, 0},
    {Ability::Backstage, 0, 15, 0, 0, 0, 8},
    {Ability::Hunt, 0, 18, 20, 0, 0, 10},
    {Ability::ArrowBlock, 0, 0, 3, 0, 0, 0},
    {Ability::HealingStream, 0, 5, 15, 0, 0, 10},
    {Ability::Rocks, 0, 0, 2, 0, 0, 0},
    {Ability::SplitShot, 0, 0, 0, 0, 2.5f, 0},
    {Ability::Hit, 0, 0, 1, 2, 0, 0},
    {Ability::ShrinkBeam, 0, 0, 0.8f, 5, 0, 8},
    {Ability::CallMedChicken, 0, 0, 1, 0, 0, 0},
    {Ability::ShrinkFront, 0, 0, 0.8f, 4, 3, 0},
    {Ability::ShrinkRound, 0, 0, 0.8f, 4, 2.5f, 0},
    {Ability::TriangleShot, 0, 10, 0, 0, 0, 0},
    {Ability::CallPet, 0, 0, 2, 0, 0, 0},
    {Ability::PierceShot, 0, 14, 0, 0, 6, 10},
    {Ability::Escape, 0, 0, 3, 0, 0, 6},
    {Ability::CircleHeal, 0, 10, 15, 0, 3, 0},
    {Ability::ReflectShield, 0, 0, 0.5f, 3, 0, 0},
    {Ability::RockOnKiller, 0, 20, 0, 0, 0, 0},
    {Ability::Chill, 0, 0, 0.2f, 0, 0, 0},
};
// A cast every third landed hit, a short wind-up and the cooldown slider running two seconds.
constexpr float HITS_PER_CHARGE = 2.5f;
constexpr float SKILL_SPEED = 0.5f;
constexpr float CHARGE_COOLDOWN_SECONDS = 2.0f;

AutoBattlerData* RecordOf(Game_Database& database, Character character) {
  for (AutoBattlerData& record : database.autoBattlerDatas)
    if (record.character == character) return &record;
  return nullptr;
}

// The loadouts and rows written over the game's own data; false when a record is missing.
bool ApplyLoadouts(Game_Database& database) {
  const AutoBattlerData* melee = RecordOf(database, MELEE);
  const AutoBattlerData* ranged = RecordOf(database, RANGED);
  if (!melee || !ranged) return false;
  const AutoBattlerData meleeBase = *melee, rangedBase = *ranged;
  for (const auto* side : {&PLAYER_LOADOUTS, &OPPONENT_LOADOUTS})
    for (const Loadout& loadout : *side) {
      AutoBattlerData* record = RecordOf(database, loadout.character);
      if (!record) return false;
      const AutoBattlerData& base = loadout.isRanged ? rangedBase : meleeBase;
      record->hp = base.hp;
      record->range = base.range;
      record->damage = base.damage;
      record->aspd = base.aspd;
      record->projectileSpeed = base.projectileSpeed;
      record->moveSpeed = base.moveSpeed;
      record->projectilePrefab = base.projectilePrefab;
      record->chargeRate = base.damage * HITS_PER_CHARGE;
      record->skillSpeed = SKILL_SPEED;
      record->chargeCooldown = CHARGE_COOLDOWN_SECONDS;
      record->chargeAbility = loadout.charge;
      record->initializeAbility = loadout.start;
      record->onHitAbility = loadout.onHit;
      record->onKillAbility = loadout.onKill;
      record->deadAbility = loadout.dead;
      record->passiveAbility = loadout.passive;
    }
  // The game's own rows of these abilities give way to the benchmark's; the rest stay, for what
  // the summons carry.
  std::vector<AbilityData::Data>& rows = database.abilityData.datas;
  std::erase_if(rows, [](const AbilityData::Data& row) {
    return std::any_of(std::begin(ABILITY_ROWS), std::end(ABILITY_ROWS),
                       [&](const Row& r) { return r.ability == row.ability; });
  });
  for (const Row& r : ABILITY_ROWS) {
    AbilityData::Data row;
    row.ability = r.ability;
    row.castName = std::string(json::EnumToName(r.ability));
    row.additionalDamage = r.additionalDamage;
    row.fixedDamage = r.fixedDamage;
    row.value = r.value;
    row.duration = r.duration;
    row.range = r.range;
    row.projectileSpeed = r.projectileSpeed;
    rows.push_back(row);
  }
  return true;
}

// The character of a side's n-th fighter: melee and ranged workers in turn, or the loadouts.
Character FighterAt(bool isPlayer, int n, bool isWithAbilities) {
  if (!isWithAbilities) return n % 2 == 0 ? MELEE : RANGED;
  return (isPlayer ? PLAYER_LOADOUTS : OPPONENT_LOADOUTS)[n % LOADOUTS_PER_SIDE].character;
}

// Each side filled up to `fighters` units, melee and ranged in turn, on the free cells of its
// half nearest its slots in order. Placed at their cells' positions, as the debug spawns place
// them, so the practice field's limits do not cut a side short.
bool FillSides(AutoBattlerController& battle, int fighters, bool isWithAbilities) {
  for (bool isPlayer : {true, false}) {
    const auto& units = isPlayer ? battle.playerUnits : battle.opponentUnits;
    const auto& slots = isPlayer ? battle._playerSlots : battle._enemySlots;
    int placed = static_cast<int>(units.size());
    for (std::size_t i = 0; placed < fighters && i < slots.size(); ++i) {
      const AutoBattlerSlot* slot = slots[i].Get();
      if (!slot) continue;
      GameObject* cell = battle.GetGridFromPosition(slot->transform().Position(), isPlayer, true);
      if (!cell) break;
      const Character character = FighterAt(isPlayer, placed, isWithAbilities);
      if (battle.SpawnUnit(isPlayer, cell, character, cell->transform().Position(), false)) ++placed;
    }
    if (placed < fighters) return false;
  }
  return true;
}

// The field's opening line-up and its obstacles taken back to their pools.
void ClearField(AutoBattlerController& battle) {
  for (auto* list : {&battle.playerUnits, &battle.opponentUnits, &battle.environmentUnits}) {
    const auto units = *list;
    for (const auto& unit : units)
      if (WorkerSense* sense = unit.Get()) battle.ReturnToPool(sense, true);
  }
}

// The casts released and the routines run so far by every fighter the scene holds.
struct Cast_Tally {
  int released = 0;
  std::array<int, AutoBattler::ROUTINE_COUNT> routines{};
};

Cast_Tally Tally(const Engine& engine) {
  Cast_Tally tally;
  for (const AutoBattler* fighter : engine.FindObjectsOfType<AutoBattler>(true)) {
    tally.released += fighter->castReleaseCount;
    for (int r = 0; r < AutoBattler::ROUTINE_COUNT; ++r)
      tally.routines[r] += fighter->RoutineCalls(static_cast<AutoBattler::AbilityRoutine>(r));
  }
  return tally;
}

Run_Figures Fight(Engine& engine, AutoBattlerController& battle) {
  const Cast_Tally before = Tally(engine);
  battle.BattleStart();
  Run_Figures run = Timed(engine, MAX_FIGHT_FRAMES, [&] {
    const AutoBattlerController* b = Battle(engine);
    return b && b->CurrentState() == AutoBattlerController::State::Battle;
  });
  const AutoBattlerController* after = Battle(engine);
  run.decided = after && after->CurrentState() != AutoBattlerController::State::Battle;
  const Cast_Tally tally = Tally(engine);
  run.castsReleased = tally.released - before.released;
  for (int r = 0; r < AutoBattler::ROUTINE_COUNT; ++r) {
    const int runs = tally.routines[r] - before.routines[r];
    run.routineRuns += runs;
    run.routineKinds += runs > 0 ? 1 : 0;
  }
  return run;
}

// Opens the mid-game village's practice field in placement with its opening line-up taken back;
// with abilities, the loadouts are written over the game's data first.
AutoBattlerController* OpenField(Engine& engine, bool isWithAbilities, std::string& error) {
  if (!Until(engine,
             [] { return World_Controller::Instance && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen; })) {
    error = "the village did not open";
    return nullptr;
  }
  if (isWithAbilities) {
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    if (!holder || !holder->GameDatabase || !ApplyLoadouts(*holder->GameDatabase)) {
      error = "a fighter record of the loadouts is missing";
      return nullptr;
    }
  }
  AutoBattlerButton* training = engine.FindObjectOfType<AutoBattlerButton>(true);
  if (!training) {
    error = "no training ground button";
    return nullptr;
  }
  training->OnButtonTap();
  if (!Until(engine, [&] { return InPlacement(engine); })) {
    error = "the practice field never reached placement";
    return nullptr;
  }
  AutoBattlerController* battle = Battle(engine);
  ClearField(*battle);
  return battle;
}

// Puts the placement panel and the button strip away as BattleStart does, and waits out their
// hiding: the cards row works every frame it is shown, and the fight never shows it, so a
// standing field with it shown would cost more than the fight over it.
void PutPanelsAway(Engine& engine) {
  if (AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get()) panel->SetStatus(false);
  if (AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get()) strip->ShowPanel(false);
  for (int f = 0; f < PANELS_AWAY_FRAMES; ++f) engine.Step(STEP);
}

Size_Figures PlaySize(int fighters, bool isWithAbilities) {
  Size_Figures size;
  size.fighters = fighters;
  bench::Bench_Village village("battle_fight");
  bench::Bench_Game game;
  Engine& engine = game.engine;
  const auto fail = [&](const char* why) {
    size.error = why;
    game.Finish();
    return size;
  };
  std::string error;
  AutoBattlerController* battle = OpenField(engine, isWithAbilities, error);
  if (!battle) return fail(error.c_str());
  if (!FillSides(*battle, fighters, isWithAbilities)) return fail("a half has too few free cells");
  PutPanelsAway(engine);
  size.standing = Timed(engine, STANDING_FRAMES, [] { return true; });
  size.first = Fight(engine, *battle);
  if (!size.first.decided) return fail("the first fight was not decided");
  if (!Until(engine, [&] { return InPlacement(engine); })) return fail("the field never came back to placement");
  battle = Battle(engine);
  const int before = PoolBodies();
  const auto effectsBefore = EffectPoolObjects(engine);
  // The survivors, summons and rocks taken back too, so the second fight is the first one's
  // line-up again: topping up the fallen would change the mix of loadouts on the field.
  ClearField(*battle);
  if (!FillSides(*battle, fighters, isWithAbilities)) return fail("a half could not be refilled");
  const int refillCreated = PoolBodies() - before;
  std::map<std::string, int> refillGrown;
  const int refillEffects = Grown(effectsBefore, EffectPoolObjects(engine), &refillGrown);
  size.second = Fight(engine, *battle);
  size.second.bodiesCreated += refillCreated;
  size.second.effectsCreated += refillEffects;
  for (const auto& [name, rise] : refillGrown) size.second.effectPoolsGrown[name] += rise;
  if (!size.second.decided) return fail("the second fight was not decided");
  game.Finish();
  return size;
}

// The charge abilities timed one by one, each cast from full SP at the foe in front.
constexpr Ability TIMED_CHARGES[] = {
    Ability::Frenzy,     Ability::Taunt,         Ability::Madness,        Ability::Block,
    Ability::Carrot,     Ability::Egg,           Ability::HealingPitcher, Ability::HealBomb,
    Ability::FireBomb,   Ability::HealingStream, Ability::ShrinkBeam,     Ability::CircleHeal,
    Ability::PierceShot, Ability::ReflectShield, Ability::SplitShot,      Ability::TriangleShot,
    Ability::Hit,        Ability::Escape,        Ability::CallPet,        Ability::CallMedChicken,
};
constexpr int CASTS_PER_CHARGE = 10;
// Game seconds let pass after each cast, so its effect plays out and goes back to its pool.
constexpr int FRAMES_BETWEEN_CASTS = 150;

struct Charge_Figures {
  Ability ability = Ability::None;
  // Bodies a summon's cast made.
  int casts = 0, released = 0, effectsTaken = 0, bodiesMade = 0;
  double meanUs = 0.0, slowestUs = 0.0;
};

struct Cast_Figures {
  std::vector<Charge_Figures> charges;
  std::string error;
};

int EffectsInUse(const Engine& engine) {
  int using_ = 0;
  for (const Pooling* pool : engine.FindObjectsOfType<Pooling>(true))
    if (!IsBodyPool(pool)) using_ += static_cast<int>(pool->UsingObjects().size());
  return using_;
}

// A ranged caster and a foe that neither falls nor strikes, fighting on the practice field: the
// caster's own hits fill no SP, so only the benchmark's full SP casts. Its wind-up is 0, so the
// cast releases inside CastAbility and the call is the cast's whole work up to its effect.
Cast_Figures TimeChargeCasts() {
  Cast_Figures figures;
  bench::Bench_Village village("battle_fight");
  bench::Bench_Game game;
  Engine& engine = game.engine;
  const auto fail = [&](const std::string& why) {
    figures.error = why;
    game.Finish();
    return figures;
  };
  std::string error;
  AutoBattlerController* battle = OpenField(engine, true, error);
  if (!battle) return fail(error);
  Game_Database& database = *Scriptable_Object_Holder::Instance.Get()->GameDatabase;
  AutoBattlerData* casterRecord = RecordOf(database, PLAYER_LOADOUTS[1].character);
  AutoBattlerData* foeRecord = RecordOf(database, OPPONENT_LOADOUTS[0].character);
  casterRecord->initializeAbility = casterRecord->onKillAbility = casterRecord->deadAbility = Ability::None;
  casterRecord->passiveAbility = Ability::None;
  casterRecord->damage = 0.0f;
  casterRecord->skillSpeed = 0.0f;
  foeRecord->hp = 1.0e9f;
  foeRecord->damage = 0.0f;
  foeRecord->chargeAbility = foeRecord->initializeAbility = foeRecord->onHitAbility = Ability::None;
  foeRecord->onKillAbility = foeRecord->deadAbility = foeRecord->passiveAbility = Ability::None;
  const auto place = [&](bool isPlayer, Character character) {
    const auto& slots = isPlayer ? battle->_playerSlots : battle->_enemySlots;
    for (const auto& s : slots)
      if (const AutoBattlerSlot* slot = s.Get())
        if (GameObject* cell = battle->GetGridFromPosition(slot->transform().Position(), isPlayer, true))
          return battle->SpawnUnit(isPlayer, cell, character, cell->transform().Position(), false);
    return false;
  };
  if (!place(true, casterRecord->character) || !place(false, foeRecord->character))
    return fail("the caster or its foe could not be placed");
  battle->BattleStart();
  const auto step = [&](int frames) {
    for (int f = 0; f < frames; ++f) engine.Step(STEP);
  };
  for (Ability ability : TIMED_CHARGES) {
    Charge_Figures charge;
    charge.ability = ability;
    casterRecord->chargeAbility = ability;
    double totalUs = 0.0;
    for (int c = 0; c < CASTS_PER_CHARGE; ++c) {
      WorkerSense* sense = battle->playerUnits.empty() ? nullptr : battle->playerUnits.front().Get();
      AutoBattler* fighter = sense ? sense->gameObject().GetComponent<AutoBattler>() : nullptr;
      if (!fighter || sense->IsDead(false)) return fail("the caster fell");
      if (battle->CurrentState() != AutoBattlerController::State::Battle) return fail("the fight ended");
      // Out of its last cast and its cooldown, with its foe chosen again.
      if (!Until(engine, [&] { return !fighter->isCasting && fighter->cooldown <= 0.0f && sense->Foe(); }))
        return fail("the caster never took its foe on again");
      sense->SpUpdate(sense->GetMaxSp());
      const int released = fighter->castReleaseCount, inUse = EffectsInUse(engine), bodies = PoolBodies();
      const auto begin = Clock::now();
      sense->CastAbility();
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
      ++charge.casts;
      totalUs += us;
      charge.slowestUs = std::max(charge.slowestUs, us);
      charge.released += fighter->castReleaseCount - released;
      charge.effectsTaken += std::max(0, EffectsInUse(engine) - inUse);
      charge.bodiesMade += PoolBodies() - bodies;
      step(FRAMES_BETWEEN_CASTS);
      // A summon's fighters taken back with their bars, as a round's end takes them: the next
      // cast finds the pools warm, and the field does not fill up.
      const auto summoned =
          std::vector<Handle<WorkerSense>>(battle->playerUnits.begin() + 1, battle->playerUnits.end());
      for (const auto& unit : summoned)
        if (WorkerSense* s = unit.Get()) {
          s->HideHpBar();
          battle->ReturnToPool(s, true);
        }
    }
    charge.meanUs = charge.casts ? totalUs / charge.casts : 0.0;
    figures.charges.push_back(charge);
  }
  game.Finish();
  return figures;
}

void Print(const Size_Figures& s) {
  const auto row = [&](const char* name, const Run_Figures& r) {
    std::fprintf(stderr, "  %-9s %6d %9.0f %8.3f %8.3f %5d %8.2f %8.2f %6d\n", name, r.frames, r.Fps(), r.FrameMs(),
                 r.slowestMs, r.overBudget, r.frames ? static_cast<double>(r.pathQueries) / r.frames : 0.0,
                 r.frames ? static_cast<double>(r.overlapQueries) / r.frames : 0.0, r.bodiesCreated);
  };
  std::fprintf(stderr, "%d against %d\n  %-9s %6s %9s %8s %8s %5s %8s %8s %6s\n", s.fighters, s.fighters, "run",
               "frames", "fps", "mean_ms", "max_ms", ">8ms", "paths/f", "overl/f", "bodies");
  row("standing", s.standing);
  row("fight 1", s.first);
  row("fight 2", s.second);
}

// The fight's cost per fighter above the same field standing, in microseconds a frame.
double PerFighterUs(const Size_Figures& s) {
  const Run_Figures& fight = s.first;
  return (fight.FrameMs() - s.standing.FrameMs()) * 1000.0 / (2.0 * s.fighters);
}

void BM_BattleFight(benchmark::State& state) {
  for (auto _ : state) {
    const Size_Figures big = PlaySize(12, false);
    const Size_Figures small = PlaySize(3, false);
    for (const Size_Figures* s : {&big, &small})
      if (!s->error.empty()) {
        state.SkipWithError(s->error.c_str());
        return;
      }
    Print(big);
    Print(small);
    const double bigUs = PerFighterUs(big), smallUs = PerFighterUs(small);
    const double ratio = smallUs > 0.0 ? bigUs / smallUs : 0.0;
    std::fprintf(stderr, "per fighter above the standing field: %.2f us (12v12), %.2f us (3v3), ratio %.2f\n", bigUs,
                 smallUs, ratio);
    state.counters["fps_12v12"] = big.first.Fps();
    state.counters["slowest_ms_12v12"] = std::max(big.first.slowestMs, big.second.slowestMs);
    state.counters["frames_over_8ms"] = big.first.overBudget + big.second.overBudget;
    state.counters["paths_per_frame"] =
        big.first.frames ? static_cast<double>(big.first.pathQueries) / big.first.frames : 0.0;
    state.counters["overlaps_per_frame"] =
        big.first.frames ? static_cast<double>(big.first.overlapQueries) / big.first.frames : 0.0;
    state.counters["bodies_second_fight"] = big.second.bodiesCreated + small.second.bodiesCreated;
    state.counters["per_fighter_ratio"] = ratio;
  }
}
BENCHMARK(BM_BattleFight)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintAbilities(const Size_Figures& s) {
  const auto row = [&](const char* name, const Run_Figures& r) {
    std::fprintf(stderr, "  %-9s %6d %8.3f %8.3f %5d %7d %7d %6d %6d\n", name, r.frames, r.FrameMs(), r.slowestMs,
                 r.overBudget, r.castsReleased, r.routineRuns, r.routineKinds, r.effectsCreated);
    for (const auto& [pool, rise] : r.effectPoolsGrown)
      std::fprintf(stderr, "            made by %s: %d\n", pool.c_str(), rise);
  };
  std::fprintf(stderr, "%d against %d with abilities\n  %-9s %6s %8s %8s %5s %7s %7s %6s %6s\n", s.fighters, s.fighters,
               "run", "frames", "mean_ms", "max_ms", ">8ms", "casts", "runs", "kinds", "made");
  row("fight 1", s.first);
  row("fight 2", s.second);
}

void BM_BattleAbilities(benchmark::State& state) {
  for (auto _ : state) {
    const Size_Figures plain = PlaySize(12, false);
    const Size_Figures abilities = PlaySize(12, true);
    for (const Size_Figures* s : {&plain, &abilities})
      if (!s->error.empty()) {
        state.SkipWithError(s->error.c_str());
        return;
      }
    const Cast_Figures casts = TimeChargeCasts();
    if (!casts.error.empty()) {
      state.SkipWithError(casts.error.c_str());
      return;
    }
    Print(plain);
    PrintAbilities(abilities);
    const double plainMs = (plain.first.totalMs + plain.second.totalMs) / (plain.first.frames + plain.second.frames);
    const double abilitiesMs =
        (abilities.first.totalMs + abilities.second.totalMs) / (abilities.first.frames + abilities.second.frames);
    std::fprintf(stderr, "mean frame: %.3f ms plain, %.3f ms with abilities, %+.3f ms\n", plainMs, abilitiesMs,
                 abilitiesMs - plainMs);
    std::fprintf(stderr, "charge cast from full SP, no wind-up (%d casts each)\n  %-15s %8s %8s %8s %8s %8s\n",
                 CASTS_PER_CHARGE, "ability", "mean_us", "max_us", "released", "effects", "bodies");
    double slowestUs = 0.0, sumUs = 0.0;
    for (const Charge_Figures& c : casts.charges) {
      std::fprintf(stderr, "  %-15s %8.2f %8.2f %8d %8d %8d\n", std::string(json::EnumToName(c.ability)).c_str(),
                   c.meanUs, c.slowestUs, c.released, c.effectsTaken, c.bodiesMade);
      slowestUs = std::max(slowestUs, c.slowestUs);
      sumUs += c.meanUs;
    }
    state.counters["mean_ms_plain"] = plainMs;
    state.counters["mean_ms_abilities"] = abilitiesMs;
    state.counters["mean_ms_rise"] = abilitiesMs - plainMs;
    state.counters["slowest_ms"] = std::max(abilities.first.slowestMs, abilities.second.slowestMs);
    state.counters["frames_over_8ms"] = abilities.first.overBudget + abilities.second.overBudget;
    state.counters["effects_second_fight"] = abilities.second.effectsCreated;
    state.counters["bodies_second_fight"] = abilities.second.bodiesCreated;
    state.counters["cast_mean_us"] = casts.charges.empty() ? 0.0 : sumUs / static_cast<double>(casts.charges.size());
    state.counters["cast_slowest_us"] = slowestUs;
  }
}
BENCHMARK(BM_BattleAbilities)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
