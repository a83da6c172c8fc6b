/*
 * Counts what happens to the village's worker groups during a run and reports it, with storage and
 * other totals, as members of the run summary. RegisterSummary subscribes to the game's order,
 * healing, hunt, payment and explore events, whose handlers add to per-run tallies kept here. The
 * Json functions are handed over as callbacks and read those tallies, the save and the king's
 * groups when called. Figures from other summaries, such as buildings, shop and beasts, are
 * registered in the same place.
 */
#include "game/scenes/Village_Summary.hpp"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/json/Json.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/scenes/Beast_Summary.hpp"
#include "game/scenes/Building_Summary.hpp"
#include "game/scenes/Passive_Income_Summary.hpp"
#include "game/scenes/Replay_Summary.hpp"
#include "game/scenes/Shop_Summary.hpp"
#include "game/scenes/Special_Buildings_Summary.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

namespace {

using OrderCounts = std::vector<std::pair<engine::Handle<Worker_Group>, int>>;
// A short list searched from the front, one entry per group in the order of their first orders. It
// holds handles, so a tally does not keep a raw pointer to a group.
engine::RunValue<OrderCounts> orderCounts;
// The healing orders among them: a group sent to rest is not sent to work.
engine::RunValue<OrderCounts> healCounts;

// The first order adds the group with 1 and later ones raise that number; a null group is ignored.
void Count(OrderCounts& counts, Worker_Group* group) {
  if (!group) return;
  for (auto& [h, n] : counts)
    if (h.Get() == group) {
      ++n;
      return;
    }
  counts.emplace_back(group, 1);
}

int CountOf(const OrderCounts& counts, const Worker_Group* group) {
  // The check on group matters: without it a null argument would match an entry whose handle has
  // become empty.
  for (const auto& [h, n] : counts)
    if (group && h.Get() == group) return n;
  return 0;
}

// What the requests' prices took from storage over the run, by the asking group's class.
using Spending = std::map<std::string, std::map<std::string, int>>;
// The outer key is the class name and the inner one the currency name. Ordered maps make the
// output alphabetical, whatever order the payments came in.
engine::RunValue<Spending> spending;

void Member(engine::json::Writer& w, const char* key, int value) {
  w.Key(key);
  w.Int(value);
}

}  // namespace

void Village_Summary::CountOrder(Worker_Group* group) { Count(orderCounts.Get(), group); }

int Village_Summary::OrdersOf(const Worker_Group* group) { return CountOf(orderCounts.Get(), group); }

namespace {

// {"Wood":n,…} of the current world's inventory, one member per currency the amount answers for.
std::string CurrencyJson(std::initializer_list<CurrencyType> currencies,
                         const std::function<std::optional<int>(const Inventory&, CurrencyType)>& amount) {
  // The amount callback decides per currency: a number, zero included, is written, and nullopt
  // leaves the member out. Without a holder or a save the result is {}.
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (Save::Data* world = holder ? holder->SaveData() : nullptr)
    for (CurrencyType currency : currencies)
      if (const std::optional<int> n = amount(world->inventory, currency))
        Member(w, std::string(engine::json::EnumToName(currency)).c_str(), *n);
  w.EndObject();
  return out;
}

}  // namespace

std::string Village_Summary::StorageJson() {
  return CurrencyJson({CurrencyType::Wood, CurrencyType::Stone, CurrencyType::Food, CurrencyType::Marble,
                       CurrencyType::Gem, CurrencyType::Key, CurrencyType::Bean},
                      [](const Inventory& inventory, CurrencyType currency) -> std::optional<int> {
                        // Returns a number for whatever it is asked, so with a save loaded all
                        // seven currencies appear.
                        return inventory.GetStorageAmount(currency);
                      });
}

std::string Village_Summary::FloorJson() {
  return CurrencyJson(
      {CurrencyType::Wood, CurrencyType::Stone, CurrencyType::Food, CurrencyType::Marble, CurrencyType::Bean},
      [](const Inventory& inventory, CurrencyType currency) -> std::optional<int> {
        const Inventory::Data* store = inventory.Store(currency);
        // A currency without a store is left out and not reported as 0. Gem and Key are not asked
        // for at all.
        if (!store) return std::nullopt;
        return store->FloorAmount();
      });
}

std::string Village_Summary::SpentJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  for (const auto& [classes, currencies] : spending.Get()) {
    w.Key(classes.c_str());
    w.BeginObject();
    for (const auto& [currency, amount] : currencies) Member(w, currency.c_str(), amount);
    w.EndObject();
  }
  w.EndObject();
  return out;
}

// Reads the static totals directly and needs no save; members that are 0 are still written.
std::string Village_Summary::OfflineJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  Member(w, "Wood", Save_Work_Lists::woodOfflineReward);
  Member(w, "Stone", Save_Work_Lists::stoneOfflineReward);
  Member(w, "Food", Save_Work_Lists::foodOfflineReward);
  Member(w, "Marble", Save_Work_Lists::marbleOfflineReward);
  Member(w, "Bean", Save_Work_Lists::beanOfflineReward);
  w.EndObject();
  return out;
}

std::string Village_Summary::OrdersJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  if (const King* king = King::Instance.Get())
    for (const auto& h : king->WorkerGroups()) {
      const Worker_Group* group = h.Get();
      // Groups about to be destroyed are left out of the report, though their tallies remain in
      // the lists.
      if (!group || group->IsDestroyPending()) continue;
      w.BeginObject();
      w.Key("name");
      w.String(group->gameObject().Name());
      w.Key("class");
      w.String(std::string(engine::json::EnumToName(group->GetClasses())));
      // Healing orders are included here as well. A group with two work orders and one healing
      // order shows 3 orders and 1 heal, so the two must not be added together.
      Member(w, "orders", OrdersOf(group));
      Member(w, "heals", CountOf(healCounts.Get(), group));
      w.Key("isUsingRequestPanel");
      w.Bool(group->IsUsingRequestPanel());
      w.EndObject();
    }
  w.EndArray();
  return out;
}

// Listeners are attached once, but the contributions below are made on each call, since one of
// them is bound to the engine passed in.
void Village_Summary::RegisterSummary(engine::Engine& engine) {
  // The order events are the game's own, raised once per order whoever answered the request;
  // one set of listeners serves every engine of the process.
  static engine::Subscriptions listeners;
  // The count is zero only before the first subscription. Without this test a second engine in the
  // process would add a second set of listeners and each order would count twice.
  if (listeners.Count() == 0) {
    listeners += Scene_Events::onOrderOnResources.Subscribe(
        [](Worker_Group* group, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
           const std::vector<Object_Resources*>&, float, bool) { CountOrder(group); });
    // Raises both tallies, which keeps heals a subset of orders.
    listeners +=
        Scene_Events::onHealing.Subscribe([](Worker_Group* group, const std::vector<Object_Resources*>&, bool, bool,
                                             int, int, bool, bool, const std::vector<Object_Resources*>&, float, bool) {
          CountOrder(group);
          Count(healCounts.Get(), group);
        });
    // A hunt counts as an order of the group and also raises the run's total of hunts, which is
    // kept in Beast_Summary.
    listeners +=
        Scene_Events::onOrderOnBeasts.Subscribe([](Worker_Group* group, const std::vector<Fight_Target*>&, float) {
          CountOrder(group);
          Beast_Summary::huntsOrdered = Beast_Summary::huntsOrdered.Get() + 1;
        });
    // Payments add up per class and currency: a Builder group paying 20 and then 30 Stone gives
    // {"Builder":{"Stone":50}}. A payment without a group is booked under "None", so it is not
    // lost.
    listeners += Request_Panel::onCostPaid.Subscribe([](Worker_Group* group, CurrencyType currency, int amount) {
      const std::string classes(group ? engine::json::EnumToName(group->GetClasses()) : "None");
      spending.Get()[classes][std::string(engine::json::EnumToName(currency))] += amount;
    });
    // This event names a worker and not a group, so the order goes to the worker's group. A worker
    // without one adds nothing, because Count drops null.
    listeners += Request_Panel::onExplore.Subscribe([](Worker* worker, const std::vector<Object_Resources*>&, float) {
      if (worker) CountOrder(worker->workerGroup.Get());
    });
  }
  engine::RunSummary::Contribute("storage", StorageJson);
  engine::RunSummary::Contribute("floor", FloorJson);
  engine::RunSummary::Contribute("spent", SpentJson);
  engine::RunSummary::Contribute("offline", OfflineJson);
  // The callback returns JSON text: a bare number, or the word null when there is no data holder.
  engine::RunSummary::Contribute("requestOrder", [] {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    return holder ? std::to_string(holder->Save().requestOrder) : std::string("null");
  });
  engine::RunSummary::Contribute("orders", OrdersJson);
  engine::RunSummary::Contribute("buildings", Building_Summary::BuildingsJson);
  engine::RunSummary::Contribute("specialBuildings", Special_Buildings_Summary::SpecialBuildingsJson);
  engine::RunSummary::Contribute("beasts", Beast_Summary::BeastsJson);
  engine::RunSummary::Contribute("shop", Shop_Summary::ShopJson);
  engine::RunSummary::Contribute("passiveIncome", Passive_Income_Summary::PassiveIncomeJson);
  engine::RunSummary::Contribute("bosses", Beast_Summary::BossesJson);
  engine::RunSummary::Contribute("replay", Replay_Summary::ReplayJson);
  // The engine is captured by reference and read when the callback runs, so it must still exist at
  // that moment.
  engine::RunSummary::Contribute("sceneObjects", [&engine] { return std::to_string(engine.ObjectCount()); });
}

}  // namespace thornveil
