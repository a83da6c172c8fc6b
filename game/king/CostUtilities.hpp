#pragma once
// Prices of requests: the price a group's bubble proposes for its offered request, the price of
// upgrading a building (twice its construction cost, rounded up) and every price the request
// panel shows.
#include <functional>
#include <optional>

#include "engine/core/RunValue.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Object_Resources;
class Worker;
class Worker_Group;
class Worker_Group_Hover;

class CostUtilities {
 public:
  // The least a gathering estimate asks.
  static constexpr int MIN_COST = 1;

  static Deck_Data::Cost Calculate(const Deck_Data::Step& step, bool isUpgrade, int tier,
                                   const Object_Resources* targetToUpgrade, Worker* firstWorker, bool isHealing,
                                   bool isStaminaHealing, worker_group::Classes classes, int workerAmount,
                                   bool isCleaning, int targetAmount, bool isMarble);
  // The price the bubble proposes for the request it offers, from its group.
  static Deck_Data::Cost Calculate(const Worker_Group_Hover& hover);
  static int GetUpgradeCost(const Object_Resources* building);

  // The request the panel prices, with what the panel read off the building or dungeon it was
  // opened on.
  struct Request {
    Deck_Data::Step step;
    // The asking group; none for a tap on a place, a hire or a building's own bubble.
    const Worker_Group* group = nullptr;
    // The building to upgrade, its construction cost (none without a cost row) and its bed
    // upgrades (none for a building without beds).
    const Object_Resources* upgradeTarget = nullptr;
    std::optional<float> upgradeConstructionCost;
    std::optional<int> upgradeBedCount;
    // A trip to a tapped dungeon and the dungeon's record (-1 deaths without one).
    bool isDungeon = false;
    int dungeonDeadCount = -1;
    bool isDungeonBought = false;
    bool isPinkBean = false;
    bool isHealing = false;
    bool isBossFight = false;
    bool isFromLogin = false;
  };
  struct RequestPrice {
    Deck_Data::Cost cost;
    // Estimated from the building to upgrade while its bubble proposes no price.
    bool isUpgradeEstimate = false;
    // A visiting commander or god joins for free.
    bool isFreeTrial = false;
  };
  // The price the panel shows and takes for a request: the bubble's proposal, else the upgrade
  // estimate, replaced by the trip, hire, healing or rest price; a boss fight, a free trial and a
  // replay after login cost nothing.
  static RequestPrice Price(const Request& request);

  // A building site's construction cost (its built part's cost row), none for a node without
  // one; the buildings install it.
  static inline engine::RunValue<std::function<std::optional<float>(const Object_Resources*)>> getConstructionCost;
  // The build order's current index; unset, 0.
  static inline engine::RunValue<std::function<int()>> getCurrentOrderIndex;
  // The saved construction pile of the building was started and paid.
  static bool IsPileInProgress(const Object_Resources* building);
  // The same, for a pile of the given kind only: a paid upgrade of one kind never makes the
  // other kind free.
  static bool IsPileInProgress(const Object_Resources* building, PileInventory::PileType kind);
};

}  // namespace thornveil
