#pragma once
// The healing wiseman's registry, one in every world scene. So far the list of groups whose
// workers finished healing, which saved heal timers append to; no house is ranked yet.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Wiseman_Healing_Controller : public engine::Component {
 public:
  static constexpr const char* WISEMAN_HEALER_UID = "wisemanHealerTimer";
  static inline engine::InstanceSlot<Wiseman_Healing_Controller> Instance;
  static engine::RunValue<std::vector<std::string>> restedWorkerGroup;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace thornveil
