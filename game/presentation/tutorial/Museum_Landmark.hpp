#pragma once
// The museum building as the guidance before the museum sees it: the fog over it to lift and the
// point above its take-down bubble. The museum derives from it and claims Current as it claims its
// own Instance.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Museum_Landmark : public engine::Component {
 public:
  static inline engine::InstanceSlot<Museum_Landmark> Current;

  virtual void RevealFogOfWar() = 0;
  // The origin without a take-down bubble.
  virtual glm::vec3 TakeDownBubblePosition() const = 0;
};

}  // namespace thornveil
