#pragma once
// How many times each product was granted in one world.
// thornveil:record
#include <limits>
#include <string>
#include <string_view>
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

  const Data* GetData(std::string_view uid) const {
    for (const Data& d : datas)
      if (d.uid == uid) return &d;
    return nullptr;
  }
  int GetBuyCount(std::string_view uid) const {
    const Data* d = GetData(uid);
    return d ? d->buyCount : 0;
  }
  // One more grant of the uid in this world; the count stops at the int range's end.
  void Buy(std::string_view uid) {
    for (Data& d : datas) {
      if (d.uid == uid) {
        if (d.buyCount < std::numeric_limits<int>::max()) ++d.buyCount;
        return;
      }
    }
    datas.push_back({std::string(uid), 1});
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
