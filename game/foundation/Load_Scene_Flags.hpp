#pragma once
// The loading flow's run-wide flags that the account reset, below the loading controller, sets.
// Load_Scene_Controller::isInit and isDeletingAccount are references to these.
#include "engine/core/RunValue.hpp"

namespace thornveil {

struct Load_Scene_Flags {
  // The launch's first-run check (terms and consent) has run.
  static inline engine::RunValue<bool> isInit = false;
  // The account has just been deleted: the next loading screen starts its progress from nothing.
  static inline engine::RunValue<bool> isDeletingAccount = false;
};

}  // namespace thornveil
