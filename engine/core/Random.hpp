#pragma once
// The one seeded random source: integers in [a, b), decimals in [a, b] closed.
// Its own generator (xoshiro128**) so seeded sequences are the same on every compiler.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace thornveil::engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1] closed
  static std::uint32_t NextUInt();
  // Uniform over the closed unit disc and ball.
  static glm::vec2 InsideUnitCircle();
  static glm::vec3 InsideUnitSphere();

  struct State {
    std::array<std::uint32_t, 4> s;
  };
  static State GetState();
  static void SetState(const State& state);
};

}  // namespace thornveil::engine
