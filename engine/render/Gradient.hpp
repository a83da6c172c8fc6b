#pragma once
// A colour that changes over a 0..1 range, from keys set at design time (particle colour over
// lifetime). Between two keys it blends straight; outside them it holds the end key. No keys
// reads as white.
#include <vector>

#include <glm/glm.hpp>

namespace thornveil::engine {

struct GradientKey {
  float time = 0.0f;
  glm::vec4 color{1.0f};
};

class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<GradientKey> keys);
  static Gradient Solid(glm::vec4 color) { return Gradient({{0.0f, color}}); }
  static Gradient Between(glm::vec4 from, glm::vec4 to) { return Gradient({{0.0f, from}, {1.0f, to}}); }

  glm::vec4 Evaluate(float time) const;
  const std::vector<GradientKey>& Keys() const { return keys_; }
  bool operator==(const Gradient& o) const;

 private:
  std::vector<GradientKey> keys_;
};

}  // namespace thornveil::engine
