#pragma once
// What a run checks before it writes anything: its script, its asset folder and its design data.
// Each check says what is wrong on standard error and returns the exit code, or 0 to go on.
#include <optional>

#include "app/RunnerOptions.hpp"
#include "app/Script.hpp"

namespace thornveil::app {

// Reads and parses the script the options name, if any: 2 when it cannot be read or parsed.
int LoadScript(const RunnerOptions& options, std::optional<Script>& script);

// Points the game at its asset folder and design data and checks both: 1 when either is unusable.
int CheckGameData(const RunnerOptions& options);

}  // namespace thornveil::app
