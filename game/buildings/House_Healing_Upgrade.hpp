#pragma once
// The healing upgrades bought for a house (0 to 2).
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker_Group;

class House_Healing_Upgrade : public engine::Component {
 public:
  // A farm's count is its level; a house's is its bed upgrades (kept within 0 to 2).
  int GetUpgradeCount() const;
  // Until the saved building record feeds it, a house's count is held here.
  int upgradeCount = 0;
  // Hides and re-shows the upgrade bubble when it may be shown; the bubble comes with the
  // house's upgrades, so for now it only counts the refreshes.
  void RefreshBubbleAndListener() { ++refreshCount; }
  int refreshCount = 0;
  // The player turned the house's upgrade down: its bubble waits a while before it asks again.
  // The bubble comes with the house's upgrades, so for now the snoozes are counted.
  void BubbleReduction() { ++bubbleReductionCount; }
  int bubbleReductionCount = 0;
  // A paid bed upgrade cut off by a quit goes on, unpaid: the waiting workers are healed and a
  // builder group (the one given, else an idle one) is sent to the pile. False when nobody goes.
  bool ResumeUpgrade(Worker_Group* builders = nullptr);
};

}  // namespace thornveil
