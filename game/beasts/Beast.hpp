#pragma once
// A beast on the map. So far only its death event, the sprite object that identifies it and
// what the saved work list reads of it.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Beast_Data;

class Beast : public engine::Component {
 public:
  // Raised at the end of a map beast's death.
  static inline engine::Event<Beast*> onDead;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  const Beast_Data* beast_Data = nullptr;
  const std::string& UID() const { return _uid; }
  float MaxHp() const { return _maxHp; }

  std::string _uid;
  float _maxHp = 0.0f;
};

}  // namespace thornveil
