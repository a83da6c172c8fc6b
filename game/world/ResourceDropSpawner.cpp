/*
 * Turns an amount into piles on the ground. DropPiles splits the amount, picks a centre for each
 * pile, has RandomDropPosition search a spot around it and passes the spot to Spawn. Spawn takes
 * an object from the pool that fits the pile's size, dresses it, starts its fall, files a record
 * with the controller and calls the worker's callback. The list dropPositions ties the steps
 * together: Spawn adds the spot it used and the next search keeps clear of it, so the piles of one
 * step must share one list.
 */
#include "game/world/ResourceDropSpawner.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/BonusDropParticlePooling.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropPile.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/SplitPileCalculation.hpp"

namespace thornveil {

using namespace engine;
using DataPtr = ResourceDropController::DataPtr;

namespace {

// Without an active mesh no point counts as ground, so a search that relies on this test uses up
// its tries and takes its last candidate.
bool OnNavMesh(glm::vec3 point) {
  nav::NavMesh* mesh = nav::NavMesh::Active();
  glm::vec3 hit;
  return mesh && mesh->SamplePosition(point, ResourceDropSpawner::GROUND_SAMPLE_DISTANCE, nav::AllAreas, hit);
}

// One axis of a pile's offset: on the near or the far side of the centre with equal odds.
float DrawOffset(float minRange, float maxRange) {
  // With a range of 0.15 to 0.5 the result lies in -0.5 to -0.15 or in 0.15 to 0.5, never in the
  // gap between, which keeps a pile off the centre line of the axis.
  float d = Random::Range(-maxRange, -minRange);
  if (SettingConst::RandomBoolean()) d = Random::Range(minRange, maxRange);
  return d;
}

// The built-in range stands when the data holder or its game settings are not there.
void DropRanges(float& minRange, float& maxRange) {
  minRange = 0.15f;
  maxRange = 0.5f;
  if (Scriptable_Object_Holder* holder = DataHolder::Data())
    if (const auto& settings = holder->GameSetting) {
      minRange = settings->gameSettingData.minDropRange;
      maxRange = settings->gameSettingData.maxDropRange;
    }
}

// The size is tested before the index: 12 splits into 5, 5, 1, 1, so pile 0 comes from the bubble
// pool, pile 1 from the one without a bubble, and the two units from the single pool. Spawn
// repeats the same size test to choose the start position, so the two must change together.
Pooling* PoolFor(int index, int amount) {
  if (amount < ResourceDropPile::MEDIUM_PILE_AMOUNT) return ResourceDropPooling::Instance.Get();
  if (index == 0) return ResourceDropPilePooling::Instance.Get();
  return ResourceDropPileNoBubblePooling::Instance.Get();
}

}  // namespace

FloorDropHelper* ResourceDropSpawner::CurrentFloorDropHelper() {
  thornveil::Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? &world->floorDropHelper : nullptr;
}

// The comparison is strict, so two drops exactly the minimum distance apart do not crowd each
// other.
bool ResourceDropSpawner::IsDropCloseToOtherDrop(glm::vec3 position, const std::vector<glm::vec3>& dropPositions) {
  return std::any_of(dropPositions.begin(), dropPositions.end(),
                     [&](glm::vec3 p) { return glm::distance(p, position) < MIN_DISTANCE_BETWEEN_DROPS; });
}

glm::vec3 ResourceDropSpawner::RandomDropPosition(glm::vec3 center, const std::vector<glm::vec3>& dropPositions,
                                                  const GroundTest& isOnGround) {
  float minRange = 0.0f, maxRange = 0.0f;
  DropRanges(minRange, maxRange);
  glm::vec3 candidate{center.x + DrawOffset(minRange, maxRange), center.y, center.z + DrawOffset(minRange, maxRange)};
  // The widening falls on failures 0, 10 and 20, so the first miss already widens. A maxRange of
  // 0.5 grows to 0.75, 1.125 and at last 1.6875, while minRange stays as it was.
  for (int failed = 0; failed < GROUND_SEARCH_TRIES; ++failed) {
    if (!IsDropCloseToOtherDrop(candidate, dropPositions) &&
        (isOnGround ? isOnGround(candidate) : OnNavMesh(candidate)))
      return candidate;
    // Crowded or off the ground: look a little farther out now and then.
    if (failed % GROUND_SEARCH_WIDEN_EVERY == 0) maxRange *= GROUND_SEARCH_WIDEN;
    const float dx = DrawOffset(minRange, maxRange);
    const float dz = DrawOffset(minRange, maxRange);
    candidate = {center.x + dx, center.y, center.z + dz};
  }
  return candidate;  // drawn after the last failure, and taken as it is
}

DataPtr ResourceDropSpawner::Spawn(int index, int amount, const Resources_Drop_Data* resourceDropData, Beast* beast,
                                   Object_Resources* objectResource, std::vector<glm::vec3>& dropPositions,
                                   Worker* worker, FloorDropHelper* floorDropHelper, glm::vec3 spawnPosition,
                                   glm::vec3 randomDropPosition, const BossPieceData::Data* bossPieceData,
                                   bool isBonus) {
  Pooling* pool = PoolFor(index, amount);
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  // Checked before the pool is asked, so no object is taken out that could not be recorded.
  if (!pool || !controller) return nullptr;
  const bool isSingle = amount < ResourceDropPile::MEDIUM_PILE_AMOUNT;
  GameObject* object = pool->SpawnAndReturnObject(isSingle ? spawnPosition : randomDropPosition, 1.0f);
  if (!object) return nullptr;
  auto* drop = object->GetComponent<Resources_Drop>();
  // From here the object's own type, not the amount, decides whether it is treated as a pile; for
  // a single drop this is null.
  auto* pile = dynamic_cast<ResourceDropPile*>(drop);
  if (!drop) {
    // An object without a drop component goes back to its pool rather than staying active on the
    // map with no record.
    pool->Return(object);
    return nullptr;
  }
  drop->Setup(resourceDropData);
  if (pile) {
    pile->RefreshBubble(amount);
    pile->SetPileSprite(amount);
  }
  drop->IsUsingPile(pile != nullptr);

  DataPtr data = controller->NewData();
  data->resourceDrop = drop;
  data->quantity = amount;
  data->pickupAmount = 0;
  data->objectResource = objectResource;
  data->beast = beast;
  data->droppedPosition = randomDropPosition;
  // The exact comparison keeps a spot from being listed twice when the caller hands in one that is
  // already there.
  if (std::find(dropPositions.begin(), dropPositions.end(), randomDropPosition) == dropPositions.end())
    dropPositions.push_back(randomDropPosition);

  // The position must be set before the state: switching to Dropping starts the fall at once,
  // towards the position stored at that moment.
  drop->DropPosition(randomDropPosition);
  drop->Beast(beast);
  drop->DropState(Resources_Drop::State::Dropping);
  // Only a single drop can carry a boss piece. Passing null for a pile also clears what a reused
  // object held from an earlier drop.
  drop->BossPieceData(pile ? nullptr : bossPieceData);
  controller->AddDropData(data, floorDropHelper);

  if (worker) {
    // The beast goes first: when both a beast and a node are given, only the beast callback runs.
    // An index of 0 marks the first pile, so the worker can react once per drop.
    if (beast) {
      if (onBeastDropped) onBeastDropped(worker, beast, index == 0);
    } else if (objectResource) {
      if (onResourceDropped) onResourceDropped(worker, objectResource, index == 0);
    }
  }
  if (!pile && isBonus)
    if (BonusDropParticlePooling* particles = BonusDropParticlePooling::Instance.Get())
      if (GameObject* particle = particles->SpawnAndReturnObject(spawnPosition, 1.0f)) {
        // As a child of the drop the particle moves along with the fall, and the drop keeps a
        // handle to it.
        particle->SetParent(object, true);
        drop->BonusDropParticle(particle);
      }
  return data;
}

int ResourceDropSpawner::DropPiles(Object_Resources* objectResource, glm::vec3 sourcePosition, int amount,
                                   const Resources_Drop_Data* resourceDropData, Worker* worker,
                                   std::vector<glm::vec3>& dropPositions, std::span<const glm::vec3> workPositions,
                                   bool isBonus, const GroundTest& isOnGround) {
  // Nothing is split or drawn at random for a missing record or an empty amount.
  if (!resourceDropData || amount <= 0) return 0;
  SplitPileCalculation::Piles piles{};
  const int count = SplitPileCalculation::Calculate(amount, piles);
  FloorDropHelper* floor = CurrentFloorDropHelper();
  for (int i = 0; i < count; ++i) {
    glm::vec3 center = sourcePosition;
    // The centre is drawn anew for each pile, so one drop can spread over several work positions.
    if (!workPositions.empty())
      center = workPositions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(workPositions.size())))];
    // The search must run before Spawn, which then adds this spot to dropPositions for the next
    // pile to avoid.
    const glm::vec3 ground = RandomDropPosition(center, dropPositions, isOnGround);
    Spawn(i, piles[i], resourceDropData, nullptr, objectResource, dropPositions, worker, floor, sourcePosition, ground,
          nullptr, isBonus);
  }
  return count;
}

}  // namespace thornveil
