#pragma once
// The pets of one world and their loyalty.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct PetInventory {
  struct Data {
    std::string uid;
    int loyalty = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("loyalty", loyalty);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
