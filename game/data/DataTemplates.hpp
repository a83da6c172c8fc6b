#pragma once
// Placeholder builders for the scene-object templates that the design data names (resource
// nodes, piles, bubbles, beasts, projectiles, effects, debug markers) until their subsystems
// register real ones. Each builds a root with a sprite labelled by its key.
#include <string>
#include <vector>

namespace thornveil {

class DataTemplates {
 public:
  // The template keys the default data names.
  static const std::vector<std::string>& Keys();
  // Registers a placeholder for every key that has no builder yet; a real builder registered
  // before or after wins.
  static void RegisterPlaceholders();
};

}  // namespace thornveil
