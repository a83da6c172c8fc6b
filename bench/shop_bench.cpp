// What the shop's look-ups cost: a buy button's price label (the price row found over a full
// price table and the amount formatted for the device's culture, as every tile refresh asks for
// it), a product identifier resolved over the whole catalogue, as every grant starts, and the
// clock's per-frame passes over the shop's saved timers.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/loc/Culture.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Panel_Item.hpp"

namespace {

using namespace thornveil;

// A catalogue the size of the shipped one: 20 skus priced in four countries, plus another
// store's rows that the look-up walks past.
void PricedDatabase(Game_Database& db) {
  const char* countries[] = {"US", "JP", "TH", "FR"};
  const char* currencies[] = {"USD", "JPY", "THB", "EUR"};
  for (int id = 1; id <= 20; ++id) {
    IAP_Gem_Data gem;
    gem.uid = "GEM_" + std::to_string(id);
    gem.sku = "thornveil_gems_" + std::to_string(id);
    db.iap_Gem_Datas.push_back(gem);
    db.localizePriceDatabase.skuDatas.push_back({gem.uid, gem.sku, id});
    db.localizePriceDatabase.localizePricingDatas.push_back({true, id, "android", "", "US", "USD", 1.99f});
    for (int c = 0; c < 4; ++c)
      db.localizePriceDatabase.localizePricingDatas.push_back(
          {true, id, "googleplay", "", countries[c], currencies[c], 0.99f + static_cast<float>(id)});
  }
}

void BM_PriceLabel(benchmark::State& state) {
  Game_Database db;
  PricedDatabase(db);
  const engine::Culture culture = engine::Culture::FromName(state.range(0) ? "fr_FR.UTF-8" : "en_US.UTF-8");
  for (auto _ : state) {
    std::string label = IAP_Controller::GetIAPLocalizedPriceString(&db, "FR", "thornveil_gems_20", culture);
    benchmark::DoNotOptimize(label);
  }
}
BENCHMARK(BM_PriceLabel)->Arg(0)->Arg(1);

void BM_MoneyPricedTest(benchmark::State& state) {
  Game_Database db;
  PricedDatabase(db);
  for (auto _ : state) benchmark::DoNotOptimize(IAP_Controller::IsHadSKU(&db, "thornveil_unknown"));
}
BENCHMARK(BM_MoneyPricedTest);

// The worst case: a sku of the last kind, behind a full catalogue of every other kind.
void BM_ResolveSku(benchmark::State& state) {
  Game_Database db;
  PricedDatabase(db);
  for (int i = 0; i < 40; ++i) {
    db.iap_Hiring_Board_Datas.emplace_back().sku = "thornveil_board_" + std::to_string(i);
    db.iap_Pack_Datas.emplace_back().sku = "thornveil_pack_" + std::to_string(i);
    db.iap_Other_Datas.emplace_back().sku = "thornveil_other_" + std::to_string(i);
    db.iap_Resource_Datas.emplace_back().sku = "thornveil_resource_" + std::to_string(i);
  }
  IAP_Panel_Item::ResolvedSku resolved;
  for (auto _ : state) {
    benchmark::DoNotOptimize(IAP_Panel_Item::TryResolveSku(&db, "thornveil_resource_39", resolved));
    benchmark::DoNotOptimize(resolved);
  }
}
BENCHMARK(BM_ResolveSku);

// One frame of the clock's shop passes: the offer timers of the account, this world's ad-paid
// tiles and the god-power stock, with 200 offer entries counting down; with and without a
// listener on the timers' change event (an open shop's tiles listen).
void BM_ShopClockPasses(benchmark::State& state) {
  Save save;
  save.InitializeWorldData(0, 0);
  Save::Data& world = *save.GetWorldData(0);
  const int offers = static_cast<int>(state.range(0));
  for (int i = 0; i < offers; ++i) {
    save.iap_Inventory.AddTimeOut("IAP_" + std::to_string(i), 1.0e6f, false, false, i % 2 == 0);
    world.freeShopInventory.Add("FREE_" + std::to_string(i)).cooldown = 1.0e6f;
  }
  const char* gods[] = {"GOD_RAINFALL", "GOD_THUNDER", "GOD_ZOMBIE", "GOD_METEOR"};
  for (const char* god : gods) {
    save.godModeInventory.Add(god, 900.0f, false);
    save.godModeInventory.GetData(god)->Use();
  }
  int changes = 0;
  engine::Subscription listener;
  if (state.range(1)) listener = IAP_Inventory::onTimeChanged.Subscribe([&](const std::string&) { ++changes; });
  constexpr float FRAME = 1.0f / 60.0f;
  for (auto _ : state) {
    save.iap_Inventory.OnTimePass(FRAME);
    save.godModeInventory.TimePass(FRAME);
    world.freeShopInventory.OnTimePass(FRAME);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(changes);
}
BENCHMARK(BM_ShopClockPasses)->Args({200, 0})->Args({200, 1});

}  // namespace

BENCHMARK_MAIN();
