#pragma once
// Where bubbles, tints and the HUD find the game database (emoji icons, tint colours) and the
// tuning values. The holder does not carry them yet, so start-up (or a test) hands them in;
// without them the look-ups are skipped.
#include "engine/ui/Color.hpp"
#include <glm/glm.hpp>

namespace thornveil {

class Game_Database;
class GameSettingData;

class Presentation_Database {
 public:
  static const Game_Database* Get() { return database_; }
  static void Set(const Game_Database* database) { database_ = database; }
  static const GameSettingData* Settings() { return settings_; }
  static void SetSettings(const GameSettingData* settings) { settings_ = settings; }
  static glm::vec4 ToVec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

 private:
  static inline const Game_Database* database_ = nullptr;
  static inline const GameSettingData* settings_ = nullptr;
};

}  // namespace thornveil
