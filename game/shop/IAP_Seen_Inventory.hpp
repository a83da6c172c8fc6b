#pragma once
// Shop offers and whether the player has seen them.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct IAP_Seen_Inventory {
  struct Data {
    std::string uid;
    bool isSeen = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("isSeen", isSeen);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
