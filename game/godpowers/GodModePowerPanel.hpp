#pragma once
// The god-power panel. So far only the flag that is set while a power is being cast.
namespace thornveil {

class GodModePowerPanel {
 public:
  static inline bool isUsing = false;
};

}  // namespace thornveil
