// Side by side: the caster buffs ticking and the statue looks of 300 workers over one frame; 200
// fighters each hit once in a frame with their bars updated; 50 bars shown and hidden from warm
// pools. Aims: under 0.05 ms, under 0.5 ms and under 0.2 ms a frame; the bars also count the
// allocations a frame of shows and hides makes (aim: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/effects/TrailSprite.hpp"
#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerBuffCasterBuff.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_HP_HUD.hpp"
#include "game/units/Worker_Hurt.hpp"

#include "bench/Bench_Allocations.hpp"

using thornveil::bench::allocations;
using thornveil::bench::counting;

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

// An engine with a holder, tuning values and a database, in a scratch data folder.
struct Bench_World {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_injury_bench_" + std::to_string(getpid()));
  std::unique_ptr<Engine> engine;
  Bench_World() {
    RunState::ResetAll();
    std::filesystem::create_directories(folder);
    Storage::SetDataFolder(folder);
    engine = std::make_unique<Engine>();
    auto* holder = engine->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    holder->GameSetting = std::make_shared<Game_Settings>();
    holder->GameSetting->gameSettingData.speedBuffCasterMovementSpeedMultiplier = 0.3f;
    holder->GameSetting->gameSettingData.damageBuffCasterDamageMultiplier = 0.5f;
    engine->Step(STEP);
    TemplateLibrary::Register("bench_bar", [](GameObject& o) {
      auto* bar = o.AddComponent<HealthBar>();
      bar->_text = GameObject::Create("Text", &o)->AddComponent<Text>();
      bar->_hpFillImage = GameObject::Create("Fill", &o)->AddComponent<Image>();
      bar->_bubbleHeight = o.AddComponent<Bubble_Height>();
    });
  }
  ~Bench_World() {
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  template <class P>
  P* Pool(const char* name) {
    auto* pool = engine->CreateObject(name)->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{"bench_bar", nullptr});
    return pool;
  }
};

// 300 workers: a third with saved caster buffs that never run out in the run, a third under the
// statue's buff walking, a third standing under it.
void BM_CasterBuffsAndStatueLooks300(benchmark::State& state) {
  Bench_World world;
  for (int i = 0; i < 300; ++i) {
    GameObject* o = world.engine->CreateObject("Worker_" + std::to_string(i));
    auto* w = o->AddComponent<Worker>();
    w->classes = worker_group::Classes::Woodcutter;
    auto* statue = o->AddComponent<WorkerStatueBuff>();
    auto* caster = o->AddComponent<WorkerBuffCasterBuff>();
    for (WorkerStatueBuff* look : {statue, static_cast<WorkerStatueBuff*>(caster)})
      for (int t = 0; t < 3; ++t)
        look->trailSprites.emplace_back(GameObject::Create("Trail", o, false)->AddComponent<TrailSprite>());
    if (i % 3 == 0) {
      w->SaveData()->workerBuffsInventory.Add(WorkerBuffsInventory::BuffType::BuffCasterSpeed, 1e9f);
      w->SaveData()->workerBuffsInventory.Add(WorkerBuffsInventory::BuffType::BuffCasterDamage, 1e9f);
      w->SaveData()->workerBuffsInventory.Setup(w);
      caster->ForceSetActive(true);
    } else {
      statue->ForceSetActive(true);
      w->ObjectState()->CurrentState(i % 3 == 1 ? Object_State::State::Walk : Object_State::State::Idle);
    }
  }
  world.engine->Step(STEP);
  for (auto _ : state) world.engine->Step(STEP);
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_CasterBuffsAndStatueLooks300)->Unit(benchmark::kMillisecond);

// The same scene with no buffs: what the frame costs without them, to read the one above by.
void BM_SameWorkersWithoutBuffs300(benchmark::State& state) {
  Bench_World world;
  for (int i = 0; i < 300; ++i) {
    GameObject* o = world.engine->CreateObject("Worker_" + std::to_string(i));
    o->AddComponent<Worker>()->classes = worker_group::Classes::Woodcutter;
    o->AddComponent<WorkerStatueBuff>();
    o->AddComponent<WorkerBuffCasterBuff>();
  }
  world.engine->Step(STEP);
  for (auto _ : state) world.engine->Step(STEP);
}
BENCHMARK(BM_SameWorkersWithoutBuffs300)->Unit(benchmark::kMillisecond);

// 200 fighters in two sides, each hit once by a fighter of the other side with its bar updated.
void BM_TwoHundredFightersHitInOneFrame(benchmark::State& state) {
  Bench_World world;
  world.Pool<WorkerHealthBarPooling>("WorkerBars");
  world.Pool<AutoBattlerHealthBarPooling>("FighterBars");
  AutoBattlerData data;
  data.hp = 1e12f;
  data.aspd = 1.0f;
  std::vector<WorkerSense*> fighters;
  for (int i = 0; i < 200; ++i) {
    GameObject* o = world.engine->CreateObject("Fighter_" + std::to_string(i));
    o->transform().SetPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)});
    auto* w = o->AddComponent<Worker>();
    auto* hud = o->AddComponent<Worker_HP_HUD>();
    hud->_hpBarType = Base_HP_HUD::Type::AutoBattler;
    auto* hurt = o->AddComponent<Worker_Hurt>();
    hurt->worker_HP_HUD = hud;
    w->worker_Hurt = hurt;
    auto* sense = o->AddComponent<WorkerSense>();
    sense->_worker = w;
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = i % 2 == 0;
    sense->autoBattlerData = &data;
    sense->autoBattler = Handle<Component>(o->AddComponent<AutoBattler>());
    sense->ResetHP(false);
    fighters.push_back(sense);
  }
  world.engine->Step(STEP);
  for (auto _ : state) {
    for (std::size_t i = 0; i < fighters.size(); ++i) {
      WorkerSense* attacker = fighters[(i + 1) % fighters.size()];
      fighters[i]->TakeDamage(1.0f, attacker, false, false);
    }
    // Every hit also turned its fighter on its attacker: the next frame starts from no foe, and
    // the frame's end drops the cancelled looks, as a played frame would.
    state.PauseTiming();
    for (WorkerSense* f : fighters) f->ClearFoe();
    world.engine->Step(STEP);
    state.ResumeTiming();
  }
  state.SetLabel("200 hits");
}
BENCHMARK(BM_TwoHundredFightersHitInOneFrame)->Unit(benchmark::kMillisecond);

// 50 holders showing and hiding their bars from pools already holding enough.
void BM_FiftyBarsShownAndHiddenFromWarmPools(benchmark::State& state) {
  Bench_World world;
  world.Pool<WorkerHealthBarPooling>("WorkerBars");
  std::vector<Beast_HUD*> holders;
  for (int i = 0; i < 50; ++i) {
    auto* hud = world.engine->CreateObject("Holder_" + std::to_string(i))->AddComponent<Beast_HUD>();
    hud->_hpBarType = Base_HP_HUD::Type::Worker;
    holders.push_back(hud);
  }
  // Warm: every bar has been shown once with these numbers.
  for (Beast_HUD* h : holders) h->ShowHPBar(12.0f, 20.0f, Color::White(), false, 10, 0.0f, 0.0f, 0.0f, 0.0f);
  for (Beast_HUD* h : holders) h->Hide();
  allocations = 0;
  counting = true;
  for (auto _ : state) {
    for (Beast_HUD* h : holders) h->ShowHPBar(12.0f, 20.0f, Color::White(), false, 10, 0.0f, 0.0f, 0.0f, 0.0f);
    for (Beast_HUD* h : holders) h->Hide();
  }
  counting = false;
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load()) / static_cast<double>(state.iterations());
  state.SetLabel("50 shows and 50 hides");
}
BENCHMARK(BM_FiftyBarsShownAndHiddenFromWarmPools)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
