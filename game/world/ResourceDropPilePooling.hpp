#pragma once
// The pool of the first pile of a drop, the one with the amount bubble.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ResourceDropPilePooling : public Pooling_Kind<ResourceDropPilePooling, PoolRegistration::LastCreatedWins> {
 public:
  engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
