#pragma once
// Runs the game: in a window, or headless on a fixed 60 Hz step for a span of game time.
#include "app/RunnerOptions.hpp"

namespace thornveil::app {

// The exit code: 0 played; 1 the assets, design data, data folder, save or a screenshot failed
// the run; 2 the script or the scenario cannot be used; 3 the quit save could not be written.
int Run(const RunnerOptions& options);

}  // namespace thornveil::app
