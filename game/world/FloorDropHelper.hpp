#pragma once
// Drops lying on the map of one world, in drop order (a uid may repeat).
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

struct FloorDropHelper {
  struct Data {
    std::string uid;
    CurrencyType currencyType{};
    int amount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("currencyType", currencyType).Field("amount", amount);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
