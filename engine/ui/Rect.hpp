#pragma once
// An axis-aligned rectangle in screen pixels: x right, y down, origin at the top left.
#include <glm/glm.hpp>

namespace thornveil::engine {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Half-open on the far edges, so two touching rectangles never both contain a point.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool Empty() const { return width <= 0.0f || height <= 0.0f; }
  // The part both rectangles cover; empty (zero size) when they do not overlap.
  Rect Intersection(const Rect& o) const {
    const glm::vec2 lo = glm::max(Min(), o.Min()), hi = glm::min(Max(), o.Max());
    if (hi.x <= lo.x || hi.y <= lo.y) return {lo.x, lo.y, 0.0f, 0.0f};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace thornveil::engine
