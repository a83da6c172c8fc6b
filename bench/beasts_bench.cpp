// Side by side: the mid-game beasts (40 idling and wandering around their spots, two hunts of a
// hunter's body on a tough boar running) over one frame, and a spawn of 30 beasts in one frame.
// Aims: under 0.1 ms a frame, and under 8 ms for the spawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Command.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Movement.hpp"
#include "game/beasts/Beast_Spawn.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

struct Bench_World {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_beasts_bench_" + std::to_string(getpid()));
  std::unique_ptr<Engine> engine;
  std::shared_ptr<Game_Database> db = std::make_shared<Game_Database>();
  Beast_Data hen, boar, body;
  Bench_World() {
    RunState::ResetAll();
    std::filesystem::create_directories(folder);
    Storage::SetDataFolder(folder);
    engine = std::make_unique<Engine>();
    auto* holder = engine->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = db;
    holder->GameSetting = std::make_shared<Game_Settings>();
    hen.uid = "HEN";
    hen.hp = 10.0f;
    hen.moveSpeed = 1.5f;
    hen.isWandering = true;
    hen.wanderRange = 4.0f;
    hen.idleTimerMinMax = {0.5f, 1.5f};
    boar = hen;
    boar.uid = "BOAR";
    boar.hp = 1e9f;
    boar.atkRange = 3.0f;
    boar.atkCd = 1.0f;
    boar.isWandering = false;
    boar.beastAttackType = BeastAttackType::projectile;
    boar.projectilePower = 8.0f;
    boar.projectileStopDistance = 0.2f;
    body = boar;
    body.uid = "BODY";
    body.hp = 1e9f;
    body.isWorker = true;
    engine->Step(STEP);
  }
  ~Bench_World() {
    engine.reset();
    TemplateLibrary::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  Beast* Make(Beast_Data* data, glm::vec3 at) {
    GameObject* o = GameObject::Create(data->uid, nullptr, false);
    o->transform().SetPosition(at);
    o->AddComponent<Beast_Movement>();
    Beast* b = o->AddComponent<Beast>();
    b->beast_Data = data;
    o->SetActive(true);
    return b;
  }
};

void BM_MidGameBeastsFrame(benchmark::State& state) {
  Bench_World world;
  for (int i = 0; i < 40; ++i)
    world.Make(&world.hen, {static_cast<float>(i % 8) * 5.0f - 20.0f, 0.0f, static_cast<float>(i / 8) * 5.0f});
  for (int h = 0; h < 2; ++h) {
    Beast* boar = world.Make(&world.boar, {40.0f + h * 10.0f, 0.0f, 0.0f});
    Beast* hunter = world.Make(&world.body, {42.0f + h * 10.0f, 0.0f, 0.0f});
    hunter->BeastCommand()->OrderToAction(boar, nullptr);
  }
  for (int i = 0; i < 120; ++i) world.engine->Step(STEP);
  for (auto _ : state) world.engine->Step(STEP);
}
BENCHMARK(BM_MidGameBeastsFrame)->Unit(benchmark::kMillisecond);

void BM_SpawnOfThirtyInOneFrame(benchmark::State& state) {
  Bench_World world;
  TemplateLibrary::Register("bench_hen_body", [](GameObject& root) { root.AddComponent<Beast_Movement>(); });
  world.hen.beastTemplateAA.runtimeKey = "bench_hen_body";
  world.hen.beastTemplate = std::make_shared<Template>(Template{"bench_hen_body", nullptr});
  world.db->beast_Data = {world.hen};
  Beast_Spawn_List::Data row;
  row.lv = 1;
  row.huntedMob1 = "HEN";
  world.db->beast_Spawn_List.datas = {row, row, row, row, row};
  for (std::size_t i = 1; i < 5; ++i) world.db->beast_Spawn_List.datas[i].lv = static_cast<int>(i) + 1;
  auto* spawn = world.engine->CreateObject("Spawn")->AddComponent<Beast_Spawn>();
  for (auto _ : state) {
    spawn->Generate(1, 30);
    world.engine->Step(STEP);
    state.PauseTiming();
    for (Beast* b : world.engine->FindObjectsOfType<Beast>(true)) Destroy(&b->gameObject());
    world.engine->Step(STEP);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpawnOfThirtyInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
