#pragma once
// While it lives, SIGTERM and SIGINT ask the run to stop: it leaves its loop and quits through
// the normal path (save, wait for the write, summary). The handler resets itself, so a second
// signal ends the process at once.
#include <signal.h>

namespace thornveil::app {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  static bool Raised();

 private:
  struct sigaction previousTerm_ = {};
  struct sigaction previousInt_ = {};
};

}  // namespace thornveil::app
