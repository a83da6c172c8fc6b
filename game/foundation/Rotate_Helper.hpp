#pragma once
// Gives its object a fixed rotation when it starts; pools re-apply it to reused copies.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class Rotate_Helper : public engine::Component {
 public:
  glm::quat quaternion{1.0f, 0.0f, 0.0f, 0.0f};
  bool _isGlobalRotation = false;

  void Start() override { Setup(); }
  void Setup() {
    if (_isGlobalRotation) transform().SetRotation(quaternion);
    else transform().SetLocalRotation(quaternion);
  }
};

}  // namespace thornveil
