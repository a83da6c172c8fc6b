#pragma once
// Bonus decorations of one world and the time until each is ready.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct DecorationBonusInventory {
  struct Data {
    std::string uid;
    float timer = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("timer", timer);
    }
  };
  std::vector<Data> datas;
  // Finished bonuses go first; the rest count down.
  void TimePass(float time) {
    std::erase_if(datas, [](const Data& d) { return !(d.timer > 0.0f); });
    for (auto& d : datas) d.timer = d.timer - time > 0.0f ? d.timer - time : 0.0f;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
