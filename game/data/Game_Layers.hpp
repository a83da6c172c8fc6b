#pragma once
// The game's named layers. The engine knows layers only by number; the game hands it this
// table at start-up so cameras, hiders and ray masks can find its layers by name.
#include <vector>

#include "engine/render/Layers.hpp"

namespace thornveil {

class Game_Layers {
 public:
  static constexpr int UI = 5;
  // The fog holes: drawn only by the fog tiles' cameras.
  static constexpr int FOG_HOLE = 16;
  // The fog tiles' triggers: they meet only the revealers on the fog-hole layer.
  static constexpr int FOG_TILE = 17;

  // Every game layer with its name, the engine's own two excluded.
  static const std::vector<engine::LayerName>& Table();
  // Gives the engine the game's names; done once before the first scene opens.
  static void Register();
};

}  // namespace thornveil
