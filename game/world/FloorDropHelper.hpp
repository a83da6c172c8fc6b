#pragma once
// Drops lying on the map of one world, in drop order (a uid may repeat: the row operations act
// on the first row with a given uid).
// thornveil:record
#include <string>
#include <string_view>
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

  void AddFloorDropData(std::string_view uid, CurrencyType currencyType, int amount);
  void RemoveByUID(std::string_view uid);
  // Never below 0.
  void DecreaseAmount(std::string_view uid, int decreaseAmount);
  // The first row of the uid, or null.
  Data* GetData(std::string_view uid);
  // Hands every remembered drop to the inventory's floor and forgets them.
  void GiveUncollectAndCleanUp(Inventory& inventory);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
