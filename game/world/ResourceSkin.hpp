#pragma once
// A fixed decoration sprite that follows the world's skin: at start it shows one look of a node
// kind's sprite pack for the current world.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

namespace engine {
class SpriteRenderer;
}

class ResourceSkin : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  worker_group::Classes _classes = worker_group::Classes::Woodcutter;
  bool _isMarble = false;
  int _level = 0;  // the pack
  int _index = 0;  // the look within the pack

  void Start() override;
};

}  // namespace thornveil
