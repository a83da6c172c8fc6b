#pragma once
// The pool of single drops; each pops and takes its stored turn.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ResourceDropPooling : public Pooling_Kind<ResourceDropPooling, PoolRegistration::LastCreatedWins> {
 public:
  engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
