#pragma once
// A travelling line attack of the battle: it runs from its start toward its end and hurts what it
// touches. So far what the fighting units hand it when they fire one.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Base_Object;

class LineAttack : public engine::Component {
 public:
  engine::Handle<Base_Object> attacker;
  glm::vec3 startPosition{0.0f};
  glm::vec3 endPosition{0.0f};
  float power = 0.0f;
  bool isSpIncrease = false;
  std::optional<float> angle;
  int fireCount = 0;

  void Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isSpIncrease,
            std::optional<float> angle = std::nullopt);
};

}  // namespace thornveil
