#pragma once
// The beast spawner of a world scene: at the world's start it fills five rings around the map
// centre with the beasts the player's discovery allows, and later adds beasts when a hunting
// request needs more of a level than the map holds.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class Beast;
class Beast_Data;

class Beast_Spawn : public engine::Component {
 public:
  static constexpr int RING_COUNT = 5;
  static constexpr int RANDOM_POSITION_RETRY = 3;
  // The template of a boss's falling copy is its body's key with this suffix.
  static constexpr const char* DEATH_COPY_SUFFIX = "_dead";
  // How long the falling copy stays before it fades.
  static constexpr float DEATH_COPY_SECONDS = 1.5f;

  static inline engine::InstanceSlot<Beast_Spawn> Instance;

  // Parent of every spawned beast; the spawner's own object when empty.
  engine::Handle<engine::GameObject> toParent;
  float kingArea = 0.0f;
  // Per ring (1 .. 5): how many of each listed kind the world's start places, and the ring's
  // inner and outer radius from the map centre.
  std::array<int, RING_COUNT> initialSpawnMaxAmount = {3, 2, 2, 1, 1};
  std::array<float, RING_COUNT> minRange = {14.0f, 24.0f, 36.0f, 52.0f, 72.0f};
  std::array<float, RING_COUNT> maxRange = {24.0f, 36.0f, 52.0f, 72.0f, 100.0f};
  // The records whose bodies must be loaded before any spawn.
  std::vector<const Beast_Data*> _spawnBeastDatas;

  // Beasts made, over the run.
  static inline engine::RunValue<int> spawnedCount = 0;

  void Awake() override;
  void OnDestroy() override;

  void OnGameStart() { Generate(0, 0); }
  void OnNeedMoreBeast(int lv, int needAmount) { Generate(lv, needAmount); }
  // lv 0 is the world's start, needAmount 0 the rings' initial amounts. Dropped while a spawn
  // still waits for bodies.
  void Generate(int lv, int needAmount);
  // The uid lists of ring 1 .. 5 that Generate would spawn at this discovery share.
  static std::array<std::vector<std::string>, RING_COUNT> Lists(int lv, float discovery);
  // A random reachable ground point in ring level; levels outside 2 .. 5 use ring 1, no point
  // found gives the map centre.
  glm::vec3 GetRandomSpawnPointTransform(int level) const;
  // False when the world file gave no rings: nothing spawns.
  bool hasRings = true;
  bool IsSpawning() const { return _spawn && IsRunning(_spawn); }

  // The beast bodies: a beast with its fight loop, walking, facing, animation, recycling and
  // health-bar holder under the beast template keys.
  static void RegisterBeastTemplates();
  // The spawner of a world scene, its rings, parent and bodies from the world file. A file
  // without five rings spawns no beasts (logged): there is no sound place to guess for them.
  static Beast_Spawn* Build(const World_File::BeastSpawn& section);

 private:
  engine::Routine Spawn(int needAmount, std::array<std::vector<std::string>, RING_COUNT> lists);
  // A beast of that record under parent lying dead and ready to come back; null when none.
  static Beast* ReusableBody(const engine::GameObject& parent, const Beast_Data* data);
  // The bodies of the kind under the parent that are not dead.
  static int AliveBodies(const engine::GameObject& parent, const Beast_Data* data);
  engine::RoutineHandle _spawn;
  std::vector<std::string> _failedBodies;
  engine::Subscription _onInit, _onNeedMoreBeast;
};

}  // namespace thornveil
