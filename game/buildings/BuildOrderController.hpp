#pragma once
// The village's build order: which site the builders propose next, and the upgrade bubbles that
// listen for a change in what can be built.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class BuildOrderController : public engine::Component {
 public:
  static inline engine::InstanceSlot<BuildOrderController> Instance;
  // The bed and farm upgrade bubbles check again whether they may show.
  engine::Event<> onRefreshShowBubble;

  void RefreshUpgradeBubble();
  // Slot index of the build order exists, has a site and that site stands built.
  static bool IsOrderBuilt(int index);

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
