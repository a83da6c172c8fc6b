/*
 * Lets one hit reach every plot of a group and keeps their work on a common stage. The first zone
 * event links the plots to the group and computes the target stage, which GetResourcesToWork then
 * uses as its filter. The target is stored, not recomputed on reading, so SetupLowestState must
 * run again after plots change stage.
 */
#include "game/world/Object_Resources_Group.hpp"

#include <algorithm>
#include <climits>

#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Zone.hpp"

namespace thornveil {

using namespace engine;

void Object_Resources_Group::Awake() {
  _isInit = false;
  _subscriptions += Zone::onZoneInitialized().Subscribe([this] { OnZoneInitPhase2(); });
}

void Object_Resources_Group::OnDestroy() { _subscriptions.Clear(); }

void Object_Resources_Group::LastWorkerGroup(Worker_Group* group) { _lastWorkerGroup = group; }

void Object_Resources_Group::OnZoneInitPhase2() {
  if (_isInit) return;
  _isInit = true;
  // Groups that do not share a tier stop here, so their plots get no link to the group from this
  // call.
  if (!isUseSameTier) return;
  _targetFarmingTier = -1;
  for (const auto& h : resources)
    if (h) h->_resourceGroup = this;
  SetupLowestState();
}

void Object_Resources_Group::SetupLowestState() {
  int lowest = INT_MAX;
  for (const auto& h : resources)
    if (h && !h->IsDead()) lowest = std::min(lowest, h->SpriteState());
  // Standing plots at stages 2 and 1 beside a dead one at 0 give 1.
  _targetFarmingTier = lowest == INT_MAX ? -1 : lowest;
}

std::vector<Object_Resources*> Object_Resources_Group::GetResourcesToWork() const {
  std::vector<Object_Resources*> out;
  for (const auto& h : resources) {
    Object_Resources* n = h.Get();
    if (!n || n->IsDead() || n->SpriteState() != _targetFarmingTier) continue;
    // A plot listed twice is returned once.
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

void Object_Resources_Group::HitAll(float damage, Worker* worker) {
  // Handles copied: a hit may raise events that change the list.
  std::vector<Handle<Object_Resources>> nodes = resources;
  for (const auto& h : nodes)
    if (h) h->Gathering(damage, worker, false);
}

float Object_Resources_Group::GetFillAmount() const {
  float damage = 0.0f, hp = 0.0f;
  for (const auto& h : resources) {
    if (!h) continue;
    damage += h->Damage();
    hp += h->MaxHp();
  }
  // Totals are divided, so large plots weigh more: 30 of 100 and 30 of 50 give 60 / 150 = 0.4. No
  // hit points at all gives 0.
  return hp > 0.0f ? damage / hp : 0.0f;
}

bool Object_Resources_Group::IsStumpClear() const {
  for (const auto& h : resources) {
    if (!h) continue;
    const Object_Resources_Clean_Detector* d = h->object_Resources_Clean_Detector.Get();
    if (d && !d->GetAllUncleanStump().empty()) return false;
  }
  return true;
}

}  // namespace thornveil
