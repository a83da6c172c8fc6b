/*
 * Hex fills the digits from the right, four bits a step, so small values keep leading zeros.
 */
#include "engine/core/Fnv1a.hpp"

namespace thornveil::engine {

std::string Fnv1a::Hex() const {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out(16, '0');
  std::uint64_t v = hash_;
  for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = DIGITS[v & 0xf];
  return out;
}

}  // namespace thornveil::engine
