#pragma once
// The god-power stock, one entry per owned power in the order of adding.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct GodModeInventory {
  struct Data {
    std::string uid;
    int amount = 0;
    int amountMax = 0;
    float cooldown = 0.0f;
    float cooldownMax = 0.0f;
    bool isSeen = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("amount", amount).Field("amountMax", amountMax).Field("cooldown", cooldown).Field("cooldownMax", cooldownMax).Field("isSeen", isSeen);
    }
  };
  std::vector<Data> datas;
  // At least one power is held.
  bool IsGodModeBought() const { return !datas.empty(); }
  // Refills charges: each full cooldown run gives one charge back, up to the maximum.
  void TimePass(float seconds);
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
