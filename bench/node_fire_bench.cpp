// Cost of one frame with 200 resource nodes on the map, standing (argument 0) or all burning and
// all taking their fire damage in that same frame (argument 1): the burning frame's extra time
// over the standing one is what the fire ticks cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/Bench_Holder.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int NODES = 200;

void BM_FrameWith200Nodes(benchmark::State& state) {
  const bool isBurning = state.range(0) == 1;
  RunState::ResetAll();
  auto folder = std::filesystem::temp_directory_path() / ("thornveil_fire_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Storage::SetDataFolder(folder);
  {
    Engine engine;
    auto* holder = engine.CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    bench::Bench_Holder::GiveNewSave(engine, *holder);
    // Trees that take far longer to fell than the run lasts: every tick is a plain hit.
    Resources_State_Data states;
    states.worker_Group_Type = worker_group::Classes::Woodcutter;
    for (int i = 0; i < 4; ++i) {
      Resource_State_Data row;
      row.hitCount = 100000000;
      row.dropQuantity = 3;
      row.dropResourceUID = "DROP_WOOD";
      states.resource_State_Datas.push_back(row);
    }
    Object_Resources_Data data;
    data.resources_State_Data.Link(&states);
    std::vector<Object_Resources*> nodes;
    for (int i = 0; i < NODES; ++i) {
      GameObject* tree = GameObject::Create("Tree", nullptr, false);
      tree->transform().SetPosition({static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
      Object_Resources_Templates::BuildNode(*tree, worker_group::Classes::Woodcutter, "tree");
      auto* node = tree->GetComponent<Object_Resources>();
      node->ObjectResourceData(&data);
      tree->SetActive(true);
      node->Spawn(true, 0);
      nodes.push_back(node);
    }
    // A frequency of 0 ticks every frame, so every frame timed is one where all 200 burn.
    if (isBurning)
      for (Object_Resources* node : nodes)
        node->AddDamageOverTimeDebuff(static_cast<int>(Object_Buff::BuffType::Burning), 1.0f, 0.0f, 1.0e9f);
    for (int i = 0; i < 10; ++i) engine.Step(STEP);
    for (auto _ : state) {
      const auto begin = std::chrono::steady_clock::now();
      engine.Step(STEP);
      const auto end = std::chrono::steady_clock::now();
      state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    if (isBurning && nodes.front()->Damage() <= 0.0f) state.SkipWithError("the nodes did not burn");
    state.counters["damage_per_node"] = nodes.front()->Damage();
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_FrameWith200Nodes)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
