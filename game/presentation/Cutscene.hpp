#pragma once
// Cut-scenes. For now only the flag that holds back timers, taps and visitors while one plays.
namespace thornveil {

class Cutscene {
 public:
  static inline bool isUsing = false;
  // The loading overlay may blend out once the screen fade-in runs.
  static inline bool isScreenFadeInNow = false;
};

}  // namespace thornveil
