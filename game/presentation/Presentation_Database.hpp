#pragma once
// Where bubbles and tints find the game database (emoji icons, tint colours). The holder does not
// carry the database yet, so start-up (or a test) hands it in; without one the look-ups are skipped.
#include "engine/ui/Color.hpp"
#include <glm/glm.hpp>

namespace thornveil {

class Game_Database;

class Presentation_Database {
 public:
  static const Game_Database* Get() { return database_; }
  static void Set(const Game_Database* database) { database_ = database; }
  static glm::vec4 ToVec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

 private:
  static inline const Game_Database* database_ = nullptr;
};

}  // namespace thornveil
