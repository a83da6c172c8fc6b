#include "game/units/WorkerBuffsInventory.hpp"

#include <algorithm>
#include <cstddef>

#include "game/units/Worker.hpp"

namespace thornveil {

void WorkerBuffsInventory::Setup(Worker* worker) { _worker = engine::Handle<Worker>(worker); }

void WorkerBuffsInventory::DropEmpty() {
  std::erase_if(datas, [](const Data& d) { return d.buffType == BuffType::None; });
}

const WorkerBuffsInventory::Data* WorkerBuffsInventory::GetData(BuffType type) {
  DropEmpty();
  return std::as_const(*this).GetData(type);
}

const WorkerBuffsInventory::Data* WorkerBuffsInventory::GetData(BuffType type) const {
  for (const Data& d : datas)
    if (d.buffType == type && type != BuffType::None) return &d;
  return nullptr;
}

void WorkerBuffsInventory::Add(BuffType buffType, float timer) {
  DropEmpty();
  if (buffType == BuffType::None) return;
  for (Data& d : datas)
    if (d.buffType == buffType) {
      d.timeLeft += timer;
      return;
    }
  datas.push_back({buffType, timer});
}

void WorkerBuffsInventory::Remove(BuffType buffType) {
  DropEmpty();
  auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.buffType == buffType; });
  if (it != datas.end()) datas.erase(it);
}

void WorkerBuffsInventory::Update(float delta) {
  int ended = 0;
  for (Data& d : datas) {
    if (d.buffType == BuffType::None) continue;
    d.timeLeft -= delta;
    if (d.timeLeft <= 0.0f) ++ended;
  }
  // The worker hears of each end with the list settled: it may change the list, so every end is
  // looked up afresh rather than walked by index. Entries it adds wait for the next frame.
  for (; ended > 0; --ended) {
    auto last = std::find_if(datas.rbegin(), datas.rend(),
                             [](const Data& d) { return d.buffType != BuffType::None && d.timeLeft <= 0.0f; });
    if (last == datas.rend()) return;
    const BuffType type = last->buffType;
    datas.erase(std::next(last).base());
    if (Worker* w = _worker.Get()) w->OnBuffTimeOut(type);
  }
}

}  // namespace thornveil
