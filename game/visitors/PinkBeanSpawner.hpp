#pragma once
// Lays a world's pink beans on its map, one spawner per world scene. Once the bean feature is
// unlocked it tops the world up to the tuned cap whenever the world's spawn timer stands at 0 (a
// new world, every daily reset) and when the feature unlocks; the beans are saved with where
// they lie and come back there after a load.
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Object_Resources_Data;
class PinkBean;

class PinkBeanSpawner : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "template_pink_bean";
  static constexpr const char* TAG = "PinkBean";
  // The database row of the beans' node.
  static constexpr const char* NODE_ROW = "RES_PINK_BEAN";
  static constexpr int MAX_SPAWN_ATTEMPTS = 30;

  // Last created wins.
  static inline engine::InstanceSlot<PinkBeanSpawner> Instance;

  engine::AssetReference _pinkBeanPrefabAA{TEMPLATE, ""};
  // The node row every bean is given; set by the scene assembly from the database.
  const Object_Resources_Data* _pinkBeanData = nullptr;
  // Where a new bean may lie; a draw that finds none answers nothing. The map's reachable ring
  // unless a test sets its own.
  std::function<std::optional<glm::vec3>()> spotSource;

  bool IsUpdatable() const { return _isUpdatable; }

  void TrySpawn();
  void Spawn(glm::vec3 spawnPosition, bool isAdd);
  void RespawnFromSave();

  // The bean's ready-made object: the node of beans with its look and fog object, the bubble and
  // the collider tagged for the tap router.
  static void RegisterTemplate();
  // The spawner of a world scene.
  static PinkBeanSpawner* Build(const Object_Resources_Data* beanNode);

  // The beans standing on the map now.
  int ShownCount() const;
  // The run summary's block: per world its timer and records, and the beans shown in this one.
  static std::string SummaryJson();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnZoneSpawnDone();
  void Create(const engine::Template* loaded, glm::vec3 spawnPosition, bool isAdd);
  // A saved spot no bean can lie on: not a number, or off the map.
  static bool IsOffMap(const glm::vec3& position);

  bool _isUpdatable = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
