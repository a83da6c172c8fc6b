#pragma once
// The ad-paid shop tiles of one world.
// thornveil:record
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct FreeShopInventory {
  struct Data {
    std::string uid;
    float cooldown = 0.0f;
    worker_group::Classes classes = worker_group::Classes::Miner;
    bool isReroll = false;
    bool isFirstTimeUsed = false;
    int charge = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid)
          .Field("cooldown", cooldown)
          .Field("classes", classes)
          .Field("isReroll", isReroll)
          .Field("isFirstTimeUsed", isFirstTimeUsed)
          .Field("charge", charge);
    }
  };
  std::vector<Data> datas;

  // The tile's entry; a tile seen for the first time in this world gets a new one. The entry is
  // looked up again on each use: a later Add may move the list.
  Data& GetData(std::string_view uid) {
    for (auto& d : datas)
      if (d.uid == uid) return d;
    return Add(uid);
  }
  Data& Add(std::string_view uid) {
    datas.push_back({});
    datas.back().uid = std::string(uid);
    return datas.back();
  }

  void OnTimePass(float time) {
    for (auto& d : datas)
      if (d.cooldown > 0.0f) d.cooldown = d.cooldown - time > 0.0f ? d.cooldown - time : 0.0f;
  }
  void NewDayReset() {
    for (auto& d : datas) d.cooldown = 0.0f;
  }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
