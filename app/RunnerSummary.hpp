#pragma once
// The one JSON line a run prints at exit: the runner's own members first (scene, frames, timing,
// what can be clicked, the last view), then every member the game contributes, in the order
// they were contributed (docs/run-summary.md lists them).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace thornveil::app {

// The summary line, without its line end.
std::string SummaryLine(const engine::Engine& engine, double gameSeconds, double wallMs, double slowestPlayFrameMs,
                        long long playFramesOverBudget);

// What a player sees at the end of a whole hour: the stores, the floor, the orders accepted so
// far and the beasts.
std::string HourJson();

// ["a","b"]: texts as a JSON array.
std::string StringListJson(const std::vector<std::string>& texts);
// [a,b]: members already JSON text, as a JSON array.
std::string JsonList(const std::vector<std::string>& members);
std::string CountListJson(const std::vector<std::size_t>& counts);

// Takes out the members whose contributors live only as long as the run.
void RemoveRunMembers();

}  // namespace thornveil::app
