// Cost of a stage drop of 47 units with a worker at the node: the split, five ground searches on
// a baked navigation mesh, five piles from warm pools with their looks, pickup records and floor
// rows, and the worker told of each; once from the spawner alone and once as the node's own hit
// that ends the stage (its saved row, looks and drop steps included). The allocations counted
// inside the timed part should stay at 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include <unistd.h>

#include "bench/Bench_Holder.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/Resources_Drop.hpp"

#include "bench/Bench_Allocations.hpp"

using thornveil::bench::allocations;
using thornveil::bench::counting;

namespace {

using namespace thornveil;
using namespace thornveil::engine;

// A stand-alone sprite for the drop looks; the one name fills both of its fields.
engine::SpritePtr Sprite(const char* name) { return std::make_shared<engine::Sprite>(engine::Sprite{name, name}); }

// Everything the drop took goes back: the worker lets go of its claims, the piles leave the
// registry and return to their pools, the rows are delivered.
void PickEverythingUp(Worker& worker, FloorDropHelper& floor, std::vector<glm::vec3>& dropPositions) {
  ResourceDropController& controller = *ResourceDropController::Instance;
  // Takes the front row until the registry is empty, so the loop ends only if the calls below
  // remove that row on every pass.
  while (!controller.Datas().empty()) {
    // Held by value, not by reference into the list, because the row is still needed after it has
    // left the registry.
    ResourceDropController::DataPtr data = controller.Datas().front();
    // The whole pile counts as picked up, so no remainder stays on the floor.
    data->pickupAmount = data->quantity;
    controller.Picked(data.get());
    controller.Delivery(data.get(), &floor);
    GameObject* object = &data->resourceDrop->gameObject();
    // The drop's own flags choose among three pools: a loose drop, a pile without a bubble, or a
    // pile with one. An object returned to the wrong pool would leave its own pool short, and a
    // later timed drop might have to build a new one. The casts give the three branches one common
    // type.
    Pooling* pool = !data->resourceDrop->IsUsingPile() ? static_cast<Pooling*>(ResourceDropPooling::Instance.Get())
                    : data->resourceDrop->IsUsingPileNoBubble()
                        ? static_cast<Pooling*>(ResourceDropPileNoBubblePooling::Instance.Get())
                        : static_cast<Pooling*>(ResourceDropPilePooling::Instance.Get());
    pool->Return(object);
    // Last, since the object and its pool are both found through the row's drop.
    data->CleanUp();
  }
  // Claims left here would add to those of the next drop, and the check for exactly five would
  // fail.
  worker.CheckPickUpStatus();
  // Clearing keeps the vector's capacity, so the room reserved by the caller serves the next drop
  // again.
  dropPositions.clear();
}

// Times DropPiles alone, with the drop data handed over directly, so no database, holder or data
// folder is set up. Both benchmarks of the process begin by resetting the run state, so that
// neither depends on which ran before.
void BM_StageDropOf47WithAWorker(benchmark::State& state) {
  RunState::ResetAll();
  Engine engine;
  Save save;
  save.InitializeWorldData(0, 0);
  SaveStatic::SetSave(&save);
  ResourceDropController::Build();
  Resources_Drop_Data wood;
  wood.currency_Type = CurrencyType::Wood;
  wood.drop_Type = Resources_Drop_Data::Drop_Type::wood;
  wood.icons.icon30px = Sprite("wood_30px");
  wood.largePileSprite = Sprite("wood_pile_large");
  wood.extraLargePileSprite = Sprite("wood_pile_extra_large");
  GameObject* tree = GameObject::Create("Tree");
  tree->transform().SetPosition({3.5f, 0.0f, 4.25f});
  auto* node = tree->AddComponent<Object_Resources>();
  auto* worker = GameObject::Create("Woodcutter")->AddComponent<Worker>();
  engine.Step(1.0 / 60.0);
  FloorDropHelper& floor = save.GetWorldData(0)->floorDropHelper;
  std::vector<glm::vec3> dropPositions;
  // More room than the five piles of a drop need, so that the list does not grow inside the
  // counted part.
  dropPositions.reserve(8);
  // The piles' spots are sampled on a baked ground, as in a world scene.
  auto* surface = GameObject::Create("Nav")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  // A flat square of 60 by 60 units around the origin; the tree at x 3.5, z 4.25 stands well
  // inside it, with ground on every side for the piles.
  input.walkable.push_back(nav::NavPolygon{{{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}}, {}});
  input.mapRadius = 40;
  std::string error;
  // An error set before the timed loop makes the library run no iterations of it; the function
  // itself still goes on to its end.
  if (!surface->Bake(input, error)) state.SkipWithError(error.c_str());
  const ResourceDropSpawner::GroundTest ground;
  // Warm the pools, the registry and the lists once.
  for (int i = 0; i < 3; ++i) {
    ResourceDropSpawner::DropPiles(node, tree->transform().Position(), 47, &wood, worker, dropPositions, {}, false,
                                   ground);
    PickEverythingUp(*worker, floor, dropPositions);
  }
  long long counted = 0;
  for (auto _ : state) {
    // The counter is cleared and switched on just before the clock is read, and switched off just
    // after the second reading, so the pick-up and the frame below enter neither figure.
    allocations = 0;
    counting = true;
    const auto begin = std::chrono::steady_clock::now();
    const int piles = ResourceDropSpawner::DropPiles(node, tree->transform().Position(), 47, &wood, worker,
                                                     dropPositions, {}, false, ground);
    const auto end = std::chrono::steady_clock::now();
    counting = false;
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    counted += allocations;
    benchmark::DoNotOptimize(piles);
    if (worker->PickupDatas().size() != 5u) state.SkipWithError("the worker did not claim five piles");
    PickEverythingUp(*worker, floor, dropPositions);
    // The frame that follows a drop: its piles start falling.
    engine.Step(1.0 / 60.0);
  }
  // Divided as doubles so that a rare allocation still shows: 2 in 1000 drops reads 0.002, where
  // whole numbers would give 0.
  state.counters["allocations_per_drop"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
  // The save was declared after the engine and is destroyed before it; clearing the pointer first
  // keeps the engine's teardown from reaching a dead save.
  SaveStatic::SetSave(nullptr);
}
BENCHMARK(BM_StageDropOf47WithAWorker)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NodeHitEndingAStageOf47WithAWorker(benchmark::State& state) {
  RunState::ResetAll();
  // The process id keeps two runs at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("thornveil_drop_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Storage::SetDataFolder(folder);
  {
    // The block ends the engine before its data folder is removed below.
    Engine engine;
    auto db = std::make_shared<Game_Database>();
    Resources_Drop_Data wood;
    // The stage rows name their drop by this uid, so it must equal their dropResourceUID.
    wood.uid = "DROP_WOOD";
    wood.currency_Type = CurrencyType::Wood;
    wood.drop_Type = Resources_Drop_Data::Drop_Type::wood;
    wood.icons.icon30px = Sprite("wood_30px");
    wood.largePileSprite = Sprite("wood_pile_large");
    wood.extraLargePileSprite = Sprite("wood_pile_extra_large");
    // The database takes a copy, so the fields have to be filled in before this line.
    db->resources_Drop_Datas.push_back(wood);
    auto* holder = engine.CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = db;
    bench::Bench_Holder::GiveNewSave(engine, *holder);
    ResourceDropController::Build();
    // A tree whose first stage (10 hits) drops 47 wood.
    Resources_State_Data states;
    states.worker_Group_Type = worker_group::Classes::Woodcutter;
    // Four stages of 10 hits each; only the first drops anything.
    for (int drop : {47, 0, 0, 0}) {
      Resource_State_Data row;
      row.hitCount = 10;
      row.dropQuantity = drop;
      row.dropResourceUID = "DROP_WOOD";
      states.resource_State_Datas.push_back(row);
    }
    Object_Resources_Data data;
    data.resources_State_Data.Link(&states);
    // Kept inactive until the node is built and has its data, so that it does not wake half set
    // up; Spawn follows once it is active.
    GameObject* tree = GameObject::Create("Tree", nullptr, false);
    tree->transform().SetPosition({3.5f, 0.0f, 4.25f});
    Object_Resources_Templates::BuildNode(*tree, worker_group::Classes::Woodcutter, "tree");
    auto* node = tree->GetComponent<Object_Resources>();
    node->ObjectResourceData(&data);
    tree->SetActive(true);
    node->Spawn(true, 0);
    auto* worker = GameObject::Create("Woodcutter")->AddComponent<Worker>();
    auto* surface = GameObject::Create("Nav")->AddComponent<nav::NavMeshSurface>();
    nav::NavBakeInput input;
    input.walkable.push_back(nav::NavPolygon{{{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}}, {}});
    input.mapRadius = 40;
    std::string error;
    if (!surface->Bake(input, error)) state.SkipWithError(error.c_str());
    engine.Step(1.0 / 60.0);
    FloorDropHelper& floor = SaveStatic::Save()->GetWorldData(0)->floorDropHelper;
    // PickEverythingUp wants a list of positions to clear; none is handed to the drop here, so
    // this one stays empty.
    std::vector<glm::vec3> unused;
    // Puts the node back to the untouched first stage and ends that stage in one blow: from damage
    // 0, a hit of 10 meets the row's hitCount of 10 and drops the 47. Without the reset the next
    // hit would fall on a later stage, which drops 0.
    auto hit = [&] {
      node->_damage = 0.0f;
      node->_state = 0;
      node->_spriteState = 0;
      node->Gathering(10.0f, worker, false);
    };
    for (int i = 0; i < 3; ++i) {
      hit();
      PickEverythingUp(*worker, floor, unused);
    }
    long long counted = 0;
    for (auto _ : state) {
      // The same reset as in hit, written out so that it stays outside the clock and the count,
      // leaving Gathering alone between them.
      node->_damage = 0.0f;
      node->_state = 0;
      node->_spriteState = 0;
      allocations = 0;
      counting = true;
      const auto begin = std::chrono::steady_clock::now();
      node->Gathering(10.0f, worker, false);
      const auto end = std::chrono::steady_clock::now();
      counting = false;
      state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
      counted += allocations;
      if (worker->PickupDatas().size() != 5u) state.SkipWithError("the worker did not claim five piles");
      PickEverythingUp(*worker, floor, unused);
      engine.Step(1.0 / 60.0);
    }
    state.counters["allocations_per_drop"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
  }
  std::error_code ec;
  // The error_code form does not throw, so a folder that cannot be removed does not spoil the
  // result.
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_NodeHitEndingAStageOf47WithAWorker)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
