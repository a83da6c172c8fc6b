#include "game/visitors/FarmerManSpawner.hpp"

namespace thornveil {

void FarmerManSpawner::Spawn(const glm::vec3& position) {
  ++spawnCount;
  lastSpawnPosition = position;
}

void FarmerManSpawner::LeaveVillage() {
  ++leaveCount;
  currentFarmUID.clear();
}

void FarmerManSpawner::BubbleReduction() { ++bubbleReductionCount; }

}  // namespace thornveil
