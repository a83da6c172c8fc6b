/*
 * Works out what a worker group's request costs. Price serves a described Request and lets later
 * rules overwrite earlier ones, while Calculate serves a deck step and returns at the first rule
 * that settles the cost. Both draw on the cost table in the game database, on construction prices
 * supplied through a hook, and on the world's save. Missing sources mostly lead to an empty cost
 * or a zero amount, so callers get a price and not an error.
 */
#include "game/king/CostUtilities.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/CurrencyTypeFromDecorationType.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/King.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

namespace {

using C = worker_group::Classes;

// Points into the database held by the holder; the caller does not own it and should fetch it
// again for each use.
const Costs* CostTable() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->costs : nullptr;
}

Deck_Data::Cost TableCost(C classes, Costs::Action action, int workerAmount, float gathered) {
  const Costs* costs = CostTable();
  return costs ? costs->GetCost(classes, action, static_cast<float>(workerAmount), gathered) : Deck_Data::Cost{};
}

int BuilderActionCost() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Without the hook the order index counts as 0.
  const int index = CostUtilities::getCurrentOrderIndex.Get() ? CostUtilities::getCurrentOrderIndex() : 0;
  return holder ? holder->GetBuilderActionCost(index, nullptr) : 0;
}

// expected × drops, at least MIN_COST and within an int, the fraction dropped.
int Fallback(float expected, double drops) {
  // Limited as a double before the cast, since casting a value beyond an int's range is undefined.
  // An expected 0.5 with 7 drops gives 3.5, which becomes 3 if MIN_COST is no higher; no drops
  // give MIN_COST.
  const double value = static_cast<double>(expected) * drops;
  const double limited = std::clamp(value, static_cast<double>(CostUtilities::MIN_COST),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(std::trunc(limited));
}

int TwiceRoundedUp(const std::optional<float>& constructionCost) {
  // Doubled before rounding: 2.25 becomes 4.5 and then 5, where rounding first would give 6. No
  // construction cost gives 0.
  return constructionCost ? static_cast<int>(std::ceil(*constructionCost * 2.0f)) : 0;
}

int WorldWorkerCount() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  return world ? world->save_Workers.GetWorkerCount() : 0;
}

int DataLevel(const Object_Resources* node) {
  const Object_Resources_Data* data = node ? node->ObjectResourceData() : nullptr;
  return data ? data->level : 0;
}

}  // namespace

bool CostUtilities::IsPileInProgress(const Object_Resources* building) {
  if (!building) return false;
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return false;
  const auto& rows = world->building_Inventory.datas;
  // The building is matched to its saved row by uid; a building without a row has no pile in
  // progress.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.uid == building->UID(); });
  return row != rows.end() && row->pileInventory.IsInProgress();
}

bool CostUtilities::IsPileInProgress(const Object_Resources* building, PileInventory::PileType kind) {
  if (!IsPileInProgress(building)) return false;
  // The save pointer is used untested because the check above returns true only when a save and
  // its world data exist.
  const Save::Data* world = SaveStatic::Save()->GetWorldData(-1);
  const Building_Inventory::Data* row = world ? world->building_Inventory.GetData(building->UID()) : nullptr;
  return row && row->pileInventory.pileType == kind;
}

int CostUtilities::GetUpgradeCost(const Object_Resources* building) {
  return TwiceRoundedUp(getConstructionCost.Get() ? getConstructionCost(building) : std::nullopt);
}

// The rules run from general to special and each may replace the price so far: the proposed or
// upgrade price, exploring, hiring, healing, stamina, boss fight, and last the free trial and
// login cases. Moving one changes which wins when several apply.
CostUtilities::RequestPrice CostUtilities::Price(const Request& request) {
  const Costs* costs = CostTable();
  auto tableCost = [&](C classes, Costs::Action action, float workerAmount) {
    return costs ? costs->GetCost(classes, action, workerAmount, 0.0f) : Deck_Data::Cost{};
  };
  RequestPrice price;
  const Worker_Group* group = request.group;
  const Worker_Group_Hover* hover = group ? group->_workerGroupHover.Get() : nullptr;
  // A price the hover proposes beats the upgrade estimate, and isUpgradeEstimate then keeps its
  // default.
  if (hover && hover->ProposeCost()) {
    price.cost = *hover->ProposeCost();
  } else if (request.upgradeTarget) {
    // A house is raised in stone until its first bed upgrade, in marble after; any other
    // building in wood.
    price.cost.currencyType = !request.upgradeBedCount        ? CurrencyType::Wood
                              : *request.upgradeBedCount != 0 ? CurrencyType::Marble
                                                              : CurrencyType::Stone;
    price.cost.costAmount = TwiceRoundedUp(request.upgradeConstructionCost);
    price.isUpgradeEstimate = true;
  }
  if (request.step.action == Deck_Data::Action::Explore) {
    price.cost = Deck_Data::Cost{};
    if (request.isDungeon) {
      // Each lost trip adds the price again; a bought dungeon is entered for free.
      price.cost = tableCost(C::Explorer, Costs::Action::ExploreDungeon, 1.0f);
      // With a base price of 10 and three lost trips the cost is 10 + 10 × 3 = 40. Zero or a
      // negative count leaves the base price.
      if (request.isDungeonBought)
        price.cost.costAmount = 0;
      else if (request.dungeonDeadCount >= 0)
        price.cost.costAmount += price.cost.costAmount * request.dungeonDeadCount;
    } else {
      price.cost = tableCost(C::Explorer,
                             request.isPinkBean ? Costs::Action::ExplorePinkBean : Costs::Action::ExploreMuseum, 1.0f);
    }
  }
  if (request.step.action == Deck_Data::Action::NewWorker) {
    // Only the currency is set for certain; if no order row is found below, the amount stays as
    // the earlier rules left it.
    price.cost.currencyType = CurrencyType::Food;
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    const New_Worker_Order* order = holder ? holder->NewWorkerOrder() : nullptr;
    // Past the end of the order every hire costs what the last row asks. Once the first world's
    // job seekers stop coming, the hire calculator sets the price.
    if (Wandering_Worker::Instance.Get() && !Wandering_Worker::IsNormalWanderingWorkerSpawnUsable()) {
      // Takes the calculator's price as last computed and does not refresh it.
      const CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get();
      price.cost.costAmount = calc ? calc->cost : 0;
    } else if (const New_Worker_Order::Data* row = CalculateNewWorkerClass::OrderRow(order, WorldWorkerCount())) {
      price.cost.costAmount = row->resource_Need;
    }
  }
  const C classes = group ? group->GetClasses() : C::Null;
  // A request without a group is priced as for one worker, with the Null class.
  const float workerAmount = group ? static_cast<float>(group->Workers().size()) : 1.0f;
  if (request.isHealing) price.cost = tableCost(classes, Costs::Action::RefillHealth, workerAmount);
  // Comes after healing, so stamina's price wins when both apply.
  if (group && group->_isHealingStamina) price.cost = tableCost(classes, Costs::Action::RefillStamina, workerAmount);
  if (request.isBossFight) price.cost = Deck_Data::Cost{};
  // Hiring a Commander or a God counts as a free trial and clears whatever price was set above.
  price.isFreeTrial = request.step.action == Deck_Data::Action::NewWorker &&
                      (request.step.classes == C::Commander || request.step.classes == C::God);
  if (price.isFreeTrial || request.isFromLogin) price.cost = Deck_Data::Cost{};
  return price;
}

// A builder's price is worked out first but not returned at once, so healing and stamina can still
// replace it. Stump cleaning by a harvester comes next, then the builder's price or an empty cost
// for steps that gather nothing. What is left is gathering, priced from the table or, when that
// has no gather value, from the drops of nearby nodes.
Deck_Data::Cost CostUtilities::Calculate(const Deck_Data::Step& step, bool isUpgrade, int tier,
                                         const Object_Resources* targetToUpgrade, Worker* firstWorker, bool isHealing,
                                         bool isStaminaHealing, C classes, int workerAmount, bool isCleaning,
                                         int targetAmount, bool isMarble) {
  Deck_Data::Cost cost;
  if (step.classes == C::Builder && step.action == Deck_Data::Action::Action) {
    cost.currencyType = CurrencyType::Wood;
    if (isUpgrade) {
      // Tier 0 pays in stone, tier 1 in marble and any other tier in wood.
      cost.currencyType = tier == 0 ? CurrencyType::Stone : tier == 1 ? CurrencyType::Marble : CurrencyType::Wood;
      // An upgrade pile already in progress makes the step cost nothing; a pile of another kind
      // does not count here.
      if (targetToUpgrade)
        cost.costAmount = IsPileInProgress(targetToUpgrade, PileInventory::PileType::BuildingUpgrade)
                              ? 0
                              : GetUpgradeCost(targetToUpgrade);
      else
        cost.costAmount = BuilderActionCost();
    } else {
      // The site is found through the first worker, so without a worker or the hook the general
      // builder price applies.
      Object_Resources* site = firstWorker && Worker_Group_Hover::getTargetToBuilt.Get()
                                   ? Worker_Group_Hover::getTargetToBuilt(firstWorker, false)
                                   : nullptr;
      const std::optional<float> siteCost =
          site && getConstructionCost.Get() ? getConstructionCost(site) : std::nullopt;
      if (siteCost) {
        // A construction price drops the fraction.
        cost.costAmount = static_cast<int>(std::trunc(*siteCost));
        if (const Object_Resources_Data* data = site->ObjectResourceData())
          cost.currencyType = CurrencyTypeFromDecorationType::GetCurrency(data->decorationType);
        // Unlike the upgrade case, a pile of any kind in progress makes the building free. Only
        // the amount is cleared; the currency stays.
        if (IsPileInProgress(site)) cost.costAmount = 0;
      } else {
        cost.costAmount = BuilderActionCost();
      }
    }
  }
  if (isHealing || isStaminaHealing)
    return TableCost(classes, isStaminaHealing ? Costs::Action::RefillStamina : Costs::Action::RefillHealth,
                     workerAmount, 0.0f);
  // The step's class chooses this rule, but the price is looked up for the group's class.
  if (isCleaning && step.classes == C::Harvester)
    return TableCost(classes, Costs::Action::CleanUpStump, workerAmount, 0.0f);
  if (step.classes == C::Builder || step.action != Deck_Data::Action::Action) return cost;

  const Costs* costs = CostTable();
  const float expected = costs ? costs->GetExpectedCollect(classes, Costs::Action::None) : 0.0f;
  const King* king = King::Instance.Get();
  int level = 0;
  int fallback = 0;
  // Hunters, and any class while there is no king, look up the gather value at level 0 and have no
  // fallback amount.
  if (!king || classes == C::Hunter) {
    level = 0;
    fallback = 0;
  } else if (classes == C::Farmer) {
    // The first node speaks for the whole farm: a top drop of 4 on 6 nodes counts as 24 drops, and
    // an expected 0.5 makes the fallback 12, unless MIN_COST is higher. Without a farm or a first
    // node the fallback is 1.
    const Object_Resources_Group* farm = king->GetNearestFarm();
    const auto* nodes = farm ? &farm->Resources() : nullptr;
    const Object_Resources* firstNode = nodes && !nodes->empty() ? (*nodes)[0].Get() : nullptr;
    if (firstNode) {
      level = DataLevel(firstNode);
      const Object_Resources_Data* data = firstNode->ObjectResourceData();
      const double drops = static_cast<double>(data ? data->MaxDrop() : 0) * static_cast<double>(nodes->size());
      fallback = Fallback(expected, drops);
    } else {
      level = 0;
      fallback = 1;
    }
  } else {
    // Nodes already counted are passed back into the search, so that it can look past them. A turn
    // that finds nothing, or a node of the wrong marble kind, adds no drops. The level ends up as
    // that of the last counted node with data.
    King::NodeList taken;
    double drops = 0.0;
    for (int i = 0; i < targetAmount; ++i) {
      Object_Resources* node = king->GetNearestResource(classes, taken, isMarble);
      if (!node || node->IsMarble() != isMarble) continue;
      taken.push_back(node);
      if (const Object_Resources_Data* data = node->ObjectResourceData()) {
        drops += static_cast<double>(data->MaxDrop());
        level = data->level;
      }
    }
    fallback = Fallback(expected, drops);
  }
  const int gathered = costs ? costs->GetGatherValue(classes, level) : 0;
  Deck_Data::Cost gathering = TableCost(classes, Costs::Action::None, workerAmount, static_cast<float>(gathered));
  // The table's amount stands only when a gather value above 0 exists for the class and level.
  // Otherwise the fallback replaces the amount, while the currency still comes from the table.
  if (gathered <= 0) gathering.costAmount = fallback;
  return gathering;
}

// Gathers the arguments from the bubble's stored request and its group as they are now; the rest
// icon stands for stamina healing. A bubble without a group costs nothing.
Deck_Data::Cost CostUtilities::Calculate(const Worker_Group_Hover& hover) {
  Worker_Group* group = hover.WorkerGroup();
  if (!group) return Deck_Data::Cost{};
  const ReLogin_ReOrder_Data& r = hover.request;
  const bool isRest = hover.IsRestIcon();
  return Calculate(r.step, r.isUpgrade, r.tier, group->TargetToUpgrade(), group->FirstWorker(), r.isHealing, isRest,
                   group->GetClasses(), static_cast<int>(group->Workers().size()), r.isCleanUpStump,
                   group->TargetAmount(), r.isMarble);
}

}  // namespace thornveil
