#pragma once
// Prices of requests: the price a group's bubble proposes for its offered request, and the price
// of upgrading a building (twice its construction cost, rounded up).
#include <functional>
#include <optional>

#include "engine/core/RunValue.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Object_Resources;
class Worker;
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
