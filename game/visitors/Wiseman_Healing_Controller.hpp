#pragma once
// The healing wiseman's registry. For now only the list of groups whose workers finished
// healing, which saved heal timers append to.
#include <string>
#include <vector>

#include "engine/core/RunValue.hpp"

namespace thornveil {

class Wiseman_Healing_Controller {
 public:
  static constexpr const char* WISEMAN_HEALER_UID = "wisemanHealerTimer";
  static engine::RunValue<std::vector<std::string>> restedWorkerGroup;
};

}  // namespace thornveil
