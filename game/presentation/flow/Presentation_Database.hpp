#pragma once
// How bubbles, tints and the HUD reach the game database (emoji icons, tint colours) and the
// tuning values: through the holder; null while it has not loaded them, and the look-ups skip.
#include <glm/glm.hpp>

#include "engine/ui/Color.hpp"

namespace thornveil {

class Game_Database;
class GameSettingData;

class Presentation_Database {
 public:
  static const Game_Database* Get();
  static const GameSettingData* Settings();
  static glm::vec4 ToVec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
};

}  // namespace thornveil
