#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil {

// The look shared by the panels the scenes build: one palette and the labels on them.
struct Template_Kit {
  static constexpr engine::Color PAPER{0.96f, 0.91f, 0.78f, 1.0f};
  static constexpr engine::Color INK{0.25f, 0.16f, 0.08f, 1.0f};
  static constexpr engine::Color MOSS{0.29f, 0.56f, 0.27f, 1.0f};
  static constexpr engine::Color BERRY{0.78f, 0.16f, 0.16f, 1.0f};

  // A text stretched over its parent.
  static engine::Text* Label(engine::GameObject& parent, const std::string& text, float size, engine::Color color);
  // A label that shows a text key and follows the player's language.
  static engine::Text* Keyed(engine::GameObject& parent, const char* key, float size, engine::Color color);
};

}  // namespace thornveil
