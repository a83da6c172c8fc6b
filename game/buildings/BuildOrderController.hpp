#pragma once
// The order in which the village's buildings are offered to the builders. So far only the
// refresh of the upgrade bubbles, asked for once a farmer is sent out: the bubbles themselves
// come with construction, so for now the refreshes are counted. Reached through Instance (last
// created wins; cleared when that one goes).
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class BuildOrderController : public engine::Component {
 public:
  static engine::InstanceSlot<BuildOrderController> Instance;

  void RefreshUpgradeBubble() { ++refreshUpgradeBubbleCount; }
  int refreshUpgradeBubbleCount = 0;

  // Lets the request panel ask for the refresh.
  void Awake() override;
  void OnDestroy() override;
  ~BuildOrderController() override { Instance.Release(this); }
};

}  // namespace thornveil
