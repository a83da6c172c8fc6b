// Side by side: a frame with six statues counting down their buff, ten bonus decorations
// producing, the free-gem totem resting and the upgrade's merchant standing with his bubble,
// against the same frame with the statues off, the decorations and the totem unbuilt and no
// merchant. Aim: under 0.05 ms a frame for the special buildings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/Bench_Holder.hpp"
#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Decoration_Bonus.hpp"
#include "game/buildings/Statue.hpp"
#include "game/buildings/StatueController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/visitors/FreeGemInventory.hpp"
#include "game/visitors/ShopMan.hpp"
#include "game/visitors/ShopManBubble.hpp"
#include "game/world/Object_Resources.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int STATUES = 6;
constexpr int DECORATIONS = 10;

// Its own small village: the shared one (bench/Bench_Village.hpp) loads a whole world, whose
// frame would drown the few microseconds measured here.
struct Special_Village {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_special_bench_" + std::to_string(getpid()));
  std::unique_ptr<Engine> engine;
  Scriptable_Object_Holder* holder = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> rows;
  Special_Village() {
    RunState::ResetAll();
    std::filesystem::create_directories(folder);
    Storage::SetDataFolder(folder);
    engine = std::make_unique<Engine>();
    holder = engine->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    holder->GameDatabase->decoration_List.datas.push_back({1, "deco", "DECO", "wood", 1, 3, 1e6f, 0});
    holder->GameSetting = std::make_shared<Game_Settings>();
    auto& s = holder->GameSetting->gameSettingData;
    s.beanPerTap = 5;
    s.beanTimerPerBean = 60.0f;
    s.minBeanTimerToActive = 120.0f;
    bench::Bench_Holder::GiveNewSave(*engine, *holder);
    engine->CreateObject("Statues")->AddComponent<StatueController>();
    engine->Step(STEP);
  }
  ~Special_Village() {
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  Object_Resources* Node(const std::string& name, Object_Resources_Data::BuildingsType type, GameObject*& root) {
    rows.push_back(std::make_unique<Object_Resources_Data>());
    rows.back()->buildingsType = type;
    rows.back()->uid = "DECO";
    root = engine->CreateObject(name, nullptr, false);
    auto* node = root->AddComponent<Object_Resources>();
    node->old_uid_v1 = name;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(rows.back().get());
    return node;
  }
  void AddStatue(int id, bool on) {
    GameObject* root = nullptr;
    Object_Resources* node = Node("statue " + std::to_string(id), Object_Resources_Data::BuildingsType::Statue, root);
    auto* statue = root->AddComponent<Statue>();
    statue->statueId = id;
    statue->classes = static_cast<worker_group::Classes>(id % 6);
    statue->objectResources = node;
    statue->minerStatueSpritesAA = {"sites/statue_miner_off", "sites/statue_miner_on", "sites/statue_miner_low"};
    statue->_spriteRenderer = root->AddComponent<SpriteRenderer>();
    root->SetActive(true);
    node->Gathering(100.0f, nullptr, false);
    holder->SaveData()->statueInventory.datas.push_back({id, on ? 1e6f : 0.0f});
    node->onSpriteChange.Raise(nullptr, 0);
  }
  void AddDecoration(int i, bool built) {
    GameObject* root = nullptr;
    Object_Resources* node = Node("deco " + std::to_string(i), Object_Resources_Data::BuildingsType::Decoration, root);
    auto* deco = root->AddComponent<Decoration_Bonus>();
    deco->object_Resources = node;
    for (int k = 0; k < 3; ++k)
      deco->decoration_Data.datas.push_back({"sites/decoration_well_stage_" + std::to_string(k)});
    deco->decorRenderer = root->AddComponent<SpriteRenderer>();
    root->SetActive(true);
    if (built) node->Gathering(100.0f, nullptr, false);
    node->onSpriteChange.Raise(nullptr, 0);
  }
  // A totem on its site, resting after a claim when built.
  void AddTotem(bool built) {
    GameObject* root = nullptr;
    Object_Resources* node = Node("totem", Object_Resources_Data::BuildingsType::Decoration, root);
    auto* totem = root->AddComponent<FreeGem>();
    totem->_objectResource = node;
    totem->_bubbleObject = engine->CreateObject("totem bubble", root, false);
    totem->_tapListenerObject = engine->CreateObject("totem tap", root, false);
    totem->_totemRenderer = root->AddComponent<SpriteRenderer>();
    totem->_totemFreeSprite = std::make_shared<Sprite>(Sprite{"sites", "deco_totem"});
    if (built) {
      node->Gathering(100.0f, nullptr, false);
      FreeGemData& d = holder->SaveData()->freeGemInventory.AddData(node->UID(), 1);
      d.adWatchAmount = 1;
      d.cooldown = 86400.0f;
    }
    root->SetActive(true);
    node->onSpriteChange.Raise(nullptr, 0);
  }
  // The upgrade's merchant standing beside the totem with his offer showing.
  void AddMerchant() {
    GameObject* root = engine->CreateObject("merchant");
    root->AddComponent<SpriteRenderer>("shop_man");
    auto* man = root->AddComponent<ShopMan>();
    GameObject* look = engine->CreateObject("offer", root, false);
    look->AddComponent<SpriteRenderer>("bubble_gem_totem_upgrade");
    auto* bubble = root->AddComponent<ShopManBubble>();
    bubble->_shopMan = man;
    bubble->_bubbleTypeObjects.emplace_back(look);
    man->_shopManBubble = bubble;
    engine->Step(STEP);
    man->ShowBubble(0);
  }
};

void BM_SixStatuesOnTenDecorationsTotemRestingMerchantStanding(benchmark::State& state) {
  Special_Village village;
  for (int i = 0; i < STATUES; ++i) village.AddStatue(i, true);
  for (int i = 0; i < DECORATIONS; ++i) village.AddDecoration(i, true);
  village.AddTotem(true);
  village.AddMerchant();
  village.engine->Step(STEP);
  for (auto _ : state) village.engine->Step(STEP);
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_SixStatuesOnTenDecorationsTotemRestingMerchantStanding)->Unit(benchmark::kMicrosecond);

void BM_SameSceneAllIdle(benchmark::State& state) {
  Special_Village village;
  for (int i = 0; i < STATUES; ++i) village.AddStatue(i, false);
  for (int i = 0; i < DECORATIONS; ++i) village.AddDecoration(i, false);
  village.AddTotem(false);
  village.engine->Step(STEP);
  for (auto _ : state) village.engine->Step(STEP);
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_SameSceneAllIdle)->Unit(benchmark::kMicrosecond);

// The mid-game village with its special buildings (a buffed statue, producing decorations, the
// built totem resting after a claim and the merchant it brought), as the game loads it; without
// them, the same village with those objects switched off. A later village in the same process
// starts from other state: compare these two each run on its own
// (--benchmark_filter=VillageFrameWithSpecialBuildings, then =VillageFrameWithoutSpecialBuildings).
struct Special_Midgame {
  bench::Bench_Village copy{"special_buildings", "world0_midgame_special"};
  Engine engine;
  bool ready = false;
  explicit Special_Midgame(bool withSpecials) {
    bench::Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
    for (int f = 0; f < 60 * 12 && !King::Instance; ++f) engine.Step(STEP);
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (!King::Instance || !world) return;
    for (FreeGemData& d : world->freeGemInventory.freeGemDatas) {
      d.adWatchAmount = 1;
      d.cooldown = 86400.0f;
    }
    // A refresh of the resting totem calls the merchant; time for him to load and walk up.
    // The fixture's totem site may still stand unbuilt: it is finished here.
    for (FreeGem* totem : engine.FindObjectsOfType<FreeGem>()) {
      if (Object_Resources* site = totem->_objectResource.Get(); site && !site->IsDead()) {
        if (site->_maxHp <= 0.0f) site->_maxHp = 1.0f;
        site->Gathering(site->_maxHp, nullptr, false);
      }
      totem->Refresh();
    }
    for (int f = 0; f < 60 * 20; ++f) engine.Step(STEP);
    if (!withSpecials) {
      std::vector<GameObject*> off;
      for (auto* c : engine.FindObjectsOfType<Statue>()) off.push_back(&c->gameObject());
      for (auto* c : engine.FindObjectsOfType<Decoration_Bonus>()) off.push_back(&c->gameObject());
      for (auto* c : engine.FindObjectsOfType<FreeGem>()) off.push_back(&c->gameObject());
      for (auto* c : engine.FindObjectsOfType<ShopMan>()) off.push_back(&c->gameObject());
      for (GameObject* o : off) o->SetActive(false);
    }
    for (int f = 0; f < 60; ++f) engine.Step(STEP);
    ready = true;
  }
};

void VillageFrame(benchmark::State& state, bool withSpecials) {
  Special_Midgame v(withSpecials);
  if (!v.ready) return state.SkipWithError("the special mid-game village did not start");
  for (auto _ : state) v.engine.Step(STEP);
  state.counters["statues"] = static_cast<double>(v.engine.FindObjectsOfType<Statue>().size());
  state.counters["decorations"] = static_cast<double>(v.engine.FindObjectsOfType<Decoration_Bonus>().size());
  int built = 0;
  for (FreeGem* totem : v.engine.FindObjectsOfType<FreeGem>()) built += totem->IsReady() ? 1 : 0;
  state.counters["totems_built"] = built;
  state.counters["totems"] = static_cast<double>(v.engine.FindObjectsOfType<FreeGem>().size());
  state.counters["merchants"] = static_cast<double>(v.engine.FindObjectsOfType<ShopMan>().size());
  state.SetLabel("a frame of the whole village");
}

void BM_VillageFrameWithSpecialBuildings(benchmark::State& state) { VillageFrame(state, true); }
BENCHMARK(BM_VillageFrameWithSpecialBuildings)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_VillageFrameWithoutSpecialBuildings(benchmark::State& state) { VillageFrame(state, false); }
BENCHMARK(BM_VillageFrameWithoutSpecialBuildings)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
