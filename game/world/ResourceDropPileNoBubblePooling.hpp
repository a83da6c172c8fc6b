#pragma once
// The pool of the further piles of a drop, without bubble.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ResourceDropPileNoBubblePooling
    : public Pooling_Kind<ResourceDropPileNoBubblePooling, PoolRegistration::LastCreatedWins> {
 public:
  engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
