#pragma once
// The buff-caster buffs on one saved worker, with their time left.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct WorkerBuffsInventory {
  enum class BuffType : int { None = 0, BuffCasterSpeed = 1, BuffCasterDamage = 2 };
  struct Data {
    BuffType buffType{};
    float timeLeft = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("buffType", buffType).Field("timeLeft", timeLeft);
    }
  };
  std::vector<Data> datas;

  // The first entry of the type; none when the worker has no such buff.
  const Data* GetData(BuffType type) const {
    for (auto& d : datas)
      if (d.buffType == type) return &d;
    return nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
