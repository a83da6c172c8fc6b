#pragma once
// How often the player sent each visitor kind away, for the whole save.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct DismissInventory {
  struct Data {
    std::string uid;
    int dismissCount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("dismissCount", dismissCount);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
