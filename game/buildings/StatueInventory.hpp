/*
 * Holds rows of remaining buff time looked up by statue id, with AddStatue keeping ids from
 * repeating.
 */
#pragma once
// The statues of one world and their buff time left.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct StatueInventory {
  struct Data {
    int statueId = 0;
    float timeLeft = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("statueId", statueId).Field("timeLeft", timeLeft);
    }
  };
  std::vector<Data> datas;

  void AddStatue(int statueId) {
    if (!GetData(statueId)) datas.push_back(Data{statueId, 0.0f});
  }
  // The pointer can go stale once datas grows, so use it before the next AddStatue.
  Data* GetData(int statueId) {
    for (auto& d : datas)
      if (d.statueId == statueId) return &d;
    return nullptr;
  }
  // Time adds up: 20 left plus 30 gives 50. An unknown id is ignored.
  void FillStatueTimer(int statueId, float time) {
    if (Data* d = GetData(statueId)) d->timeLeft += time;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
