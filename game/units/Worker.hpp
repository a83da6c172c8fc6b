#pragma once
// A worker unit. So far its class, as effects and the roster read it.
#include "game/units/Base_Object.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Worker : public Base_Object {
 public:
  worker_group::Classes classes = worker_group::Classes::Miner;
  worker_group::SubClasses subClasses = worker_group::SubClasses::None;

  worker_group::Classes Classes() const { return classes; }
  worker_group::SubClasses SubClasses() const { return subClasses; }
};

}  // namespace thornveil
