#pragma once
// The hit-state table of a resource node kind, from the first state to the last.
// thornveil:record
#include <vector>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/Resource_State_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Resources_State_Data : public Base_Scriptable_Object {
 public:
  worker_group::Classes worker_Group_Type = worker_group::Classes::Miner;
  std::vector<Resource_State_Data> resource_State_Datas;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Named("worker_Group_Type", worker_Group_Type);
    v.Field("resource_State_Datas", resource_State_Datas);
  }
};

}  // namespace thornveil
