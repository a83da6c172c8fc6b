// Side by side: the mid-game beasts (40 idling and wandering around their spots, two hunts of a
// hunter's body on a tough boar running) over one frame, and a spawn of 30 beasts in one frame.
// Aims: under 0.1 ms a frame, and under 8 ms for the spawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Storage.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Command.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Movement.hpp"
#include "game/beasts/Beast_Spawn.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/CalculateDistance.hpp"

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
    // Open ground with its random-point finder: without them a wander finds no spot and the
    // beasts stand still, which would time nothing.
    GameObject* ground = GameObject::Create("Ground");
    auto* surface = ground->AddComponent<nav::NavMeshSurface>();
    nav::NavBakeInput input;
    input.walkable.push_back(nav::NavPolygon{{{-80, 0, -80}, {80, 0, -80}, {80, 0, 80}, {-80, 0, 80}}, {}});
    input.mapRadius = 112;
    std::string error;
    if (!surface->Bake(input, error)) std::fprintf(stderr, "bench ground: %s\n", error.c_str());
    CalculateDistance::AddTo(*ground);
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
    if (data->isWandering) o->AddComponent<nav::NavMeshAgent>();
    o->AddComponent<Beast_Movement>();
    // On screen: an off-screen beast's idle countdown stands still.
    Beast* b = o->AddComponent<Beast>();
    if (data->isWandering) b->spriteRenderer = o->AddComponent<SpriteRenderer>(data->uid);
    b->beast_Data = data;
    o->SetActive(true);
    return b;
  }
};

void BM_MidGameBeastsFrame(benchmark::State& state) {
  Bench_World world;
  for (int i = 0; i < 40; ++i)
    world.Make(&world.hen, {static_cast<float>(i % 8) * 5.0f - 20.0f, 0.0f, static_cast<float>(i / 8) * 5.0f});
  std::vector<std::pair<Beast*, Beast*>> hunts;
  for (int h = 0; h < 2; ++h)
    hunts.emplace_back(world.Make(&world.boar, {40.0f + h * 10.0f, 0.0f, 0.0f}),
                       world.Make(&world.body, {42.0f + h * 10.0f, 0.0f, 0.0f}));
  // Ordered once they have started: a beast's start sets it up afresh.
  world.engine->Step(STEP);
  for (auto [boar, hunter] : hunts) hunter->BeastCommand()->OrderToAction(boar, nullptr);
  std::vector<Beast*> hens;
  for (Beast* b : world.engine->FindObjectsOfType<Beast>(true))
    if (b->beast_Data == &world.hen) hens.push_back(b);
  std::vector<Beast*> hunters;
  for (Beast* b : world.engine->FindObjectsOfType<Beast>(true))
    if (b->beast_Data == &world.body) hunters.push_back(b);
  for (int i = 0; i < 120; ++i) world.engine->Step(STEP);
  std::vector<glm::vec3> before;
  for (Beast* b : hens) before.push_back(b->transform().Position());
  int shotsBefore = 0;
  for (Beast* h : hunters) shotsBefore += h->BeastCommand()->shotCount;
  for (auto _ : state) world.engine->Step(STEP);
  // What the frames timed really ran: hens that left their first spot and shots fired.
  int moved = 0;
  for (std::size_t i = 0; i < hens.size(); ++i) moved += hens[i]->transform().Position() != before[i] ? 1 : 0;
  int shots = -shotsBefore;
  for (Beast* h : hunters) shots += h->BeastCommand()->shotCount;
  state.counters["hensMoved"] = moved;
  state.counters["shotsTimed"] = shots;
  // The calibration runs of a handful of frames may fall between shots; ten seconds may not.
  if (state.iterations() >= 600 && (moved == 0 || shots <= 0)) {
    static std::string why;
    why = "the beasts did not run: " + std::to_string(moved) + " hens moved, " + std::to_string(shots) + " shots fired";
    state.SkipWithError(why.c_str());
  }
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
