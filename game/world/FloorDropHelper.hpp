#pragma once
// Drops lying on the map of one world, in drop order (a uid may repeat).
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Inventory.hpp"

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
  // Hands every remembered drop to the inventory's floor and forgets them.
  void GiveUncollectAndCleanUp(Inventory& inventory) {
    for (const auto& d : datas) inventory.FloorStore(d.amount, d.currencyType);
    datas.clear();
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
