#pragma once
// A start-up test's relaunch within one test: the run-wide values back to a fresh launch.
#include "engine/core/RunState.hpp"

namespace thornveil::testing {

// The terms panel's accept button, as a click path.
inline constexpr const char* TERMS_CONFIRM = "Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton";

inline void ResetStartupRun() { engine::RunState::ResetAll(); }

}  // namespace thornveil::testing
