#pragma once
// One pink bean on the map: a resource node of beans under the fog, with its bubble shown once
// the fog has uncovered it. Its record in the world's bean list is found again by its uid.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/visitors/PinkBeanSpawnInventory.hpp"
#include "game/world/Pink_Bean_Site.hpp"

namespace thornveil {

class Object_Resources;

class PinkBean : public Pink_Bean_Site {
 public:
  static constexpr const char* UID_PREFIX = "pink_bean_";

  engine::Handle<Object_Resources> objectResource;
  engine::Handle<engine::GameObject> _bubbleObject;

  // "pink_bean_" and the position truncated toward zero, axis by axis.
  static std::string UIDOf(const glm::vec3& position);

  // Shows the node with its saved damage and, when the fog has uncovered it already, the
  // bubble. A record nobody has worked on yet is given the node's whole drop.
  void Initialize(PinkBeanSpawnInventory::Data* data);

  // Computed from the bean's position at first use and kept.
  const std::string& UID() override;
  Object_Resources* ObjectResource() const override { return objectResource.Get(); }
  bool IsBubbleShown() const override;
  engine::GameObject* BubbleObject() const { return _bubbleObject.Get(); }
  // The bean's record in the current world, or an empty one when it has none.
  PinkBeanSpawnInventory::Data& SaveData();

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowBubble();
  void Listen();

  std::string _uid;
  PinkBeanSpawnInventory::Data _emptyData;
  engine::Subscription onShow_;
  bool isListening_ = false;
};

}  // namespace thornveil
