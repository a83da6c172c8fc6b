/*
 * Keeps the hiring rows in a vector and describes them to a visitor through the two Fields
 * templates, the outer one handing over the list and the inner one the members of a row.
 */
#pragma once
// The hiring order of one world: row n applies while the world has n workers.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct New_Worker_Order {
  struct Data {
    int workerAmount = 0;
    bool isWoodcutterIncluded = false;
    bool isHarvesterIncluded = false;
    bool isMinerIncluded = false;
    bool isHunterIncluded = false;
    bool isFarmerIncluded = false;
    bool isBuilderIncluded = false;
    int resource_Need = 0;

    // A member left out of this list would be neither written to the record nor read back from it.
    template <class V>
    void Fields(V& v) {
      v.Field("workerAmount", workerAmount);
      v.Field("isWoodcutterIncluded", isWoodcutterIncluded);
      v.Field("isHarvesterIncluded", isHarvesterIncluded);
      v.Field("isMinerIncluded", isMinerIncluded);
      v.Field("isHunterIncluded", isHunterIncluded);
      v.Field("isFarmerIncluded", isFarmerIncluded);
      v.Field("isBuilderIncluded", isBuilderIncluded);
      v.Field("resource_Need", resource_Need);
    }
  };
  // The position in the list carries meaning, so inserting or sorting rows changes which worker
  // count they apply to.
  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
