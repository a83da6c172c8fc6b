#pragma once
// The full-screen card the ad and consent stand-ins show over the game: a root canvas above
// everything (kept across scene loads), a backdrop and a parchment card, with captions on it.
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Ui.hpp"

namespace thornveil::engine {

struct OverlayCard {
  GameObject* root = nullptr;
  GameObject* card = nullptr;

  // Made inactive: the caller adds its parts, then shows the root.
  static OverlayCard Create(const char* name, Color backdrop, glm::vec2 cardAnchor, glm::vec2 cardSize);
  static Text* Caption(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 size, float fontSize,
                       Color color, const std::string& text);
};

}  // namespace thornveil::engine
