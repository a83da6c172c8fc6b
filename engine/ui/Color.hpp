#pragma once
// An RGBA colour with channels from 0 to 1.
#include <string_view>

namespace thornveil::engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#RRGGBB" or "#RRGGBBAA"; false (and out untouched) for anything else.
  static bool ParseHex(std::string_view hex, Color& out);
  // Read and written as {"r","g","b","a"} by the JSON records.
  template <class V>
  void Fields(V& v) {
    v.Field("r", r).Field("g", g).Field("b", b).Field("a", a);
  }
};

}  // namespace thornveil::engine
