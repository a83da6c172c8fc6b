#pragma once
// The buff-caster buffs on one saved worker, with their time left.
// thornveil:record
#include <cstddef>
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

  // Counts every buff down by delta seconds; one that runs out leaves the list and is named to
  // onTimeOut after the pass, so the listener may change the list.
  template <class F>
  void Update(float delta, F&& onTimeOut) {
    std::vector<BuffType> ended;
    for (std::size_t i = datas.size(); i-- > 0;) {
      datas[i].timeLeft -= delta;
      if (datas[i].timeLeft > 0.0f) continue;
      ended.push_back(datas[i].buffType);
      datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (BuffType t : ended) onTimeOut(t);
  }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
