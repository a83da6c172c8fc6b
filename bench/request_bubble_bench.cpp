// A worker-count change in a village with 20 request bubbles shown: the mid-game village from
// its fixture save, played until its groups stand idle, with 20 groups of its gathering and
// building classes offering requests over its nodes. Each shown bubble refreshes on the change
// and works out its proposed price again (the gatherers look for their nearest free nodes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Visibility.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/King.hpp"
#include "game/king/Stamina.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
// At STEP this is 480 frames, eight seconds of game time.
constexpr int WARM_UP_FRAMES = 60 * 8;
constexpr int BUBBLES = 20;

using C = worker_group::Classes;

// Builds one group by hand. The object starts inactive so that its four components are in the
// group's fields before SetActive(true) wakes them; only then is the group initialized and filled
// with workers.
Worker_Group* MakeGroup(C classes, int members, int index) {
  auto* object = GameObject::Create("Bench Group " + std::to_string(index), nullptr, false);
  auto* group = object->AddComponent<Worker_Group>();
  group->_work = object->AddComponent<Work>();
  group->_workerGroupWorkHolder = object->AddComponent<Worker_Group_Work_Holder>();
  group->_stamina = object->AddComponent<Stamina>();
  group->_workerGroupHover = object->AddComponent<Worker_Group_Hover>();
  object->SetActive(true);
  group->Initialize(classes, worker_group::SubClasses::None, false, false);
  for (int m = 0; m < members; ++m) {
    auto* worker = GameObject::Create("Bench Worker")->AddComponent<Worker>();
    // Members stand one unit apart along x and groups one unit apart along z: member 4 of group 19
    // lands at (0, 0, -25).
    worker->transform().SetPosition({-4.0f + m, 0.0f, -6.0f - index});
    worker->classes = classes;
    Save_Workers::Data record;
    // Group and member number together keep the uid unique: the second worker of group 3 is
    // BENCH_3_1.
    record.uid = "BENCH_" + std::to_string(index) + "_" + std::to_string(m);
    record.worker_Group_Type = classes;
    worker->SaveData(record);
    worker->workerGroup = Handle<Worker_Group>(group);
    group->AddWorkerToGroup(worker);
  }
  return group;
}

void BM_WorkerCountChangeWith20Bubbles(benchmark::State& state) {
  // Declared outside the inner block, so that the village outlives the engine running on it.
  const bench::Bench_Village village("bubble");
  int shown = 0;
  {
    Engine engine;
    Input::Attach(engine);
    bench::Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
    for (int f = 0; f < WARM_UP_FRAMES; ++f) engine.Step(STEP);
    if (!King::Instance) {
      state.SkipWithError("the village did not start");
      return;
    }
    const C classes[] = {C::Woodcutter, C::Miner, C::Harvester, C::Builder, C::Farmer};
    std::vector<Worker_Group*> groups;
    // Twenty groups over five classes make four of each: twelve gathering groups of five workers
    // and eight builder or farmer groups of one, 68 workers in all.
    for (int i = 0; i < BUBBLES; ++i) {
      const C c = classes[i % 5];
      const bool single = c == C::Builder || c == C::Farmer;
      Worker_Group* group = MakeGroup(c, single ? 1 : 5, i);
      groups.push_back(group);
      // The request goes straight to the group's hover, so the offer does not wait for the game to
      // pick this group.
      group->_workerGroupHover->OnActionOrderRequested(Deck_Data::GetStep(Deck_Data::Action::Action, c), 0, false, -1,
                                                       false, 0, "", false, false);
    }
    engine.Step(STEP);
    // Counted once, before the timing, and reported as it is: a figure below 20 does not stop the
    // run, but it means that fewer bubbles took part in the timed work.
    for (Worker_Group* group : groups) shown += group->_workerGroupHover->IsBubbleEnable() ? 1 : 0;
    for (auto _ : state) {
      const auto begin = std::chrono::steady_clock::now();
      // This call is the whole timed span. No frame is stepped between iterations, so work a
      // listener puts off to a later frame does not show in the result.
      Scene_Events::onWorkerCapacityChange.Raise();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    Visibility::Detach(engine);
  }
  state.counters["bench_bubbles_shown"] = shown;
}
BENCHMARK(BM_WorkerCountChangeWith20Bubbles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
