#pragma once
// The job a worker group runs. So far the job record, as the saved work list keys it.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Work_Data.hpp"

namespace thornveil {

class Work : public engine::Component {
 public:
  using WorkData = Work_Data;

  WorkData& GetWorkData() { return _workData; }

  WorkData _workData;
};

}  // namespace thornveil
