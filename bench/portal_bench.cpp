// The portal's costs. First, one storage change with three seen, unpaid portals on the map: each
// portal's not-enough bubble answers the change through its storage callback, either redrawing
// what is still missing (the price above storage) or handing the bubble back to its pool (the
// change covers the price). Aim: under 5 us a storage change for the three. Second, the warp as
// the game plays it: the mid-game village started from its splash with its portal paid, the
// world map's Unlock tapped with the one token, and every frame stepped until world 1 has spawned
// its zones. Its saves are answered in the frame after their request, as in a headless run, and
// the wait for the disk counts in that frame's work. It reports the frames, the frames' work
// summed, the wall time at the game's 60 frames a second (a frame never shorter than its 1/60 s)
// and the longest frame. Aim: under 2 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Bench_Game.hpp"
#include "bench/Bench_Village.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Hud_Templates.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Portal.hpp"
#include "game/world/Portal_Inventory.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int PORTALS = 3;
// Far above anything the benchmark stores: every change leaves the price unpaid.
constexpr int HIGH_PRICE = 1'000'000'000;
constexpr int LOW_PRICE = 300;

// Three portals to worlds 1 to 3, seen by the fog and not paid, with the bubble pool beside them;
// a bare world-0 game of its own data folder.
struct Three_Portals {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_portal_bench_" + std::to_string(getpid()));
  std::unique_ptr<Engine> engine;
  std::shared_ptr<Game_Database> db = std::make_shared<Game_Database>();
  std::array<Portal_Data, PORTALS> data;
  std::array<Portal*, PORTALS> portals{};

  explicit Three_Portals(int price) {
    RunState::ResetAll();
    TemplateLibrary::Reset();
    std::filesystem::create_directories(folder);
    Storage::SetDataFolder(folder);
    engine = std::make_unique<Engine>();
    auto* holder = engine->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameSetting = std::make_shared<Game_Settings>();
    Unlock_List::Data museum;
    museum.unlockFeature = Unlock_List::MUSEUM;
    db->unlock_List.datas.push_back(museum);
    Costs::Data cost;
    cost.classes = worker_group::Classes::Explorer;
    cost.action = Costs::Action::ExplorePortal;
    cost.currencyType = CurrencyType::Marble;
    cost.initialCost = price;
    db->costs.datas = {cost};
    holder->GameDatabase = db;
    engine->Step(STEP);
    Save save;
    save.InitializeWorldData(0, 0);
    save.currentWorld = 0;
    holder->SetSave(std::move(save));

    // The game's own bubble, as the HUD's pool makes it.
    Hud_Templates::RegisterTemplates();
    GameObject* pool = engine->CreateObject("NotEnoughCostBubblePooling", nullptr, false);
    pool->AddComponent<NotEnoughCostBubblePooling>()->_template =
        std::make_shared<Template>(Template{"pool_not_enough_cost", nullptr});
    pool->SetActive(true);

    Save* s = SaveStatic::Save();
    for (int i = 0; i < PORTALS; ++i) {
      data[i].worldIndex = i + 1;
      GameObject* o = engine->CreateObject("Portal", nullptr, false);
      o->transform().SetPosition({24.0f + 12.0f * i, 0.0f, 36.0f});
      Portal* portal = o->AddComponent<Portal>();
      Object_Resources* node = GameObject::Create("Node", o)->AddComponent<Object_Resources>();
      portal->portalData = &data[i];
      portal->object_Resources = Handle<Object_Resources>(node);
      for (auto* slot : {&portal->objTakedown, &portal->objPortal, &portal->objLocked, &portal->objUnlocked})
        *slot = Handle<GameObject>(GameObject::Create("Part", o));
      o->SetActive(true);
      s->GetWorldData(0)->fog_Of_War_Inventory.datas.Set(node->UID(), false);
      s->portal_Inventory.AddData(i + 1);
      portals[i] = portal;
    }
    engine->Step(STEP);
    RefreshAll();
  }
  ~Three_Portals() {
    SaveStatic::SetSave(nullptr);
    engine.reset();
    TemplateLibrary::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  Inventory& Storage() { return SaveStatic::Save()->GetWorldData(0)->inventory; }
  void RefreshAll() {
    for (Portal* p : portals) p->RefreshBubble();
  }
  int Shown() const {
    int n = 0;
    for (const Portal* p : portals) {
      const NotEnoughCostBubble* b = p->NotEnoughBubble();
      n += b && b->objNotEnoughCostBubble && b->objNotEnoughCostBubble->ActiveInHierarchy() ? 1 : 0;
    }
    return n;
  }
};

// Each change stores one marble more, still short of the price: the three bubbles redraw.
void BM_StorageChangeRedrawsThreePortals(benchmark::State& state) {
  Three_Portals scene(HIGH_PRICE);
  if (scene.Shown() != PORTALS) state.SkipWithError("the three bubbles are not shown");
  for (auto _ : state) scene.Storage().StorageStore(1, CurrencyType::Marble);
  const std::string text = scene.portals[0]->NotEnoughBubble()->_amountNeededText->text();
  if (scene.Shown() != PORTALS || text == std::to_string(HIGH_PRICE)) state.SkipWithError("the bubbles did not redraw");
  state.SetLabel("price above storage: three bubbles redraw their amount");
}
BENCHMARK(BM_StorageChangeRedrawsThreePortals)->Unit(benchmark::kMicrosecond);

// Each change stores the whole price: the three bubbles hand themselves back through the
// portals. Outside the timing the price is spent again and the portals take their bubbles anew.
void BM_StorageChangeHandsThreeBubblesBack(benchmark::State& state) {
  Three_Portals scene(LOW_PRICE);
  for (auto _ : state) {
    if (scene.Shown() != PORTALS) {
      state.SkipWithError("the three bubbles are not shown");
      break;
    }
    const auto begin = std::chrono::steady_clock::now();
    scene.Storage().StorageStore(LOW_PRICE, CurrencyType::Marble);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (scene.Shown() != 0) {
      state.SkipWithError("a bubble stayed");
      break;
    }
    scene.Storage().TrySpend(LOW_PRICE, CurrencyType::Marble, true);
    scene.RefreshAll();
  }
  state.SetLabel("price covered: three bubbles handed back");
}
BENCHMARK(BM_StorageChangeHandsThreeBubblesBack)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr int MAX_FRAMES = 3600;

// Steps one frame with the loading screen's slices of a scene load, as the game loop runs them;
// answers the frame's work in ms.
double StepFrame(Engine& engine) {
  const auto begin = std::chrono::steady_clock::now();
  engine.Step(STEP);
  while (engine.IsSceneLoadUnderWay()) engine.ContinueSceneLoad();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_WarpToWorldOne(benchmark::State& state) {
  int frames = 0;
  double workMs = 0.0, pacedMs = 0.0, longestMs = 0.0;
  for (auto _ : state) {
    bench::Bench_Village village("portal_warp", "world0_midgame_portal");
    bench::Bench_Game game;
    Engine& engine = game.engine;
    bool spawned = false;
    Subscription onSpawned = World_Controller::onZoneSpawnDone().Subscribe([&] { spawned = true; });
    for (int f = 0; f < MAX_FRAMES && !(spawned && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen); ++f)
      StepFrame(engine);
    // A few frames of play, so that the village's own start is behind it.
    for (int f = 0; f < 60; ++f) StepFrame(engine);
    Save* save = SaveStatic::Save();
    if (!spawned || !save) {
      state.SkipWithError("world 0 did not start");
      break;
    }
    // The portal to world 1 paid: its row complete and its token granted.
    save->portal_Inventory.AddData(1);
    bool paid = false;
    for (Portal* portal : engine.FindObjectsOfType<Portal>())
      if (portal->PortalWorldIndex() == 1) {
        portal->OnBought();
        paid = true;
      }
    save = SaveStatic::Save();
    if (!paid || !save || save->portalToken != 1) {
      state.SkipWithError("the portal to world 1 was not paid");
      break;
    }
    // The world map open at world 1's unlock page.
    bool opened = false;
    if (PanelSpawner* spawner = PanelSpawner::Instance.Get())
      spawner->Spawn(PanelSpawner::PanelType::Portal, [&] { opened = true; });
    for (int f = 0; f < 120 && !(opened && Portal_Panel::Instance); ++f) StepFrame(engine);
    Portal_Panel* panel = Portal_Panel::Instance.Get();
    const Portal_Data* world1 = nullptr;
    if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
      for (const Portal_Data& d : holder->GameDatabase->portal_Datas)
        if (d.worldIndex == 1) world1 = &d;
    if (!panel || !world1) {
      state.SkipWithError("the world map did not open");
      break;
    }
    panel->Portal_UI_onWorldButtonTap();
    StepFrame(engine);
    panel->OnPortalMinimapTap(world1, true);
    StepFrame(engine);

    spawned = false;
    frames = 0;
    workMs = pacedMs = longestMs = 0.0;
    const auto begin = std::chrono::steady_clock::now();
    panel->OnUnlockButtonTap();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    for (; frames < MAX_FRAMES && !spawned; ++frames) {
      ms += StepFrame(engine);
      workMs += ms;
      pacedMs += std::max(ms, STEP * 1000.0);
      longestMs = std::max(longestMs, ms);
      ms = 0.0;
    }
    save = SaveStatic::Save();
    if (!spawned || !save || save->currentWorld != 1) state.SkipWithError("world 1 did not spawn its zones");
    state.SetIterationTime(pacedMs / 1000.0);
    onSpawned.Reset();
    game.Finish();
  }
  state.SetLabel("world map Unlock to world 1's zones spawned");
  state.counters["frames"] = frames;
  state.counters["work_ms"] = workMs;
  state.counters["wall_ms_at_60fps"] = pacedMs;
  state.counters["longest_frame_ms"] = longestMs;
}
BENCHMARK(BM_WarpToWorldOne)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
