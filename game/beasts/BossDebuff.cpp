/*
 * Turns trigger events from the zone into workers and tells each one that comes in or goes out
 * through RefreshDebuff, naming this aura as the source. The debuff lists are handed out as shared
 * pointers, read from the owner's record until Setup replaces them. The list of workers inside is
 * what the death and teardown paths walk to let everyone go. After OnDead the way in is shut,
 * while the way out still works.
 */
#include "game/beasts/BossDebuff.hpp"

#include <algorithm>

#include "engine/physics/Physics.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Invader.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

const Beast_Data* BossDebuff::BeastData() const {
  const Beast* owner = beast.Get();
  return owner ? owner->beast_Data : nullptr;
}

// Until Setup has run, a call with a record builds a fresh copy, so a caller cannot alter the
// record through it. With no owner or no record the aura's own list comes back.
std::shared_ptr<std::vector<BossDebuffType>> BossDebuff::GetBossDebuffType() const {
  if (!_isSetUp)
    if (const Beast_Data* data = BeastData())
      return std::make_shared<std::vector<BossDebuffType>>(data->bossDebuffTypes);
  return _bossDebuffTypes;
}

std::shared_ptr<std::vector<float>> BossDebuff::GetBossDebuffValue() const {
  if (!_isSetUp)
    if (const Beast_Data* data = BeastData()) return std::make_shared<std::vector<float>>(data->bossDebuffValues);
  return _bossDebuffValues;
}

void BossDebuff::Setup(std::vector<BossDebuffType> types, std::vector<float> values) {
  // New lists: workers already inside keep the ones they were given.
  _bossDebuffTypes = std::make_shared<std::vector<BossDebuffType>>(std::move(types));
  _bossDebuffValues = std::make_shared<std::vector<float>>(std::move(values));
  _isSetUp = true;
}

void BossDebuff::OnWorkerEnter(Worker* worker) {
  if (_isDead || !worker || worker->IsHurt()) return;
  auto it =
      std::find_if(_workersInside.begin(), _workersInside.end(), [&](const auto& w) { return w.Get() == worker; });
  // A worker already listed is not listed twice, but its debuff is refreshed all the same.
  if (it == _workersInside.end()) _workersInside.emplace_back(worker);
  worker->RefreshDebuff(this, true);
}

void BossDebuff::OnWorkerExit(Worker* worker) {
  if (!worker) return;
  // Handles whose worker is gone are swept out in the same pass. The refresh after it also reaches
  // a worker that was never listed, such as one that was hurt on entry.
  std::erase_if(_workersInside, [&](const auto& w) { return !w || w.Get() == worker; });
  worker->RefreshDebuff(this, false);
}

bool BossDebuff::IsDebuffHitSelf(const engine::GameObject* object) const {
  return object && object == _navMeshObstacleTransform.Get();
}

// Null for the owner's body and for a collider without a WorkerCollider. Both triggers can pass
// that on, since a dynamic_cast of null gives null and the worker methods return on it.
Worker* BossDebuff::WorkerOf(engine::Collider& other) const {
  if (IsDebuffHitSelf(&other.gameObject())) return nullptr;
  auto* link = other.gameObject().GetComponent<WorkerCollider>();
  return link ? link->GetWorker() : nullptr;
}

void BossDebuff::OnTriggerEnter(engine::Collider& other) {
  if (_isDead) return;
  Worker* worker = WorkerOf(other);
  // An invader is hurried on through a boss's ground rather than slowed by it.
  if (auto* invader = dynamic_cast<Invader*>(worker)) {
    invader->nonStopMovingCount = Invader::NON_STOP_MOVES_IN_AURA;
    return;
  }
  OnWorkerEnter(worker);
}

void BossDebuff::OnTriggerExit(engine::Collider& other) {
  // _isDead is not tested here, unlike on entry, so a worker walking out after the boss's death is
  // still taken off the list.
  Worker* worker = WorkerOf(other);
  if (auto* invader = dynamic_cast<Invader*>(worker)) {
    invader->nonStopMovingCount = 0;
    return;
  }
  OnWorkerExit(worker);
}

void BossDebuff::SetObjectResourcesColor(bool isDebuff) {
  using C = worker_group::Classes;
  auto nodeOf = [](engine::Collider* c) -> Object_Resources* {
    auto* fog = c ? c->gameObject().GetComponent<Fog_Of_War_Object_SetActive>() : nullptr;
    if (!fog) return nullptr;
    if (Object_Resources* node = fog->ObjectResource()) return node;
    return fog->gameObject().GetComponentInParent<Object_Resources>();
  };
  if (engine::GameObject* foot = _navMeshObstacleTransform.Get()) {
    // The x scale is the radius itself: a foot scaled to 3 clears everything found within 3 units
    // of its centre.
    const float radius = foot->transform().LocalScale().x;
    for (engine::Collider* c : engine::Physics::OverlapSphere(foot->transform().Position(), radius)) {
      Object_Resources* node = nodeOf(c);
      if (!node || node->IsDead()) continue;
      const C kind = node->worker_Group_Type;
      if (kind != C::Woodcutter && kind != C::Harvester && kind != C::Miner) continue;
      node->Gathering(FOOTPRINT_CLEAR_DAMAGE, nullptr, false);
      node->Cleaning(FOOTPRINT_CLEAR_DAMAGE, nullptr, false);
    }
  }
  engine::Collider* zone = debuffCollider.Get();
  if (!zone) return;
  const float radius = zone->transform().LocalScale().x;
  for (engine::Collider* c : engine::Physics::OverlapSphere(zone->transform().Position(), radius)) {
    Object_Resources* node = nodeOf(c);
    Red_Sprite* tint = node ? node->gameObject().GetComponentInChildren<Red_Sprite>(true) : nullptr;
    if (!tint) continue;
    if (isDebuff)
      tint->SetToDebuffColor();
    else
      tint->SetToNormalColor();
  }
}

void BossDebuff::ReleaseAll() {
  // Walks a copy, so a change to the list during a refresh cannot upset the loop.
  const auto inside = _workersInside;
  for (auto& w : inside)
    if (Worker* worker = w.Get()) worker->RefreshDebuff(this, false);
}

void BossDebuff::OnDead() {
  // Set before the release, so an entry arriving meanwhile is already refused.
  _isDead = true;
  ReleaseAll();
}

void BossDebuff::OnBossDead() {
  ReleaseAll();
  _workersInside.clear();
}

void BossDebuff::OnDestroy() { OnBossDead(); }

}  // namespace thornveil
