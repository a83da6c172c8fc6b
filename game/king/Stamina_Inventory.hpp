#pragma once
// Worker-group stamina of one world, with each group's last offered request.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/king/ReLogin_ReOrder_Data.hpp"

namespace thornveil {

struct Stamina_Inventory {
  struct Data {
    std::string workerGroupName;
    int stamina = 0;
    ReLogin_ReOrder_Data reLogin_ReOrder_Data;
    template <class V>
    void Fields(V& v) {
      v.Field("workerGroupName", workerGroupName).Field("stamina", stamina).Field("reLogin_ReOrder_Data", reLogin_ReOrder_Data);
    }
  };
  std::vector<Data> datas;

  Data* GetData(const std::string& workerGroupName);
  Data& AddData(const std::string& workerGroupName, int stamina);
  // Far above any maximum: the next spend brings it down to 9, the next worker placed in the
  // group to the group's maximum, and until then the group counts as full.
  static constexpr int NEW_DAY_STAMINA = 9999;

  // A new day refills every group.
  void HealOnNewDay();
  // The request just offered to the group becomes the first record of that name's replay
  // record; nothing happens for a group without a record.
  void StoreWorkToReOrder(const Deck_Data::Step& step, const std::string& workerGroupName, int tier,
                          bool isCleanUpStump, int farmTier, bool isHealing, int beastLv, const std::string& hint,
                          bool isUpgrade, bool isMarble);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
