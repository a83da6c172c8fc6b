#pragma once
// Test-only: saves the game every frame so a test can kill the process at random moments.
// Prints "save-loop loaded N" after loading and "save-loop saved N" once the write of counter N
// is on disk (N is the save's loginCount, raised before each request).
#include <cstdint>
#include <memory>

#include "game/foundation/Save.hpp"

namespace thornveil::app {

class SaveLoop {
 public:
  SaveLoop();
  ~SaveLoop();
  void Frame();

 private:
  std::unique_ptr<Save> save_;
  std::int64_t lastPrinted_ = -1;
};

}  // namespace thornveil::app
