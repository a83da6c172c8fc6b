// Cost of one frame in which a decoration site is completed (argument 1: the puff, the gems into
// storage and the built counters) beside a plain frame over the same village (argument 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/Bench_Holder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/world/Object_Resources.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

// Lays out a field of unbuilt decoration sites, lets it settle, then times single frames by hand.
// With argument 1 each iteration finishes the next site in the list just before the frame is
// stepped, and with argument 0 the frame runs alone, so the gap between the two results is the
// price of a completion. A site is used up once finished, which is why the field must hold more
// sites than there are iterations.
constexpr double STEP = 1.0 / 60.0;
constexpr int SITES = 4096;

void BM_CompletionFrame(benchmark::State& state) {
  const bool isCompleting = state.range(0) == 1;
  RunState::ResetAll();
  // Named after the process so that parallel runs do not share save data.
  auto folder = std::filesystem::temp_directory_path() / ("thornveil_completion_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Storage::SetDataFolder(folder);
  {
    Engine engine;
    auto* holder = engine.CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    bench::Bench_Holder::GiveNewSave(engine, *holder);
    engine.CreateObject("Priority")->AddComponent<Resource_Priority>();
    TemplateLibrary::Register("bench_puff", [](GameObject& o) { o.SetName("Puff"); });
    // Inactive until its template is set, so the pool does not wake without one.
    GameObject* puffObject = GameObject::Create("Puffs", nullptr, false);
    auto* puffs = puffObject->AddComponent<State_Change_Particle_Pooling>();
    // Must carry the name registered above, as that name ties the pool to the function that builds
    // a puff.
    puffs->_template = std::make_shared<Template>(Template{"bench_puff", nullptr});
    puffObject->SetActive(true);
    Object_Resources_Data data;
    data.uid = "DECORATION_BENCH";
    data.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
    std::vector<Object_Resources*> sites;
    for (int i = 0; i < SITES; ++i) {
      GameObject* o = GameObject::Create("Decoration");
      // A 64 by 64 grid spaced 3 units apart: site 130 falls in column 2, row 2, at x 6, z 6.
      o->transform().SetPosition({static_cast<float>(i % 64) * 3.0f, 0.0f, static_cast<float>(i / 64) * 3.0f});
      auto* node = o->AddComponent<Object_Resources>();
      node->old_uid_v1 = "deco_" + std::to_string(i);
      node->_maxHp = 10.0f;
      node->ObjectResourceData(&data);
      // Linked on the node because the timed loop reaches the completion through this field.
      node->building_Built = o->AddComponent<Building_Built>();
      sites.push_back(node);
    }
    // Ten untimed frames let the new objects start up, so that work does not land in the first
    // samples.
    for (int i = 0; i < 10; ++i) engine.Step(STEP);
    std::size_t next = 0;
    for (auto _ : state) {
      // With 2,000 iterations at most 2,000 of the 4,096 sites are used; raising the count past
      // 4,096 ends here instead of reading beyond the list.
      if (next >= sites.size()) {
        state.SkipWithError("ran out of sites to complete");
        break;
      }
      const auto begin = std::chrono::steady_clock::now();
      if (isCompleting) sites[next++]->building_Built->OnFinishBuilding(nullptr);
      engine.Step(STEP);
      const auto end = std::chrono::steady_clock::now();
      // Manual timing expects seconds, which is the default unit of a double duration.
      state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    // The first site is the first one finished, so if it is not dead the timed frames did no
    // completion work and the result is rejected.
    if (isCompleting && !sites.front()->IsDead()) state.SkipWithError("the site was not completed");
  }
  // The built counters are static and outlive the engine, so they are reset to keep one run's
  // completions out of the next.
  Building_Built::ResetBuiltAmounts();
  std::error_code ec;
  // The error code overload reports a failed removal without throwing, so cleanup cannot abort the
  // benchmark.
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_CompletionFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
