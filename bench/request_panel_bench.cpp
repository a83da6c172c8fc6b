// The request panel's analysis of a full woodcutter group's request on the mid-game village
// (targets, stamina line, reward, estimate, price, affordability, description, picture), as a tap
// runs it, without the wait for the panel's pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker_Group.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

// The woodcutter group with the most members.
Worker_Group* FullestWoodcutters() {
  King* king = King::Instance.Get();
  if (!king) return nullptr;
  Worker_Group* best = nullptr;
  for (const auto& g : king->WorkerGroups())
    if (g && g->GetClasses() == worker_group::Classes::Woodcutter &&
        (!best || g->Workers().size() > best->Workers().size()))
      best = g.Get();
  return best;
}

void BM_WoodcutterRequestAnalysis(benchmark::State& state) {
  const bench::Bench_Village village("panel");
  {
    Engine engine;
    bench::Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
    for (int f = 0; f < 60 * 12 && !(Request_Panel::Instance && FullestWoodcutters()); ++f) engine.Step(STEP);
    Request_Panel* panel = Request_Panel::Instance.Get();
    Worker_Group* group = FullestWoodcutters();
    if (!panel || !group) {
      state.SkipWithError("no request panel or woodcutter group in the mid-game village");
    } else {
      panel->_workerGroup = group;
      panel->_step = Deck_Data::GetStep(Deck_Data::Action::Action, worker_group::Classes::Woodcutter);
      panel->_tier = -1;
      panel->_hint.clear();
      panel->_isHealing = panel->_isBossFight = panel->_isCleaningOrder = panel->_isMarble = false;
      state.counters["workers"] = static_cast<double>(group->Workers().size());
      for (auto _ : state) {
        panel->ParseData();
        benchmark::DoNotOptimize(panel->_eta);
      }
      state.counters["targets"] = static_cast<double>(panel->_targets.size());
    }
  }
}
BENCHMARK(BM_WoodcutterRequestAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
