#pragma once
// The job a worker group runs. So far the job record, as the saved work list keys it.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Beast;
class Object_Resources;

class Work : public engine::Component {
 public:
  struct WorkData {
    bool isJobDone = true;
    worker_group::Classes classes = worker_group::Classes::Miner;
    std::vector<engine::Handle<Object_Resources>> resources;
    std::vector<engine::Handle<Beast>> beasts;

    // The first node's uid while that node exists, else the first beast's; empty for none.
    std::string GetWorkUID() const;
  };

  WorkData& GetWorkData() { return _workData; }

  WorkData _workData;
};

}  // namespace thornveil
