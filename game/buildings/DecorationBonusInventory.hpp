#pragma once
// Bonus decorations of one world and the time until each is ready.
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct DecorationBonusInventory {
  struct Data {
    std::string uid;
    float timer = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("timer", timer);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
