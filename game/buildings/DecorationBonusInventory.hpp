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

  // Adds a row unless one with this uid exists.
  void Add(const std::string& uid, float timer) {
    if (!GetData(uid)) datas.push_back(Data{uid, timer});
  }
  // Rows without a uid belong to no decoration and go; the first row of the uid, else null.
  Data* GetData(const std::string& uid) {
    DropUnowned();
    for (auto& d : datas)
      if (d.uid == uid) return &d;
    return nullptr;
  }
  // Time away counts every row down, not below 0. A ready row (timer 0) stays: its
  // decoration is still waiting to be collected.
  void TimePass(float time) {
    DropUnowned();
    for (auto& d : datas) d.timer = d.timer - time > 0.0f ? d.timer - time : 0.0f;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }

 private:
  void DropUnowned() {
    std::erase_if(datas, [](const Data& d) { return d.uid.empty(); });
  }
};

}  // namespace thornveil
