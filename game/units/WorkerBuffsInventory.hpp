#pragma once
// The buff-caster buffs on one saved worker, with their time left, and the worker they belong to
// (set when the worker joins, never saved).
// thornveil:record
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

class Worker;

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
  engine::Handle<Worker> _worker;

  void Setup(Worker* worker);
  Worker* TheWorker() const { return _worker.Get(); }
  // The first entry of the type; none when the worker has no such buff. Entries of no type are
  // dropped first.
  const Data* GetData(BuffType type);
  const Data* GetData(BuffType type) const;
  // One entry per type: a second buff of a type lengthens the first.
  void Add(BuffType buffType, float timer);
  void Remove(BuffType buffType);
  // Counts every buff down by delta seconds; each one that runs out leaves the list and is told
  // to the worker, which may add or remove buffs while it hears of it.
  void Update(float delta);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }

 private:
  void DropEmpty();
};

}  // namespace thornveil
