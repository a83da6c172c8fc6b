#pragma once
// The one rounding rule of the economy: single precision, halves to the even neighbour
// (2.5 → 2, 3.5 → 4, -2.5 → -2), so costs and shares come out the same on every build.
// The few amounts that truncate use Truncate.
namespace thornveil {

class Rounding {
 public:
  static int HalfEven(float value);
  // Toward zero.
  static int Truncate(float value);
};

}  // namespace thornveil
