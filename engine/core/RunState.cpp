#include "engine/core/RunState.hpp"

#include <vector>

namespace thornveil::engine {

namespace {
// Built on first use, so values in any translation unit can register during static start-up.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RunState::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void RunState::ResetAll() {
  // A reset may register another value (a function-local run value built on first use).
  for (std::size_t i = 0; i < Resets().size(); ++i) {
    auto reset = Resets()[i];  // a copy: the list may grow while it runs
    reset();
  }
}

}  // namespace thornveil::engine
