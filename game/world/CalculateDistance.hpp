#pragma once
// Random reachable ground points on the map, measured from the map centre, for spawning and
// walking visitors, beasts, bosses and idle spots; and the test whether a point lies beyond the
// playable map. "Reachable" means the mesh finds a complete path from the default error
// position over the walkable area.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

namespace engine::nav {
class NavMeshAgent;
}

class CalculateDistance : public engine::Component {
 public:
  static constexpr float MIN_SPAWN_DIST = 12.0f;
  static constexpr float MIN_BOSS_SPAWN_DIST = 24.0f;
  static constexpr float MIN_FOR_MAX_BOSS_SPAWN_DIST = 36.0f;
  static constexpr float MAXIMUM_GAME_DISTANCE = 112.0f;
  static constexpr float MAX_DISTANCE_DIVIDER = 2.0f;
  static constexpr float LONGER_DISTANCE_MULTIPLIER = 2.5f;
  static constexpr float MINIMUM_RADIUS_RANDOMIZE = 1.0f;
  static constexpr float MAXIMUM_RADIUS_RANDOMIZE = 3.0f;
  // Further draws of a point around a spot when its path has no corner.
  static constexpr int SPOT_RETRY = 3;
  // The most path queries one boss placement makes: a wide search (retry 3000) would otherwise
  // make millions and stall the frame.
  static constexpr int MAX_BOSS_PATH_QUERIES = 3001;
  // An offset this short has no direction of its own.
  static constexpr float MIN_OFFSET_LENGTH = 0.00001f;

  // Last created wins.
  static inline engine::InstanceSlot<CalculateDistance> Instance;

  // The agent on this object, used only for path queries.
  engine::Handle<engine::nav::NavMeshAgent> _agent;

  // Adds the component with the agent its path queries use (what a world scene needs).
  static CalculateDistance* AddTo(engine::GameObject& object);

  void Awake() override;
  void OnDestroy() override;

  // A reachable point between the inner radius (clamped to 12 .. 112) and the outer one (at
  // least inner + a random 1 to 3, else capped at 112); 1 + retry draws, none when none reached.
  static std::optional<glm::vec3> GetRandomPosition(float minimumRadius, float maximumRadius, int retry);
  // Where visitors, new workers, invaders, pets and temporary idle spots appear or wander.
  static std::optional<glm::vec3> GetBasicRandomPosition();
  // Where leaving visitors and rejected wanderers walk off to.
  static std::optional<glm::vec3> GetFarRandomPosition();
  // A ring point from 24 out whose circle of colliderCheckSize holds no building a boss may not
  // land on; after retry redraws the last draw is answered untested.
  std::optional<glm::vec3> GetRandomPositionForBoss(float radiusMax, float colliderCheckSize, int retry);
  // A point near spot, pushed away from the map centre, that the agent finds a path towards;
  // spot itself when four draws find none.
  glm::vec3 GetRandomPositionFromSpot(const glm::vec3& spot, float radius);
  static glm::vec3 GetRandomPositionFromSpotWithoutNavMesh(const glm::vec3& spot, float radius);
  static bool IsOutOfRange(const glm::vec3& position);

 private:
  static float FarestDistance();
  // The ring search with a path-query budget; budget null means none.
  static std::optional<glm::vec3> RingPosition(float minimumRadius, float maximumRadius, int retry, int* budget);
  bool HasPathCorner(const glm::vec3& target);
};

}  // namespace thornveil
