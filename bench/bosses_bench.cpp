// The mid-game village with its boss (placed at the start) and three invader groups brought at
// once. Side by side:
// - one frame of the auras and the regeneration: the aura looks and the boss's healing (wounded
//   to half so it regenerates), stepped apart from the rest of the frame (aim under 0.05 ms a
//   frame). The roaming runs on delayed calls (a pause of 5 to 15 s, then one move), and the aura
//   zones on the trigger pass: both are measured as the rest of the frame, beside it;
// - one boss placement: the search for its place and its creation, with the path queries the
//   search made (aim under 8 ms);
// - one group's creation: its leader and followers (aim under 8 ms);
// - five game minutes of unattended play under automatic orders (aim at least 2,000 frames per
//   second, no frame above 8 ms once the village plays).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Visibility.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/BeastHealing.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/BossDebuffActivator.hpp"
#include "game/beasts/BossInventory.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;
using Clock = std::chrono::steady_clock;

constexpr double STEP = 1.0 / 60.0;
// Long enough for the village to load, its boss to stand and its groups to reach their spots.
constexpr int SETTLE_FRAMES = 60 * 40;
constexpr int GROUPS = 3;

double Ms(Clock::time_point begin) { return std::chrono::duration<double, std::milli>(Clock::now() - begin).count(); }

// The village under automatic orders, its boss on the map and three groups called in.
struct Bosses_Village {
  bench::Bench_Village village{"bosses"};
  Engine engine;
  Bosses_Village() {
    Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& s) { s.gameSettingData.isAutomaticOrder = true; };
    Input::Attach(engine);
    bench::Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
    for (int f = 0; f < 60 * 10; ++f) engine.Step(STEP);
    if (InvaderSpawner* spawner = InvaderSpawner::Instance.Get())
      for (int g = 0; g < GROUPS; ++g) spawner->Spawn(-1, std::nullopt, true, 0);
    for (int f = 0; f < SETTLE_FRAMES; ++f) engine.Step(STEP);
  }
  ~Bosses_Village() {
    Scriptable_Object_Holder::onTuningLoaded = nullptr;
    Visibility::Detach(engine);
    Physics::Detach(engine);
    Input::Detach(engine);
  }
  bool Ready() const {
    return King::Instance && BossController::Instance && !BossController::Instance->SpawnedBosses().empty() &&
           InvaderSpawner::Instance && InvaderSpawner::Instance->Invaders().size() >= GROUPS;
  }
};

// What the auras, the regeneration and the roaming do in a frame, held out of the engine's pass
// and stepped right after it with the same delta.
struct Held {
  std::vector<Handle<Component>> parts;
  void Hold(Engine& engine) {
    parts.clear();
    auto take = [&](auto found) {
      for (Component* c : found)
        if (c->IsActiveAndEnabled()) {
          c->SetEnabled(false);
          parts.emplace_back(c);
        }
    };
    take(engine.FindObjectsOfType<BossDebuffActivator>());
    take(engine.FindObjectsOfType<BeastHealing>());
  }
  double Step() {
    const auto begin = Clock::now();
    for (const auto& h : parts)
      if (Component* c = h.Get()) {
        c->SetEnabled(true);
        c->Update();
      }
    return Ms(begin);
  }
};

void BM_AurasRegenerationRoaming(benchmark::State& state) {
  Bosses_Village v;
  if (!v.Ready()) {
    state.SkipWithError("no boss or fewer than three groups on the map");
    return;
  }
  // Wounded to half, so every frame's healing has work to do.
  for (const auto& h : BossController::Instance->SpawnedBosses())
    if (auto* boss = dynamic_cast<BeastBoss*>(h.Get())) {
      boss->Hp(boss->MaxHp() * 0.5f);
      boss->AdditionalInitialize();
    }
  Held held;
  double total = 0.0, slowest = 0.0, restTotal = 0.0;
  long long frames = 0;
  for (auto _ : state) {
    held.Hold(v.engine);
    const auto begin = Clock::now();
    v.engine.Step(STEP);
    restTotal += Ms(begin);
    const double ms = held.Step();
    total += ms;
    slowest = std::max(slowest, ms);
    ++frames;
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["components"] = static_cast<double>(held.parts.size());
  state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0.0;
  state.counters["slowest_frame_ms"] = slowest;
  state.counters["rest_of_frame_mean_ms"] = frames ? restTotal / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_AurasRegenerationRoaming)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BossPlacement(benchmark::State& state) {
  Bosses_Village v;
  BossController* director = BossController::Instance.Get();
  if (!director) {
    state.SkipWithError("no boss director");
    return;
  }
  double slowest = 0.0;
  long long queries = 0, placed = 0, most = 0;
  for (auto _ : state) {
    // Room for one more: the boss on the map leaves, its record with it.
    for (const auto& h : std::vector<Handle<Beast>>(director->SpawnedBosses())) director->OnBeastDead(h.Get());
    v.engine.Step(STEP);
    nav::NavMesh* mesh = nav::NavMesh::Active();
    const long long before = mesh ? mesh->PathQueryCount() : 0;
    const auto begin = Clock::now();
    director->SpawnBoss(true);
    // The placement ends once its body stands; the body loads in later frames.
    while (director->IsSpawning()) v.engine.Step(STEP);
    const double ms = Ms(begin);
    const long long asked = (mesh ? mesh->PathQueryCount() : 0) - before;
    queries += asked;
    most = std::max(most, asked);
    placed += director->SpawnedBosses().empty() ? 0 : 1;
    slowest = std::max(slowest, ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["path_queries_mean"] = static_cast<double>(queries) / static_cast<double>(state.iterations());
  state.counters["path_queries_most"] = static_cast<double>(most);
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_BossPlacement)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GroupCreation(benchmark::State& state) {
  Bosses_Village v;
  InvaderSpawner* spawner = InvaderSpawner::Instance.Get();
  if (!spawner) {
    state.SkipWithError("no invader spawner");
    return;
  }
  double slowest = 0.0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    spawner->Spawn(-1, std::nullopt, true, 0);
    const double ms = Ms(begin);
    slowest = std::max(slowest, ms);
    state.SetIterationTime(ms / 1000.0);
    // Out of the timing: the frame that follows and the group's leave, so the map keeps its size.
    v.engine.Step(STEP);
    spawner->ForceScare();
    for (int f = 0; f < 30; ++f) v.engine.Step(STEP);
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["groups_on_map"] = static_cast<double>(spawner->Invaders().size());
}
BENCHMARK(BM_GroupCreation)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UnattendedPlayWithBossAndInvaders(benchmark::State& state) {
  constexpr int FRAMES = 60 * 60 * 5;
  for (auto _ : state) {
    Bosses_Village v;
    if (!v.Ready()) {
      state.SkipWithError("no boss or fewer than three groups on the map");
      return;
    }
    double seconds = 0.0, slowest = 0.0;
    for (int f = 0; f < FRAMES; ++f) {
      const auto begin = Clock::now();
      v.engine.Step(STEP);
      const double ms = Ms(begin);
      seconds += ms / 1000.0;
      if (!Loading_Screen_Dont_Destroy::isStillOnLoadingScreen) slowest = std::max(slowest, ms);
    }
    state.SetIterationTime(seconds);
    state.counters["fps"] = FRAMES / seconds;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["bosses"] = static_cast<double>(BossController::Instance->SpawnedBosses().size());
    state.counters["groups"] = static_cast<double>(InvaderSpawner::Instance->Invaders().size());
  }
}
BENCHMARK(BM_UnattendedPlayWithBossAndInvaders)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
