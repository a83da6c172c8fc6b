// Cost of a stage drop of 47 units with a worker at the node: the split, five ground searches on
// a baked navigation mesh, five piles from warm pools with their looks, pickup records and floor
// rows, and the worker told of each. The allocations counted inside the timed part should stay
// at 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/Resources_Drop.hpp"

namespace {
std::atomic<bool> counting{false};
std::atomic<long long> allocations{0};
}  // namespace

// The replaced pair is malloc and free underneath; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace thornveil;
using namespace thornveil::engine;

engine::SpritePtr Sprite(const char* name) { return std::make_shared<engine::Sprite>(engine::Sprite{name, name}); }

// Everything the drop took goes back: the worker lets go of its claims, the piles leave the
// registry and return to their pools, the rows are delivered.
void PickEverythingUp(Worker& worker, FloorDropHelper& floor, std::vector<glm::vec3>& dropPositions) {
  ResourceDropController& controller = *ResourceDropController::Instance;
  while (!controller.Datas().empty()) {
    ResourceDropController::DataPtr data = controller.Datas().front();
    data->pickupAmount = data->quantity;
    controller.Picked(data.get());
    controller.Delivery(data.get(), &floor);
    GameObject* object = &data->resourceDrop->gameObject();
    Pooling* pool = !data->resourceDrop->IsUsingPile() ? static_cast<Pooling*>(ResourceDropPooling::Instance.Get())
                    : data->resourceDrop->IsUsingPileNoBubble()
                        ? static_cast<Pooling*>(ResourceDropPileNoBubblePooling::Instance.Get())
                        : static_cast<Pooling*>(ResourceDropPilePooling::Instance.Get());
    pool->Return(object);
    data->CleanUp();
  }
  worker.CheckPickUpStatus();
  dropPositions.clear();
}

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
  dropPositions.reserve(8);
  // The piles' spots are sampled on a baked ground, as in a world scene.
  auto* surface = GameObject::Create("Nav")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  input.walkable.push_back(nav::NavPolygon{{{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}}, {}});
  input.mapRadius = 40;
  std::string error;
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
  state.counters["allocations_per_drop"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
  SaveStatic::SetSave(nullptr);
}
BENCHMARK(BM_StageDropOf47WithAWorker)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
