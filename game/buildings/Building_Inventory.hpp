#pragma once
// The building sites of one world with their piles, in the order of creation.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/buildings/PileInventory.hpp"

namespace thornveil {

struct Building_Inventory {
  struct Data {
    std::string uid;
    int upgradeCount = 0;
    int upgradeCountSaveNonReset = 0;
    PileInventory pileInventory{};
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("upgradeCount", upgradeCount).Field("upgradeCountSaveNonReset", upgradeCountSaveNonReset).Field("pileInventory", pileInventory);
    }
  };
  std::vector<Data> datas;
  // A site's row, added once: a builder accepted to build it.
  void AddData(const std::string& uid);
  const Data* GetData(const std::string& uid) const;
  // Construction goes on while away: the pile's delivered share follows the time spent.
  void TimePass(float second);
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
