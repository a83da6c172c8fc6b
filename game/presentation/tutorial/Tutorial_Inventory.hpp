#pragma once
// Tutorial progress rows (only id 1 is used).
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Tutorial_Inventory {
  struct Data {
    int id = 0;
    int progress = 0;
    bool isDone = false;
    template <class V>
    void Fields(V& v) {
      v.Field("id", id).Field("progress", progress).Field("isDone", isDone);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
