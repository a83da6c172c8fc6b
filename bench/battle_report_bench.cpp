// The battle report's fill on the village's return: ten reward rows (five currencies and the
// advert's rows) and twenty-four fallen fighters' portraits, as the report shows after a costly
// win. The rows are made on the first fill and reused after, as from one report to the next.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Bench_Holder.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/InvaderDisplayItem.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;
using Character = autobattler_data::Character;

// Builds a report panel by hand, wires its buttons, texts, portraits and row factory while its
// root is still inactive, then activates it and steps one frame. The timed loop then calls Setup
// directly with the same three lists, so no engine frame falls inside the measurement. The
// portrait count is per list, and the unit amounts passed in add up to it for the dead and for the
// lost alike.
constexpr int PORTRAITS = 12;

void BM_ReportSetup(benchmark::State& state) {
  Engine engine;
  {
    auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameSetting = std::make_shared<Game_Settings>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    bench::Bench_Holder::GiveNewSave(engine, *holder);
    // Created inactive so that the fields below are filled in before the panel is activated.
    GameObject* root = GameObject::Create("Report", nullptr, false);
    auto* panel = root->AddComponent<AutoBattlerReportPanel>();
    panel->_noAdButton = GameObject::Create("OkayButton", root)->AddComponent<Button>();
    panel->_adButton = GameObject::Create("AdButton", root)->AddComponent<Button>();
    panel->_rewardParent = GameObject::Create("Rows", root);
    // Stands in for a loaded prefab: each call builds a fresh row under the given parent, with the
    // amount text, the advert hint and three icons already linked.
    panel->_invaderReportItemPrefab = [](GameObject& parent) {
      GameObject* row = GameObject::Create("Row", &parent, false);
      auto* item = row->AddComponent<InvaderDisplayItem>();
      item->_amountText = GameObject::Create("Amount", row)->AddComponent<Text>();
      item->_adHintObject = GameObject::Create("AdHint", row);
      for (int i = 0; i < 3; ++i)
        item->_displays.emplace_back(GameObject::Create("Icon", row)->AddComponent<ShopContentDisplay>());
      return item;
    };
    // Two lists of 12 give the 24 portraits, matching the amounts below: 8 + 4 dead and 6 + 6
    // lost.
    for (auto* portraits : {&panel->_deadObjects, &panel->_permanentDeadObjects})
      for (int i = 0; i < PORTRAITS; ++i)
        portraits->emplace_back(GameObject::Create("Portrait", root, false)->AddComponent<ShopContentDisplay>());
    for (auto* text : {&panel->_deadAmountText, &panel->_notHadDeadText, &panel->_permanentDeadAmountText,
                       &panel->_notHadPermanentDeadText})
      *text = GameObject::Create("Text", root)->AddComponent<Text>();
    root->SetActive(true);
    engine.Step(1.0 / 60.0);

    // Built before the loop, so allocating the lists is not timed.
    const std::vector<AutoBattlerReportPanel::RewardData> rewards = {{CurrencyType::Wood, 120, "", ""},
                                                                     {CurrencyType::Stone, 80, "", ""},
                                                                     {CurrencyType::Food, 60, "", ""},
                                                                     {CurrencyType::Marble, 20, "", ""},
                                                                     {CurrencyType::Gem, 5, "", ""}};
    const AutoBattlerReportPanel::UnitList dead = {{Character::Hunter, 8}, {Character::Woodcutter, 4}};
    const AutoBattlerReportPanel::UnitList lost = {{Character::Hunter, 6}, {Character::Woodcutter, 6}};
    // There is no warm-up fill, so the first iteration also pays for making the rows; over 1,000
    // iterations that cost is spread to a thousandth each.
    for (auto _ : state) {
      panel->Setup(rewards, dead, lost);
      benchmark::DoNotOptimize(panel->DeadCount());
    }
    // Read from the panel after the loop, so the counters show what the fills really produced.
    state.counters["rows"] = static_cast<double>(panel->_rewardObjects.size());
    state.counters["portraits"] = static_cast<double>(panel->DeadCount() + panel->PermanentDeadCount());
    // The current save is static and would outlast this call, so it is cleared before the engine
    // goes.
    SaveStatic::SetSave(nullptr);
  }
}
BENCHMARK(BM_ReportSetup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
