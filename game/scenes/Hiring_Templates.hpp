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
  static constexpr const char* NEW_WORKER_TAG = "NewWorker";
  static constexpr float BUBBLE_HEIGHT = 2.25f;

  // The five recruits, hidden until they are called, and the controller that calls them.
  static void BuildRecruits();
  static void BuildPanel(engine::GameObject& hudCanvas);
  static std::string SummaryJson();
};

}  // namespace thornveil
