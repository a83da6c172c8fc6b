#pragma once
// The museum building. So far only the flag set from the tap on it until its interior is left.
namespace thornveil {

class Museum {
 public:
  static inline bool isUsing = false;
  // Set by the feature that enters the interior, before the loading scene loads.
  static inline bool isWentToMuseumInside = false;
};

}  // namespace thornveil
