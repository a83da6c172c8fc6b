#pragma once
// The targets and state of one job, as the job holds it and the saved work list records it.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Fight_Target;
class Object_Resources;

struct Work_Data {
  bool isJobDone = true;
  worker_group::Classes classes = worker_group::Classes::Miner;
  std::vector<engine::Handle<Object_Resources>> resources;
  std::vector<engine::Handle<Fight_Target>> beasts;

  // The first node's uid while that node exists, else the first beast's; empty for none.
  std::string GetWorkUID() const;
};

}  // namespace thornveil
