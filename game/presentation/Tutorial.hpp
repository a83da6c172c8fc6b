#pragma once
// The tutorial. For now only whether the player has finished it.
namespace thornveil {

class Tutorial {
 public:
  static inline bool isDone = false;
};

}  // namespace thornveil
