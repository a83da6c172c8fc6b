// A battle's fight at the fixed step, on the practice field the mid-game village's training ground
// opens: the field's opening line-up taken back, then N fighters a side (half of them melee, half
// ranged) placed on the free cells of their half. The same field standing in placement is timed
// first; then the fight from BattleStart until the round is decided and the ending begins; then,
// back in placement with the fallen refilled, a second fight, which must take every body from the
// pools (aim: no body created). Figures per size: frames per second of the fight, its slowest
// frame (aim: none over 8 ms), path and overlap queries per frame, and the fight's cost per
// fighter above the standing field. 12 against 12 is the measure (aim: at least 2,000 frames a
// second); 3 against 3 beside it shows how the cost grows (aim: per fighter within 2x of it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Bench_Game.hpp"
#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Physics.hpp"
#include "game/autobattler/AutoBattlerButton.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;
using Clock = std::chrono::steady_clock;
using Character = AutoBattlerData::Character;

constexpr double STEP = 1.0 / 60.0;
constexpr double FRAME_BUDGET_MS = 8.0;
constexpr int STANDING_FRAMES = 240;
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
  int bodiesCreated = 0;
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
  return run;
}

// Each side filled up to `fighters` units, melee and ranged in turn, on the free cells of its
// half nearest its slots in order. Placed at their cells' positions, as the debug spawns place
// them, so the practice field's limits do not cut a side short.
bool FillSides(AutoBattlerController& battle, int fighters) {
  for (bool isPlayer : {true, false}) {
    const auto& units = isPlayer ? battle.playerUnits : battle.opponentUnits;
    const auto& slots = isPlayer ? battle._playerSlots : battle._enemySlots;
    int placed = static_cast<int>(units.size());
    for (std::size_t i = 0; placed < fighters && i < slots.size(); ++i) {
      const AutoBattlerSlot* slot = slots[i].Get();
      if (!slot) continue;
      GameObject* cell = battle.GetGridFromPosition(slot->transform().Position(), isPlayer, true);
      if (!cell) break;
      const Character character = placed % 2 == 0 ? MELEE : RANGED;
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

Run_Figures Fight(Engine& engine, AutoBattlerController& battle) {
  battle.BattleStart();
  Run_Figures run = Timed(engine, MAX_FIGHT_FRAMES, [&] {
    const AutoBattlerController* b = Battle(engine);
    return b && b->CurrentState() == AutoBattlerController::State::Battle;
  });
  const AutoBattlerController* after = Battle(engine);
  run.decided = after && after->CurrentState() != AutoBattlerController::State::Battle;
  return run;
}

Size_Figures PlaySize(int fighters) {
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
  if (!Until(engine, [] { return World_Controller::Instance && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen; }))
    return fail("the village did not open");
  AutoBattlerButton* training = engine.FindObjectOfType<AutoBattlerButton>(true);
  if (!training) return fail("no training ground button");
  training->OnButtonTap();
  if (!Until(engine, [&] { return InPlacement(engine); })) return fail("the practice field never reached placement");
  AutoBattlerController* battle = Battle(engine);
  ClearField(*battle);
  if (!FillSides(*battle, fighters)) return fail("a half has too few free cells");
  size.standing = Timed(engine, STANDING_FRAMES, [] { return true; });
  size.first = Fight(engine, *battle);
  if (!size.first.decided) return fail("the first fight was not decided");
  if (!Until(engine, [&] { return InPlacement(engine); })) return fail("the field never came back to placement");
  battle = Battle(engine);
  const int before = PoolBodies();
  if (!FillSides(*battle, fighters)) return fail("a half could not be refilled");
  const int refillCreated = PoolBodies() - before;
  size.second = Fight(engine, *battle);
  size.second.bodiesCreated += refillCreated;
  if (!size.second.decided) return fail("the second fight was not decided");
  game.Finish();
  return size;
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
    const Size_Figures big = PlaySize(12);
    const Size_Figures small = PlaySize(3);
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

}  // namespace

BENCHMARK_MAIN();
