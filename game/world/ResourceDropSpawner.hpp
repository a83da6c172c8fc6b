#pragma once
// Lays the piles of a drop: the pool and place of each pile, its look, its pickup record and
// floor row, and the word to the worker that caused it. Also finds the ground spot of a pile.
#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/RunValue.hpp"
#include "game/museum/BossPieceData.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Beast;
class Object_Resources;
class Resources_Drop_Data;
class Worker;
struct FloorDropHelper;

class ResourceDropSpawner {
 public:
  static constexpr int GROUND_SEARCH_TRIES = 30;
  static constexpr int GROUND_SEARCH_WIDEN_EVERY = 10;
  static constexpr float GROUND_SEARCH_WIDEN = 1.5f;
  static constexpr float MIN_DISTANCE_BETWEEN_DROPS = 1.0f;
  static constexpr float GROUND_SAMPLE_DISTANCE = 0.01f;

  // How a worker hears of a pile it caused; the worker installs its own answer when one is made.
  using ResourceDropped = std::function<void(Worker* worker, Object_Resources* objectResource, bool isFirstIndex)>;
  using BeastDropped = std::function<void(Worker* worker, Beast* beast, bool isFirstIndex)>;
  static inline engine::RunValue<ResourceDropped> onResourceDropped;
  static inline engine::RunValue<BeastDropped> onBeastDropped;
  // After a node's main drop laid its piles for the worker (a gathering job counts them), and
  // after a museum bonus unit fell for it (the worker cheers).
  using MainDropLaid = std::function<void(Worker* worker, int piles)>;
  using BonusDropLaid = std::function<void(Worker* worker)>;
  static inline engine::RunValue<MainDropLaid> onMainDropLaid;
  static inline engine::RunValue<BonusDropLaid> onBonusDropLaid;

  // Whether a point lies on the walkable ground; empty asks the scene's navigation mesh.
  using GroundTest = std::function<bool(glm::vec3 point)>;

  // Lays pile number index of a drop: a first pile of 5 or more from the bubble pool and later
  // ones from the pool without bubble, both at randomDropPosition; a pile under 5 as a single
  // drop from spawnPosition, falling to randomDropPosition. Returns the pile's record, or null
  // when no pool gave an object.
  static ResourceDropController::DataPtr Spawn(int index, int amount, const Resources_Drop_Data* resourceDropData,
                                               Beast* beast, Object_Resources* objectResource,
                                               std::vector<glm::vec3>& dropPositions, Worker* worker,
                                               FloorDropHelper* floorDropHelper, glm::vec3 spawnPosition,
                                               glm::vec3 randomDropPosition, const BossPieceData::Data* bossPieceData,
                                               bool isBonus);

  // What a node's stage drop calls: splits amount, and lays each pile on a free ground spot
  // near one of the node's work positions (its own position when it has none), into the
  // current world's floor rows. Returns how many piles the split made (0 for no record or an
  // amount of 0 or less).
  static int DropPiles(Object_Resources* objectResource, glm::vec3 sourcePosition, int amount,
                       const Resources_Drop_Data* resourceDropData, Worker* worker,
                       std::vector<glm::vec3>& dropPositions, std::span<const glm::vec3> workPositions = {},
                       bool isBonus = false, const GroundTest& isOnGround = {});

  // A free ground spot near center: an offset of minDropRange to maxDropRange on each axis,
  // at least 1 from every earlier pile of the step and on the walkable ground; the range
  // widens after failures, and after 30 the last candidate is taken untested.
  static glm::vec3 RandomDropPosition(glm::vec3 center, const std::vector<glm::vec3>& dropPositions,
                                      const GroundTest& isOnGround = {});
  static bool IsDropCloseToOtherDrop(glm::vec3 position, const std::vector<glm::vec3>& dropPositions);

  // The world's floor rows of the current world, or null without a loaded save.
  static FloorDropHelper* CurrentFloorDropHelper();
};

}  // namespace thornveil
