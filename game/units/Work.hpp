#pragma once
// The job a worker group runs: its record, as the saved work list keys it, and its clearing.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Work_Data.hpp"

namespace thornveil {

class Fight_Target;
class Object_Resources;
class Worker_Group_Work_Holder;

class Work : public engine::Component {
 public:
  using WorkData = Work_Data;

  WorkData& GetWorkData() { return _workData; }
  // A new job record over the list, running.
  void AddWork(worker_group::Classes classes, const std::vector<engine::Handle<Object_Resources>>& resources);
  void AddWork(worker_group::Classes classes, const std::vector<engine::Handle<Fight_Target>>& beasts);
  // Ends the job's hold on its targets: nothing while work is left unless forced; a farm job's
  // plots grow again; the saved record goes (unless isSkipDelete) and the marks are lifted.
  void ClearWork(Worker_Group_Work_Holder* holder, bool isSkipDelete, bool isForceDelete, bool isFromDead);

  WorkData _workData;
};

}  // namespace thornveil
