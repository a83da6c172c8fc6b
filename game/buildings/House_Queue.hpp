#pragma once
// A house's healing queue. So far its beds, the workers in them and those waiting their turn,
// from which the request panel learns how many of a group one house can take, and the heal at
// once that an upgrade of the house asks for.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker;

class House_Queue : public engine::Component {
 public:
  int bedAmount = 0;
  // Workers lying in the house's beds.
  std::vector<engine::Handle<Worker>> workersInHouse;
  // Every worker the house serves: those inside and those waiting, in arrival order.
  std::vector<engine::Handle<Worker>> usingWorkers;

  // Beds minus the workers in the house, never below 0.
  int GetAvailableBed() const;
  // The workers waiting outside: users minus those inside, never below 0.
  int GetCurrentQueuingAmount() const;
  // Ends healing at once: for an upgrade, or with isHealQueueToo, every user; otherwise those
  // inside. Each healed worker is well again, shows its thumbs-up and stands at the house; the
  // lists forget them and each of their groups checks its job.
  void ForceHeal(bool isHealQueueToo, bool isFromUpgrade, bool isFromWiseman);
  // Lends the king's upgrade order the heal of the workers waiting at a house node.
  static void RegisterUpgradeHook();
};

}  // namespace thornveil
