#pragma once
// A colour from hexadecimal digits, with or without a leading "#": RGB, RGBA, RRGGBB or RRGGBBAA.
// Anything else gives opaque white.
#include <string_view>

#include "engine/ui/Color.hpp"

namespace thornveil {

class Color_By_Code {
 public:
  static engine::Color GetColor(std::string_view htmlColor);
};

}  // namespace thornveil
