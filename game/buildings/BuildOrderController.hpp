#pragma once
// The order in which the village's buildings are offered to the builders, and the refresh of the
// upgrade bubbles that listen for a change in what can be built. Reached through Instance (last
// created wins; cleared when that one goes).
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class BuildOrderController : public engine::Component {
 public:
  static engine::InstanceSlot<BuildOrderController> Instance;
  // The bed and farm upgrade bubbles check again whether they may show.
  engine::Event<> onRefreshShowBubble;

  void RefreshUpgradeBubble();
  int refreshUpgradeBubbleCount = 0;
  // Slot index of the build order exists, has a site and that site stands built.
  static bool IsOrderBuilt(int index);

  // Lets the request panel ask for the refresh.
  void Awake() override;
  void OnDestroy() override;
  ~BuildOrderController() override { Instance.Release(this); }
};

}  // namespace thornveil
