#pragma once
// The hiring pieces of a world scene: the recruits and their controller, the hire calculator,
// the egg keeper, the trade panel, and the summary line's hiring block.
#include <string>

#include "engine/core/Object.hpp"

namespace thornveil {

class Hiring_Templates {
 public:
  static constexpr const char* RECRUIT_SPRITE = "unit_recruit";
  static constexpr const char* MERCHANT_SPRITE = "unit_merchant";
  static constexpr const char* BUBBLE_SPRITE = "bubble_recruit";
  static constexpr const char* RING_SPRITE = "bubble_recruit_ring";
  // The mark over the chosen side of the trade panel, in the "ui" atlas.
  static constexpr const char* SELECTED_SPRITE = "choice_selected";
  static constexpr const char* NEW_WORKER_TAG = "NewWorker";
  static constexpr float BUBBLE_HEIGHT = 2.25f;
  // Over the units walking past, as the groups' bubbles are.
  static constexpr int BUBBLE_SORTING_ORDER = 20;
  // The merchant's stay ring: a square of 190 canvas units, 1.9 world units across, round the
  // decorated bubble.
  static constexpr float STAY_RING_SIZE = 190.0f;
  static constexpr float STAY_RING_WORLD_UNITS_PER_CANVAS_UNIT = 0.01f;

  // The five recruits, hidden until they are called, and the controller that calls them.
  static void BuildRecruits();
  static void BuildPanel(engine::GameObject& hudCanvas);
  static std::string SummaryJson();
};

}  // namespace thornveil
