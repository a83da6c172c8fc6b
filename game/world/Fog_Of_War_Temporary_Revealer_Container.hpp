#pragma once
// Holds the temporary fog revealer a cut-scene actor took from the pool, so the cut-scene's end
// can hand it back.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Of_War_Temporary_Revealer_Container : public engine::Component {
 public:
  engine::Handle<engine::GameObject> TemporaryFogRevealer;

  // Gives the held revealer back to the pool (switched off there); without a pool it is only
  // switched off. Holding none does nothing.
  void ReturnToPool();
};

}  // namespace thornveil
