#pragma once
// How many times each product was granted in one world.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct IAP_Buy_Count_Per_Map_Inventory {
  struct Data {
    std::string uid;
    int buyCount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("buyCount", buyCount);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
