#pragma once
// A worker unit: its class and class record, as effects, sounds and the roster read them.
#include "game/units/Base_Object.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Worker_Data;

class Worker : public Base_Object {
 public:
  worker_group::Classes classes = worker_group::Classes::Miner;
  worker_group::SubClasses subClasses = worker_group::SubClasses::None;
  // The class record from the database; empty for units built without one.
  const Worker_Data* workerData = nullptr;

  worker_group::Classes Classes() const { return classes; }
  worker_group::SubClasses SubClasses() const { return subClasses; }
};

}  // namespace thornveil
