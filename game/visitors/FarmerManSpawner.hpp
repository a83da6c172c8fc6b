#pragma once
// The seller of the farmer offer: asked to come to a free built farm, or to leave. Its arrival
// brings nobody onto the map in this game; the calls are counted for the village's checks.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class FarmerManSpawner : public engine::Component {
 public:
  static inline engine::InstanceSlot<FarmerManSpawner> Instance;

  // The farm the seller was last sent to; empty while it is not in the village.
  std::string currentFarmUID;
  int spawnCount = 0;
  int leaveCount = 0;
  glm::vec3 lastSpawnPosition{0.0f};

  void Spawn(const glm::vec3& position);
  void LeaveVillage();
  // The farmer offer's panel was declined: with no seller present it only forgets him.
  void BubbleReduction();
  int bubbleReductionCount = 0;

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  ~FarmerManSpawner() override { Instance.Release(this); }
};

}  // namespace thornveil
