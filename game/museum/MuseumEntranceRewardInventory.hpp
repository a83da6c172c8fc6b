#pragma once
// The museum entrance rewards, one entry per world, for the whole save.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

struct MuseumEntranceRewardInventory {
  struct Data {
    int world = 0;
    float cooldown = 0.0f;  // ready at 0 or less
    CurrencyType currencyType = CurrencyType::Wood;
    template <class V>
    void Fields(V& v) {
      v.Field("world", world).Field("cooldown", cooldown).Field("currencyType", currencyType);
    }
  };
  std::vector<Data> datas;

  // Every cooldown loses the seconds, never below 0.
  void TimePass(double seconds);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
