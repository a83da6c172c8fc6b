/*
 * Picks what a request will work on and estimates how long that takes, keeping all results in the
 * panel it belongs to. Setup clears the panel's target lists and work flags, then fills them by
 * the request's kind: healing, boss or hunt, cleaning, upgrade, building, farming or plain
 * gathering. SetupETA reads those lists and flags together with the workers' speeds and hands
 * whole minutes and an amount to the panel. It picks no targets itself, so Setup has to run first
 * whenever the request changes. Empty lists are a valid outcome: the estimate then mostly falls to
 * zero.
 */
#include "game/king/Request_Target.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Nav_Path_Length.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/king/Request_Panel_Reads.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/WorkETA.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

using namespace engine;
using C = worker_group::Classes;
using namespace request_panel_reads;

namespace {

bool IsResourceClass(C c) { return c == C::Miner || c == C::Woodcutter || c == C::Harvester; }

// Prefers the agent already held by the movement component and looks it up on the game object only
// when that is unset. Null when there is no worker or no movement, so callers test the result
// before measuring paths.
nav::NavMeshAgent* AgentOf(Worker* w) {
  if (!w) return nullptr;
  Object_Movement* m = w->ObjectMovement();
  if (m && m->agent) return m->agent.Get();
  return m ? m->gameObject().GetComponent<nav::NavMeshAgent>() : nullptr;
}
// A missing worker or movement counts as speed 0, which SafeDiv later turns into zero travel time.
float MoveSpeed(Worker* w) {
  Object_Movement* m = w ? w->ObjectMovement() : nullptr;
  return m ? m->MoveSpeedWithoutPenalty() : 0.0f;
}
// The destination comes first and the starting point second; the calls below depend on that order.
float PathLength(glm::vec3 to, glm::vec3 from, const nav::NavMeshAgent* agent) {
  return Nav_Path_Length::CalculatePathLength(to, from, agent);
}
// A division by a zero sum leaves no time at all: the estimate must stay a finite number.
float SafeDiv(float a, float b) { return b > 0.0f && std::isfinite(a) ? a / b : 0.0f; }
// Turns NaN, infinity and negative values into 0, so a failed path measurement can't reach the
// displayed time.
float Finite(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

const Beast_Data* Request_Target::DataOf(const Fight_Target* beast) { return beast ? beast->BeastData() : nullptr; }

glm::vec3 Request_Target::BeastPosition(const Fight_Target& beast) { return beast.FightUnit().transform().Position(); }

// Tries the kinds of request in a fixed order and returns at the first that fits, so moving a
// branch changes which one wins. Healing comes before everything, and a boss fight overrides the
// group's class.
void Request_Target::Setup() {
  Worker_Group* group = panel_._workerGroup.Get();
  King* king = King::Instance.Get();
  // Without a group the request is treated as a builder's with an amount of one, which lets an
  // upgrade of the panel's override object pass through the builder branch below.
  const int targetAmount = group ? group->TargetAmount() : 1;
  const C cls = group ? group->GetClasses() : C::Builder;
  Object_Resources* upgradeTarget = group ? group->TargetToUpgrade() : panel_.overrideObjectResource.Get();
  // Runs once in nearly every case. A second pass happens only when a cleaning order finds nothing
  // to clean, and the resets below then start that pass from empty lists.
  for (;;) {
    panel_._huntingTargets.clear();
    panel_._targets.clear();
    panel_._nextSetTargets.clear();
    panel_._isUpgrading = panel_._isCleaning = panel_._isComplicateWork = false;
    panel_._priorityTarget = nullptr;

    if (panel_._isHealing) {
      const auto& nearest = Request_Panel::getNearestHouse.Get();
      if (!nearest) return;
      const int need = group ? static_cast<int>(group->Workers().size()) : 1;
      int beds = 0;
      // Gathers houses until their beds cover the group or there is one house per worker. With 3
      // workers and houses offering 2 and 1 beds, the count goes 2, then 3, and stops at two
      // houses. The attempt limit ends the loop when the finder keeps returning null.
      for (int i = 0; i < Request_Panel::MAX_HOUSE_ATTEMPTS; ++i) {
        Object_Resources* house = nearest(panel_._targets, false);
        if (!house) continue;
        panel_._targets.push_back(house);
        if (const auto& bed = Request_Panel::getAvailableBed.Get()) beds += bed(house);
        if (beds >= need || static_cast<int>(panel_._targets.size()) >= need) break;
      }
      return;
    }
    if (cls == C::Hunter || panel_._isBossFight) {
      int wanted = 1;
      if (!panel_._isBossFight) {
        const Game_Database* db = Database();
        const int dropCount = db ? db->GetBeastDropCountByLv(panel_._beastLv) : 0;
        const int perHunter = db ? db->BeastSpawnList().GetResourcesPerHunterByLevel(panel_._beastLv) : 0;
        // Integer division gives the beasts per hunter, rounded down: with 7 resources per hunter
        // and 3 per beast, 7 / 3 is 2, so two hunters want 4 beasts. A drop count below 1 would
        // divide by zero and wants none instead.
        wanted = dropCount < 1 ? 0 : targetAmount * (perHunter / dropCount);
      }
      for (int i = 0;
           i < Request_Panel::MAX_TARGET_ATTEMPTS && static_cast<int>(panel_._huntingTargets.size()) < wanted; ++i) {
        Fight_Target* b = nullptr;
        if (panel_._isBossFight) {
          if (const auto& boss = Request_Panel::getCurrentBoss.Get()) b = boss();
        } else if (king) {
          b = king->GetNearestBeast(panel_._beastLv, panel_._huntingTargets);
        }
        if (b) panel_._huntingTargets.push_back(b);
        // The boss is asked for once; if there is none, the list stays empty and no ordinary beast
        // takes its place.
        if (panel_._isBossFight) break;
      }
      return;
    }
    if (cls == C::BuffCaster) return;
    if (panel_._isCleaningOrder && cls == C::Builder) {
      // The site is looked up in order: a statue ready to be ordered, the planner's choice for the
      // first worker, then the target the group already holds. With none of them the targets stay
      // empty.
      Object_Resources* site = nullptr;
      if (const auto& statue = Worker_Group_Hover::getReadyToOrderStatue.Get()) site = statue(group, false);
      if (!site && group)
        if (const auto& planner = Worker_Group_Hover::getTargetToBuilt.Get())
          site = planner(group->FirstWorker(), false);
      if (!site && group) site = group->TargetToBuild();
      if (!site) return;
      if (auto* detector = site->object_Resources_Clean_Detector.Get())
        for (Object_Resources* stump : detector->GetAllUncleanStump())
          if (stump) panel_._targets.push_back(stump);
      if (panel_._targets.empty()) {
        // Nothing left to clean: the same call asks for the plain building instead.
        panel_._isCleaningOrder = false;
        // Clearing the flag first is what ends the loop: the next pass can't enter this branch
        // again and falls to the upgrade or building branch.
        continue;
      }
      // The stumps are the current targets and the building waits as the next set. It is also
      // stored on the group and as the priority target, both of which SetupETA reads for the
      // building time and the walk.
      panel_._nextSetTargets = {site};
      panel_._isCleaning = panel_._isComplicateWork = true;
      if (group) group->TargetToBuild(site);
      panel_._priorityTarget = site;
      return;
    }
    if (panel_._isCleaningOrder && cls == C::Harvester) {
      const GameSettingData* settings = SettingData();
      // Each unit of the target amount asks for several stumps: an amount of 2 with a multiplier
      // of 3 wants 6. Missing settings want none, yet the request is still marked as cleaning.
      const int wanted = targetAmount * (settings ? settings->stumpFinderMultiplier : 0);
      for (int i = 0;
           king && i < Request_Panel::MAX_TARGET_ATTEMPTS && static_cast<int>(panel_._targets.size()) < wanted; ++i)
        if (Object_Resources* stump = king->GetNearestStump(&panel_._targets)) panel_._targets.push_back(stump);
      panel_._isCleaning = true;
      return;
    }
    // An upgrade needs both a tier of zero or more and an object to upgrade; otherwise a builder's
    // request is for a new building.
    if (cls == C::Builder && panel_._tier >= 0 && upgradeTarget) {
      panel_._isUpgrading = true;
      panel_._targets = {upgradeTarget};
      return;
    }
    if (cls == C::Builder && group) {
      Worker* first = group->FirstWorker();
      Object_Resources* site = nullptr;
      // After a login the saved building is looked up through the worker's saved uid, so the group
      // returns to the same site. The planner isn't asked in that case, even when no uid is found.
      if (panel_.IsFromLogin() && first && king) {
        const Save_Workers::Data* saved = first->SaveData();
        ReLogin_ReOrder* replay = ReLogin_ReOrder::Instance.Get();
        const std::string uid = saved && replay ? replay->GetObjectResourceUIDByWorkerUID(saved->uid) : std::string();
        if (!uid.empty()) site = king->GetBuildingWithUID(uid);
      } else if (const auto& planner = Worker_Group_Hover::getTargetToBuilt.Get()) {
        site = planner(first, false);
      }
      if (site) {
        // A site from the replay or the planner is dropped while its ground is uncleaned, and the
        // group's own target is used in its place.
        auto* detector = site->object_Resources_Clean_Detector.Get();
        if (detector && !detector->IsCleaned()) site = nullptr;
      }
      if (!site) site = group->TargetToBuild();
      if (site) {
        panel_._targets = {site};
        group->TargetToBuild(site);
      }
      return;
    }
    // A farm is taken whole: all its nodes become targets, whatever the target amount is.
    if (cls == C::Farmer) {
      if (Object_Resources_Group* farm = king ? king->GetNearestFarm() : nullptr)
        for (const auto& node : farm->resources)
          if (node) panel_._targets.push_back(node.Get());
      return;
    }
    for (int i = 0;
         king && i < Request_Panel::MAX_TARGET_ATTEMPTS && static_cast<int>(panel_._targets.size()) < targetAmount;
         ++i) {
      // The marble flag is checked again on the result, so a node of the other kind is not added
      // but still uses up an attempt. The list may therefore end shorter than the target amount.
      Object_Resources* res = king->GetNearestResource(cls, panel_._targets, panel_._isMarble);
      if (res && res->IsMarble() == panel_._isMarble) panel_._targets.push_back(res);
    }
    return;
  }
}

// Works in seconds divided by the game speed, then rounds down to minutes for the panel. Each
// branch sets the seconds its own way; when none applies, they stay 0. The type only decides the
// flag passed along with the minutes.
void Request_Target::SetupETA(int type) {
  Worker_Group* group = panel_._workerGroup.Get();
  Worker* groupFirst = group ? group->FirstWorker() : nullptr;
  // Paths are measured for one agent only, the first worker of the group or else of the panel's
  // own list.
  nav::NavMeshAgent* agent = AgentOf(groupFirst);
  if (!agent && !panel_._workers.empty()) agent = AgentOf(panel_._workers.front());
  bool filledWorkers = false;
  if (!agent && panel_._step.action == Deck_Data::Action::Explore) {
    // A trip is timed by an idle explorer of the roster, else by its first one.
    King* king = King::Instance.Get();
    const King_Explorer_Worker_Holder* roster = king && king->king_Explorer_Worker_Holder
                                                    ? king->king_Explorer_Worker_Holder.Get()
                                                    : King_Explorer_Worker_Holder::Instance.Get();
    Worker* explorer = roster ? roster->GetAnyIdleExplorer() : nullptr;
    if (!explorer && roster) explorer = roster->GetFirstExplorer();
    if (explorer) {
      panel_._workers = {explorer};
      agent = AgentOf(explorer);
      filledWorkers = true;
    }
  }
  std::vector<Worker*> workers;
  if (group) {
    for (const auto& h : group->Workers()) workers.push_back(h.Get());
  } else if (!panel_._workers.empty()) {
    workers.push_back(panel_._workers.front());
  }
  Worker* first = workers.empty() ? nullptr : workers.front();
  // At game speed 0 the divisions by it give 0 rather than an endless wait; at speed 2 the times
  // are halved.
  const float speed = std::max(Game_Clock::Speed(), 0.0f);
  const GameSettingData* settings = SettingData();
  const float carry = settings ? settings->workerCarrySpeedMultiplier : 0.0f;
  const Scriptable_Object_Holder* holder = Holder();
  const float dropOff = holder && holder->GameSetting ? holder->GameSetting->dropOffDistance : 0.0f;
  const Game_Database* db = Database();
  float seconds = 0.0f;
  int amount = 0;
  // Unlike in Setup, a missing group means no class here, so the class-based branches are skipped.
  const C cls = group ? group->GetClasses() : C::Null;

  if (panel_._isHealing) {
    if (agent && !panel_._targets.empty()) {
      float p = 0.0f, v = 0.0f;
      const glm::vec3 from = agent->gameObject().transform().Position();
      for (Object_Resources* t : panel_._targets)
        if (t) p += PathLength(PositionOf(&t->gameObject()), from, agent);
      // Adds only the speeds of workers paired with a house. With a summed path of 30, a summed
      // speed of 3 and a heal time of 40, the result is 30 / 3 * 2 + 40 = 60 seconds at game speed
      // 1; the doubling covers the path twice.
      for (std::size_t i = 0; i < workers.size() && i < panel_._targets.size(); ++i)
        if (workers[i]) v += MoveSpeed(workers[i]);
      const bool injured = group && !group->_isHealingStamina;
      const float h =
          db && panel_._targets.front() ? db->StaminaList().GetHealTimer(panel_._targets.front(), injured) : 0.0f;
      seconds = SafeDiv(SafeDiv(p, v) * 2.0f + h, speed);
    }
  } else if (group && cls == C::BuffCaster) {
    panel_._eta = Finite(SafeDiv(settings ? settings->buffCasterWorkTimer : 0.0f, speed));
    seconds = panel_._eta;
  } else if (agent && !panel_._targets.empty()) {
    std::vector<Object_Resources*> work = panel_._targets;
    // The farm is expanded again from the first target's group, so time and amount cover the whole
    // farm even if the target list holds only part of it.
    if (cls == C::Farmer && panel_._targets.front())
      if (Object_Resources_Group* g = panel_._targets.front()->_resourceGroup.Get()) {
        work.clear();
        for (const auto& n : g->resources)
          if (n) work.push_back(n.Get());
      }
    panel_._eta = 0.0f;
    if (IsResourceClass(cls) && db) {
      for (Object_Resources* n : work)
        if (n && n->ObjectResourceData()) amount += db->Costs_().GetGatherValue(cls, n->ObjectResourceData()->level);
    } else {
      amount = WorkETA::GetTotalRewardAmount(work);
    }
    const float v = first ? MoveSpeed(first) : 1.0f;
    // Work done per unit of time, used to turn remaining hit points or building cost into time.
    // Speed and rate are both 1 when there is no worker.
    const float r = first ? SafeDiv(first->Damage(), first->ActionSpeedWithoutPenalty()) : 1.0f;
    const bool isBuilder = first && first->Classes() == C::Builder;
    if (panel_._isCleaningOrder) {
      float p = 0.0f, h = 0.0f;
      glm::vec3 prev = agent->gameObject().transform().Position();
      for (Object_Resources* n : work) {
        if (!n) continue;
        const glm::vec3 at = PositionOf(&n->gameObject());
        p += PathLength(at, prev, agent);
        prev = at;
        h += n->CleaningMaxHp() - n->CleaningDamage();
      }
      // One walk through the stumps in list order plus the remaining cleaning, shared evenly by
      // the workers. A path of 20 at speed 2 and 30 hit points at rate 3 give 10 + 10, so two
      // workers need 10.
      panel_._eta = SafeDiv(SafeDiv(p, v) + SafeDiv(h, r), static_cast<float>(workers.size()));
      amount = static_cast<int>(work.size());
    } else if (!isBuilder) {
      panel_._eta = WorkETA::GetWorkerETA(work, workers, agent, carry, dropOff);
    }
    if (isBuilder && !group->IsHealing() && !group->_isHealingStamina && work.front()) {
      Object_Resources* node = work.front();
      auto* upgrade = Building_Node_Part::Find(node->gameObject(), Building_Node_Part::Kind::Upgrade);
      if (panel_._tier >= 0 && upgrade && panel_._isUpgrading) {
        panel_._eta = SafeDiv(upgrade->UpgradeMaxTimer(), r) * static_cast<float>(work.size());
      } else {
        Object_Resources* site = group->TargetToBuild();
        const Building_Node_Part* built =
            site ? Building_Node_Part::Find(site->gameObject(), Building_Node_Part::Kind::Built) : nullptr;
        // Added rather than assigned, because a cleaning order has already put its cleaning time
        // into the estimate.
        panel_._eta += SafeDiv(built ? built->CostRow()->timeCost : 0.0f, r);
      }
      glm::vec3 start = agent->gameObject().transform().Position();
      // With a priority target the walk is measured between the building and the first stump
      // instead of from where the agent stands.
      if (panel_._priorityTarget) start = PositionOf(&panel_._priorityTarget->gameObject());
      panel_._eta += SafeDiv(PathLength(PositionOf(&node->gameObject()), start, agent), v);
    }
    panel_._eta = Finite(SafeDiv(panel_._eta, speed));
    seconds = panel_._eta;
  } else if (agent && !panel_._huntingTargets.empty()) {
    const std::vector<Fight_Target*> targets(panel_._huntingTargets.begin(), panel_._huntingTargets.end());
    amount = WorkETA::GetTotalRewardAmount(targets);
    panel_._eta = Finite(SafeDiv(WorkETA::GetHunterETA(targets, workers, agent, carry, dropOff), speed));
    seconds = panel_._eta;
  } else if (agent && panel_._hint == Request_Panel::FORCE_NOT_ENOUGH && group && cls == C::Builder && first) {
    Object_Resources* site = nullptr;
    if (const auto& planner = Worker_Group_Hover::getTargetToBuilt.Get()) site = planner(first, false);
    std::vector<Object_Resources*> stumps;
    if (site && site->object_Resources_Clean_Detector)
      stumps = site->object_Resources_Clean_Detector->GetAllUncleanStump();
    float p = 0.0f, h = 0.0f;
    if (!stumps.empty() && stumps.front()) {
      const glm::vec3 firstAt = PositionOf(&stumps.front()->gameObject());
      p = PathLength(firstAt, agent->gameObject().transform().Position(), agent);
      // These legs are each measured from the first stump, not from one stump to the next as in
      // the cleaning order above.
      for (std::size_t i = 1; i < stumps.size(); ++i)
        if (stumps[i]) p += PathLength(PositionOf(&stumps[i]->gameObject()), firstAt, agent);
      if (site) p += PathLength(PositionOf(&site->gameObject()), firstAt, agent);
      for (Object_Resources* st : stumps)
        if (st) h += st->CleaningMaxHp() - st->CleaningDamage();
    }
    float rr = 0.0f, vv = 0.0f;
    for (std::size_t i = 0; i < workers.size(); ++i) {
      if (!workers[i]) continue;
      rr += SafeDiv(workers[i]->Damage(), workers[i]->ActionSpeedWithoutPenalty());
      // All workers add to the cleaning rate, but only as many as there are stumps add to the
      // walking speed: with 3 workers and 2 stumps, three rates and two speeds are summed.
      if (i < stumps.size()) vv += MoveSpeed(workers[i]);
    }
    seconds = SafeDiv(SafeDiv(p, vv) + SafeDiv(h, rr), speed);
    amount = 1;
  }
  seconds = Finite(seconds);
  // Rounds down twice: 119.9 seconds become 119 and then 1 minute, and anything under 60 seconds
  // shows as 0.
  float minutes = std::floor(std::floor(seconds) / 60.0f);
  if (group && cls == C::Farmer && panel_._targets.empty())
    minutes = static_cast<float>(Request_Panel::NORMAL_FARM_ETA_MINUTES);
  panel_.SetFinishIn(minutes, type == 2);
  // Replaces whatever was counted above: a builder group's request always shows an amount of one.
  if (group && cls == C::Builder) amount = 1;
  panel_.SetTextAmount(amount);
  // The explorer was put in the list only for timing and must not stay there as the request's
  // worker.
  if (filledWorkers) panel_._workers.clear();
}

}  // namespace thornveil
