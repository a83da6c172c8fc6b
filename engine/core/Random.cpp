/*
 * Draws numbers from one process-wide state: NextUInt steps it, and the other draws are built on
 * that. Each draw shifts those after it, so a seeded run repeats only if the same calls come in
 * the same order.
 */
#include "engine/core/Random.hpp"

namespace thornveil::engine {

namespace {
Random::State g_state{{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u}};

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x through the reference, so successive calls spread one seed over four words.
std::uint32_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
  std::uint64_t x = seed;
  for (auto& v : g_state.s) v = SplitMix(x);
  // An all-zero state would stay zero through every xor and rotation.
  if ((g_state.s[0] | g_state.s[1] | g_state.s[2] | g_state.s[3]) == 0) g_state.s[0] = 1;
}

std::uint32_t Random::NextUInt() {
  auto& s = g_state.s;
  std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the difference can overflow int.
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's nearly-divisionless bounded draw, with rejection so every value is equally likely.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // The threshold is 2^32 mod span: for span 6 it is 4, so a low half of 0 to 3 is drawn again.
    std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

// Twenty-four bits fit a float exactly, and dividing by 2^24 - 1 lets the top draw give exactly 1.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
  float v = minInclusive + (maxInclusive - minInclusive) * Value();
  // Guard the closed end against rounding past it.
  if (minInclusive <= maxInclusive) {
    if (v > maxInclusive) v = maxInclusive;
  } else if (v < maxInclusive) {
    v = maxInclusive;
  }
  return v;
}

// Drawn square by square (cube by cube) until inside: uniform, and the same draws on every compiler.
glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    // Separate statements fix which draw becomes x; the evaluation order of function arguments is
    // left to the compiler.
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    glm::vec2 p{x, y};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    float z = Range(-1.0f, 1.0f);
    glm::vec3 p{x, y, z};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Random::State Random::GetState() { return g_state; }
void Random::SetState(const State& state) { g_state = state; }

}  // namespace thornveil::engine
