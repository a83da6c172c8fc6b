#pragma once
// A house's healing queue. So far its beds and the workers in them, from which the request panel
// learns how many of a group one house can take.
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

  // Beds minus the workers in the house, never below 0.
  int GetAvailableBed() const;
  // A builder finished the house's bed pile: one more bed upgrade, the house unmarked and its
  // upgrade bubble asked again.
  void OnBuildingFinishUpgrade(Worker* worker);
  // The house stands built: it takes the sick from now on.
  void Initialize() { isInitialized = true; }
  // At start-up: a house that already stands is initialised.
  void OnInitialize();
  bool isInitialized = false;
};

}  // namespace thornveil
