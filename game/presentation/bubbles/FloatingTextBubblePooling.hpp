#pragma once
// The floating text bubbles of unit senses; each goes back by itself when hidden.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class FloatingTextBubblePooling : public Pooling_Kind<FloatingTextBubblePooling, PoolRegistration::LastCreatedWins> {
 public:
  engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
