#include "game/beasts/BossDebuff.hpp"

#include <algorithm>

#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"

namespace thornveil {

void BossDebuff::Setup(std::vector<BossDebuffType> types, std::vector<float> values) {
  // New lists: workers already inside keep the ones they were given.
  _bossDebuffTypes = std::make_shared<std::vector<BossDebuffType>>(std::move(types));
  _bossDebuffValues = std::make_shared<std::vector<float>>(std::move(values));
}

void BossDebuff::OnWorkerEnter(Worker* worker) {
  if (!worker || worker->IsHurt()) return;
  auto it =
      std::find_if(_workersInside.begin(), _workersInside.end(), [&](const auto& w) { return w.Get() == worker; });
  if (it == _workersInside.end()) _workersInside.emplace_back(worker);
  worker->RefreshDebuff(this, true);
}

void BossDebuff::OnWorkerExit(Worker* worker) {
  if (!worker) return;
  std::erase_if(_workersInside, [&](const auto& w) { return !w || w.Get() == worker; });
  worker->RefreshDebuff(this, false);
}

namespace {
Worker* WorkerOf(engine::Collider& other) {
  const WorkerCollider* link = other.gameObject().GetComponent<WorkerCollider>();
  return link ? link->GetWorker() : nullptr;
}
}  // namespace

void BossDebuff::OnTriggerEnter(engine::Collider& other) { OnWorkerEnter(WorkerOf(other)); }
void BossDebuff::OnTriggerExit(engine::Collider& other) { OnWorkerExit(WorkerOf(other)); }

void BossDebuff::OnBossDead() {
  auto inside = std::move(_workersInside);
  _workersInside.clear();
  for (auto& w : inside)
    if (Worker* worker = w.Get()) worker->RefreshDebuff(this, false);
}

void BossDebuff::OnDestroy() { OnBossDead(); }

}  // namespace thornveil
