// Cost of asking the build order for every builder's proposed site: 10 builders over 200 slots of
// alternating houses and stone decorations. A stone proposal is dropped each time the step asks, so
// half the builders walk the order again on every call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/Bench_Holder.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Need_More_Land.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

// Sets up a world whose build order is mostly finished, then times how long it takes to ask for a
// site on behalf of each builder in turn. The order rows, the site objects and the controller's
// lists are filled by one loop, so row i describes site i. The save and settings are prepared
// first, with the miner feature unlocked and stone in store. Storage is pointed at a folder of its
// own before the engine exists, and that folder is removed after the engine is gone.
constexpr double STEP = 1.0 / 60.0;
constexpr int SLOTS = 200;
constexpr int BUILDERS = 10;

void BM_TargetForEveryBuilder(benchmark::State& state) {
  RunState::ResetAll();
  // The process id in the name keeps two runs at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("thornveil_builder_target_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Storage::SetDataFolder(folder);
  {
    Engine engine;
    auto* holder = engine.CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    holder->GameSetting = std::make_shared<Game_Settings>();
    bench::Bench_Holder::GiveNewSave(engine, *holder);
    holder->SaveData()->farestDistance = 1000.0f;
    // Every builder pairs with the cycling gate on, as the request step asks.
    holder->GameSetting->gameSettingData.isBuilderCanCyclingRequest = true;
    holder->GameSetting->gameSettingData.chanceToBuildStoneOrMarbleDecoration = 1.0f;
    Unlock_List::Data miner;
    // The database row and the save's unlocked list take the same key string, so the two entries
    // match.
    miner.unlockFeature = std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Miner));
    holder->GameDatabase->unlock_List.datas.push_back(miner);
    SaveStatic::Save()->unlockedFeatures.push_back(miner.unlockFeature);
    // Stone is in store from the start, and nothing in the timed loop refills it.
    holder->SaveData()->inventory.Store(CurrencyType::Stone)->SetStorageAmount(1000);

    New_Building_Order order;
    Object_Resources_Data house, decoration;
    house.buildingsType = Object_Resources_Data::BuildingsType::Building;
    decoration.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
    decoration.decorationType = Object_Resources_Data::DecorationType::Stone;
    GameObject* worldObject = engine.CreateObject("World");
    // Held inactive while the components are added and the order is assigned, so activation finds
    // them all in place.
    worldObject->SetActive(false);
    auto* controller = worldObject->AddComponent<World_Controller>();
    controller->_newBuildingOrder = &order;
    worldObject->AddComponent<BuildOrderController>();
    worldObject->AddComponent<Resource_Priority>();
    auto* land = worldObject->AddComponent<Need_More_Land>();
    worldObject->SetActive(true);
    // Switched off after activation: the lists below are filled by hand, and the controller's own
    // updates are kept out of it.
    controller->SetEnabled(false);
    for (int i = 0; i < SLOTS; ++i) {
      const bool isHouse = i % 2 == 0;
      New_Building_Order::Data row;
      row.isHouse = isHouse;
      row.isDecoration = !isHouse;
      order.datas.push_back(row);
      GameObject* o = engine.CreateObject("Site_" + std::to_string(i));
      // Forty sites to a row, one unit apart: site 85 stands at x 5, z 2, and the last, 199, at x
      // 39, z 4.
      o->transform().SetPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
      auto* site = o->AddComponent<Object_Resources>();
      site->old_uid_v1 = "SITE_" + std::to_string(i);
      site->_maxHp = 10.0f;
      // Even sites share one house record and odd sites one decoration record, giving 100 of each.
      site->ObjectResourceData(isHouse ? &house : &decoration);
      // The first three quarters stand built, so each walk passes them first; a decoration row is current.
      if (i <= SLOTS * 3 / 4) site->Gathering(100.0f, nullptr, false);
      controller->_buildOrders.emplace_back(site);
      (isHouse ? controller->_houses : controller->_decorations).emplace_back(site);
    }
    std::vector<Worker*> builders;
    for (int i = 0; i < BUILDERS; ++i)
      builders.push_back(engine.CreateObject("Builder_" + std::to_string(i))->AddComponent<Worker>());
    // One iteration asks for all ten builders, so the reported time covers ten calls.
    for (auto _ : state)
      for (Worker* w : builders) benchmark::DoNotOptimize(land->GetTargetToBuilt(w, true));
    // Turns the total into seconds per call: 1,000 iterations make 10,000 calls, and if they take
    // 0.02 s the rate is 500,000 a second, inverted to 2 microseconds.
    state.counters["per_builder"] = benchmark::Counter(static_cast<double>(state.iterations()) * BUILDERS,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  // Placed after the inner block, so the engine has been destroyed before its data folder is
  // deleted.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TargetForEveryBuilder)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
