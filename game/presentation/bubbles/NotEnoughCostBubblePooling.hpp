#pragma once
// The not-enough markers of requests and the portal.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class NotEnoughCostBubblePooling : public Pooling_Kind<NotEnoughCostBubblePooling, PoolRegistration::LastCreatedWins> {
 public:
  engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
