#pragma once
// Rescales its object for wide or tall screens each time it is enabled.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class WideScreenSize : public engine::Component {
 public:
  glm::vec3 _wideScreenScale{1.0f};
  glm::vec3 _tallScreenScale{1.0f};

  // Wide when the game camera's aspect is above 9:16; not wide without a camera.
  static bool IsWideScreen();
  void OnEnable() override;
};

}  // namespace thornveil
