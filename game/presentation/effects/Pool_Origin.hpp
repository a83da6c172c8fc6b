#pragma once
// Which pool made a pooled bubble. Bubbles go back to that pool, even after another pool of the
// kind took over Instance, and are destroyed when their pool is gone (they may ride on a unit
// and so outlive it).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/foundation/Pooling.hpp"

namespace thornveil {

class Pool_Origin : public engine::Component {
 public:
  engine::Handle<Pooling> pool;

  static void Stamp(engine::GameObject* object, Pooling* from);
  // Hands the object back to its pool, or destroys it.
  static void ReturnOrDestroy(engine::GameObject& object);
};

}  // namespace thornveil
