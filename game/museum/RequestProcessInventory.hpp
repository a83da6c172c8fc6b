#pragma once
// The gates of one world and their counted actions.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct RequestProcessInventory {
  struct Data {
    std::string uid;
    int process = 0;
    bool isComplete = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("process", process).Field("isComplete", isComplete);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
