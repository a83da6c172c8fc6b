#pragma once
// A dungeon on the map. So far its uid, its resource node and the point of its cooldown bubble.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Dungeon : public engine::Component {
 public:
  std::string uid;
  engine::Handle<Object_Resources> object_Resources;
  engine::Handle<engine::GameObject> cooldownBubble;

  // The dungeon's own position without a cooldown bubble.
  glm::vec3 CooldownBubblePosition() const;
};

}  // namespace thornveil
