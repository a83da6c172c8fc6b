// Side by side: a frame of ten healing houses, each with a batch of 7 counting down and 24
// waiting, against the same frame with the houses empty; and the end of a batch of 7 (healed,
// placed at the house, the next one called to the door). Aims: under 0.05 ms a frame for the
// queues, under 1 ms for a batch's end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Object_Resources.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int HOUSES = 10;
constexpr int BEDS = 7;

// A fresh scene for each call of a benchmark function, with its own scratch data folder. The
// process id in the folder's name keeps two runs at the same time from sharing files. The engine
// owns the objects; houses holds plain pointers that are valid only while it lives.
struct Bench_Village {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_healing_bench_" + std::to_string(getpid()));
  std::unique_ptr<Engine> engine;
  std::vector<House_Queue*> houses;
  Bench_Village() {
    // Several villages are built one after another in this process, so run state is reset before
    // the new engine exists, and storage points at the scratch folder before any component is
    // made.
    RunState::ResetAll();
    std::filesystem::create_directories(folder);
    Storage::SetDataFolder(folder);
    engine = std::make_unique<Engine>();
    auto* holder = engine->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    auto db = std::make_shared<Game_Database>();
    // The rest time has to outlast the measured frames, or the houses would stop counting down
    // partway. Taken as seconds, 1000 is 60,000 frames of 1/60.
    db->stamina_List.ShortRest_RestTime_Hotspring = 1000.0f;
    db->stamina_List.restTimeFormula1 = 1.0f;
    db->stamina_List.wisemanHealerMaxHealCount = 99;
    holder->GameDatabase = db;
    holder->GameSetting = std::make_shared<Game_Settings>();
    engine->CreateObject("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
    engine->CreateObject("Healing_No_House_Queue")->AddComponent<Healing_No_House_Queue>();
    engine->Step(STEP);
  }
  ~Bench_Village() {
    // The engine goes first, while its data folder still exists. Left to the member's own
    // destruction, it would go after the folder was removed.
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  Worker* Guest(const std::string& name) {
    GameObject* o = engine->CreateObject(name);
    auto* w = o->AddComponent<Worker>();
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    w->SaveData()->isTire = true;
    return w;
  }
  // A house whose batch of 7 heals and whose 24 waiting places are taken.
  House_Queue* FullHouse(int i, int waiting) {
    GameObject* o = engine->CreateObject("House " + std::to_string(i));
    o->transform().SetPosition({10.0f * static_cast<float>(i), 0, 10});
    auto* queue = o->AddComponent<House_Queue>();
    queue->_objectResources = o->AddComponent<Object_Resources>();
    queue->bedAmount = BEDS;
    queue->Initialize();
    // usingWorkers takes every guest and workersInHouse only the first 7: with 24 waiting that is
    // 31 and 7, so a guest in the house stands in both lists.
    for (int g = 0; g < BEDS + waiting; ++g) {
      Worker* w = Guest(o->Name() + " guest " + std::to_string(g));
      queue->usingWorkers.emplace_back(w);
      if (g < BEDS) queue->workersInHouse.emplace_back(w);
    }
    // Called once, for the first guest, after both lists are filled, so the batch is complete when
    // the house hears of the arrival.
    queue->OnReachHouse(queue->workersInHouse.front().Get());
    return queue;
  }
};

void BM_TenHealingHousesOneFrame(benchmark::State& state) {
  Bench_Village village;
  for (int i = 0; i < HOUSES; ++i) village.houses.push_back(village.FullHouse(i, House_Queue::QUEUE_PER_BED));
  for (auto _ : state) village.engine->Step(STEP);
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_TenHealingHousesOneFrame)->Unit(benchmark::kMicrosecond);

// The baseline for the benchmark above: 10 * (7 + 24) = 310 tired workers and no house at all, so
// the difference between the two figures is what the houses and their queues add to a frame.
void BM_SameSceneWithoutHouses(benchmark::State& state) {
  Bench_Village village;
  for (int i = 0; i < HOUSES * (BEDS + House_Queue::QUEUE_PER_BED); ++i) village.Guest("Idle " + std::to_string(i));
  for (auto _ : state) village.engine->Step(STEP);
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_SameSceneWithoutHouses)->Unit(benchmark::kMicrosecond);

void BM_ABatchOfSevenEnds(benchmark::State& state) {
  Bench_Village village;
  int n = 0;
  // Each pass needs a new house, because ForceHeal uses up its batch. Building it is untimed, and
  // n gives it its own name and place. Earlier houses stay in the engine, so the scene grows with
  // the iterations, but no frame is stepped in between.
  for (auto _ : state) {
    state.PauseTiming();
    // One guest waits, so the end of the batch has somebody to call.
    House_Queue* house = village.FullHouse(n++, 1);
    state.ResumeTiming();
    house->ForceHeal(true, true, false);
  }
  state.SetLabel("7 healed and the next called");
}
BENCHMARK(BM_ABatchOfSevenEnds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
