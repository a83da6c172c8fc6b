#include "game/presentation/bubbles/Bubble_Separation.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil {

namespace {

// How far b must move along each axis to clear a; zero or less on an axis they clear.
glm::vec2 Penetration(const Bubble_Separation::Box& a, const Bubble_Separation::Box& b, float gap) {
  return a.half + b.half + glm::vec2(gap) - glm::abs(b.centre - a.centre);
}

// The way from a to b along the axis, up or right when they share it.
float Away(float a, float b) { return b >= a ? 1.0f : -1.0f; }

glm::vec2 Clamped(glm::vec2 offset) {
  return glm::clamp(offset, glm::vec2(-Bubble_Separation::MAX_OFFSET), glm::vec2(Bubble_Separation::MAX_OFFSET));
}

}  // namespace

bool Bubble_Separation::Overlap(const Box& a, const Box& b, float gap) {
  const glm::vec2 p = Penetration(a, b, gap);
  return p.x > 0.0f && p.y > 0.0f;
}

std::vector<glm::vec2> Bubble_Separation::Solve(const std::vector<Box>& bubbles, const std::vector<Box>& obstacles) {
  std::vector<glm::vec2> offsets(bubbles.size(), glm::vec2(0.0f));
  auto moved = [&](std::size_t i) { return Box{bubbles[i].centre + offsets[i], bubbles[i].half}; };
  for (int pass = 0; pass < PASSES; ++pass) {
    bool changed = false;
    for (std::size_t i = 0; i < bubbles.size(); ++i)
      for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
        const Box a = moved(i), b = moved(j);
        const glm::vec2 p = Penetration(a, b, GAP);
        if (p.x <= 0.0f || p.y <= 0.0f) continue;
        // Apart along the shallower axis, half each: the smallest move that clears them.
        const bool sideways = p.x < p.y;
        const float push = 0.5f * (sideways ? p.x : p.y);
        const glm::vec2 dir =
            sideways ? glm::vec2(Away(a.centre.x, b.centre.x), 0.0f) : glm::vec2(0.0f, Away(a.centre.y, b.centre.y));
        offsets[i] = Clamped(offsets[i] - dir * push);
        offsets[j] = Clamped(offsets[j] + dir * push);
        changed = true;
      }
    // The fixed boxes last, so what a pass leaves keeps clear of them.
    for (std::size_t i = 0; i < bubbles.size(); ++i)
      for (const Box& fixed : obstacles) {
        const Box b = moved(i);
        const glm::vec2 p = Penetration(fixed, b, GAP);
        if (p.x <= 0.0f || p.y <= 0.0f) continue;
        const bool sideways = p.x < p.y;
        const glm::vec2 dir = sideways ? glm::vec2(Away(fixed.centre.x, b.centre.x) * p.x, 0.0f)
                                       : glm::vec2(0.0f, Away(fixed.centre.y, b.centre.y) * p.y);
        offsets[i] = Clamped(offsets[i] + dir);
        changed = true;
      }
    if (!changed) break;
  }
  return offsets;
}

}  // namespace thornveil
