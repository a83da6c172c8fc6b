#include "game/data/Rounding.hpp"

#include <cmath>
#include <limits>

namespace thornveil {

namespace {
int Clamp(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

int Rounding::HalfEven(float value) {
  // Not std::nearbyint: the rule must not depend on the floating-point rounding mode in force.
  float whole = std::floor(value);
  float fraction = value - whole;
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
  return Clamp(whole);
}

int Rounding::Truncate(float value) { return Clamp(std::trunc(value)); }

}  // namespace thornveil
