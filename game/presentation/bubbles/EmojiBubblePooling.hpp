#pragma once
// The emoji bubbles over every unit; each goes back by itself when hidden.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class EmojiBubblePooling : public Pooling_Kind<EmojiBubblePooling, PoolRegistration::LastCreatedWins> {
 public:
  engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
