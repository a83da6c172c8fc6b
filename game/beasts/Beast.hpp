#pragma once
// A beast on the map. So far only its death event and the sprite object that identifies it.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Beast : public engine::Component {
 public:
  // Raised at the end of a map beast's death.
  static inline engine::Event<Beast*> onDead;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace thornveil
