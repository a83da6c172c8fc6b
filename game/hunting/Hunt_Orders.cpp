/*
 * Shares a group's marked beasts out among its hunters. Register puts AssignEqualBeast into the
 * group's hook; that method gathers the free hunters, orders the beasts by path length, fills each
 * up to a cap and sends the rest to the beast GetNearestBeast picks. Each order carries a callback
 * into the group, so a job may end in the middle of a pass.
 */
#include "game/hunting/Hunt_Orders.hpp"

#include <algorithm>
#include <utility>

#include "engine/nav/NavMeshAgent.hpp"
#include "game/beasts/Beast_Command.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Nav_Path_Length.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"

namespace thornveil {

void Hunt_Orders::Register() {
  Worker_Group::assignEqualBeast = [](Worker_Group& group, Worker_Group::BeastList& beasts,
                                      const std::vector<Worker*>& workers,
                                      bool isForce) { AssignEqualBeast(group, beasts, workers, isForce); };
}

void Hunt_Orders::AssignEqualBeast(Worker_Group& group, Worker_Group::BeastList& beasts,
                                   const std::vector<Worker*>& workers, bool isForce) {
  // The list belongs to the caller, so beasts that are gone leave it for good; later code can use
  // the entries without a check until orders go out.
  std::erase_if(beasts, [](const engine::Handle<Fight_Target>& h) { return !h; });
  // Handles, because a worker may vanish while the ones before him are being sent off.
  std::vector<engine::Handle<Worker>> given;
  for (Worker* w : workers)
    if (w) given.emplace_back(w);
  if (beasts.empty()) {
    // With nothing to hunt the workers go home; isForce sends even those still busy with an order.
    for (const auto& h : given)
      if (Worker* w = h.Get(); w && (isForce || w->IsOrderFinished())) group.WalkHome(w, false);
    return;
  }
  // Free hunters: a hunter fights through its body; a worker without one orders itself.
  std::vector<engine::Handle<Worker>> free;
  for (const auto& h : given) {
    Worker* w = h.Get();
    if (!w || !(isForce || w->IsOrderFinished())) continue;
    if (const Hunter* body = w->worker_Hunter.Get(); body && body->IsDead()) continue;
    free.push_back(h);
  }
  if (beasts.size() > 1) {
    // All path lengths start from the first given worker, even if he is not free. If there is
    // none, they start from the world's origin.
    const Worker* first = given.empty() ? nullptr : given.front().Get();
    const Object_Movement* movement = first ? const_cast<Worker*>(first)->ObjectMovement() : nullptr;
    const engine::nav::NavMeshAgent* agent = movement ? movement->agent.Get() : nullptr;
    const glm::vec3 from = first ? first->transform().Position() : glm::vec3(0.0f);
    std::vector<std::pair<float, engine::Handle<Fight_Target>>> keyed;
    for (const auto& b : beasts)
      keyed.emplace_back(Nav_Path_Length::CalculatePathLength(b->FightUnit().transform().Position(), from, agent), b);
    // A stable sort keeps beasts with equal path lengths in their earlier order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) beasts[i] = keyed[i].second;
  }
  // The nearest beast's cap serves for every beast; a missing record or a cap of 0 or less counts
  // as 1. With a cap of 2, two idle beasts and five free hunters, each beast takes two and the
  // fifth hunter is left to the last loop.
  int cap = 1;
  if (const Fight_Target* top = beasts.front().Get())
    if (const Beast_Data* data = top->BeastData()) cap = data->maxAttackerInit;
  if (cap <= 0) cap = 1;
  if (free.empty()) return;
  // The orders' callbacks may end the job and change the lists: the passes walk copies.
  const Worker_Group::BeastList list = beasts;
  const bool isSingle = list.size() == 1;
  // The callbacks outlive this call, so they hold a handle and do nothing once the group is gone.
  const engine::Handle<Worker_Group> self(&group);
  auto order = [&](Worker* w, Fight_Target* beast) {
    auto done = [self] {
      if (Worker_Group* g = self.Get()) g->OnWorkersJobDone();
    };
    if (Hunter* fighter = w->worker_Hunter.Get())
      fighter->BeastCommand()->OrderToAction(&beast->FightUnit(), done);
    else
      w->ObjectCommand()->OrderToAction(&beast->FightUnit(), done);
  };
  for (const auto& b : list) {
    if (free.empty()) break;
    Fight_Target* beast = b.Get();
    if (!beast || beast->FightUnit().IsDead()) continue;
    const Base_Object* enemy = beast->FightUnit().TargetEnemy.Get();
    // With several beasts, one already fighting a living enemy is passed over here, though the
    // last loop may still pick it. A lone beast is never passed over for this.
    if (!isSingle && enemy && !enemy->IsDead()) continue;
    for (int taken = 0; !free.empty() && (isSingle || taken < cap); ++taken) {
      // Hunters are taken from the back, so the last one gathered is sent first.
      const engine::Handle<Worker> h = free.back();
      free.pop_back();
      if (Worker* w = h.Get()) order(w, beast);
      // An order may have ended the group itself, and after that its reference must not be
      // touched. If only the beast is gone, the next line moves on to the next beast.
      if (!self) return;
      if (!b) break;
    }
  }
  for (const auto& h : free) {
    Worker* w = h.Get();
    if (!w) continue;
    if (Fight_Target* nearest = GetNearestBeast(group, list, w->transform().Position()))
      order(w, nearest);
    else if (w->worker_Hunter)
      // Nothing left alive to hunt: the hunter's part of the job is over, or the group would
      // wait on it for good.
      group.OnWorkersJobDone();
    if (!self) return;
  }
}

Fight_Target* Hunt_Orders::GetNearestBeast(const Worker_Group& group, const Worker_Group::BeastList& allBeast,
                                           glm::vec3 pos) {
  const Worker_Group_Work_Holder* holder = group._workerGroupWorkHolder.Get();
  // A holder with no unfinished beasts ends the search, even if the list still names living ones.
  if (allBeast.empty() || (holder && holder->GetBeastsUnfinishedCount() <= 0)) return nullptr;
  Fight_Target* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : allBeast) {
    Fight_Target* beast = h.Get();
    if (!beast || beast->FightUnit().IsDead()) continue;
    // Straight-line distance, unlike the path lengths that order the list above.
    const float d = glm::distance(beast->FightUnit().transform().Position(), pos);
    if (!best || d < bestDistance) {
      best = beast;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace thornveil
