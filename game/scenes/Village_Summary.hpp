#pragma once
// What the run summary tells of the village as a whole: the current world's storage by currency,
// what the last offline replay credited, the save's request counter, the orders each worker
// group received during the run and how many scene objects exist.
#include <string>

namespace thornveil::engine {
class Engine;
}

namespace thornveil {

class Worker_Group;

class Village_Summary {
 public:
  // Starts counting the orders handed to groups and adds the members to the run summary.
  static void RegisterSummary(engine::Engine& engine);
  // {"Wood":n,"Stone":n,…} of the current world's storage; {} without a save.
  static std::string StorageJson();
  // {"Wood":n,…}: what lies delivered at the throne, waiting for the king's tap.
  static std::string FloorJson();
  // {"Builder":{"Stone":n},…}: what the requests' prices took from storage, by class.
  static std::string SpentJson();
  // {"Wood":n,"Stone":n,"Food":n,"Marble":n,"Bean":n}: the last offline replay's credit.
  static std::string OfflineJson();
  // [{"name","class","orders","heals"}…] for every group of the king's registry; heals are the
  // healing orders among the orders.
  static std::string OrdersJson();
  // The orders the group received since the run (or the last reset) began.
  static int OrdersOf(const Worker_Group* group);
  static void CountOrder(Worker_Group* group);
};

}  // namespace thornveil
