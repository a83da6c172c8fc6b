#pragma once
// The buff casters of one world and their working time left.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct BuffCasterInventory {
  struct Data {
    std::string uid;
    float timeLeft = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("timeLeft", timeLeft);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
