#pragma once
// Where bubbles that would cover each other are drawn instead: each is nudged on the ground
// (world x, z, which the map camera shows as screen right and up) until no two overlap and none
// covers a fixed box, by at most MAX_OFFSET each way. The nudges follow from the boxes alone, in
// the order given, so the same scene always gets the same nudges and a still scene keeps them.
#include <vector>

#include <glm/glm.hpp>

namespace thornveil {

struct Bubble_Separation {
  struct Box {
    glm::vec2 centre{0.0f};
    glm::vec2 half{0.0f};
  };

  static constexpr float MAX_OFFSET = 5.0f;
  // The room left between two nudged bubbles.
  static constexpr float GAP = 0.15f;
  static constexpr int PASSES = 32;

  // One nudge per bubble, in the bubbles' order.
  static std::vector<glm::vec2> Solve(const std::vector<Box>& bubbles, const std::vector<Box>& obstacles);
  static bool Overlap(const Box& a, const Box& b, float gap = 0.0f);
};

}  // namespace thornveil
