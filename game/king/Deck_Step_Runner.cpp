/*
 * Turns an idle worker group's ask into a request: the ask is filtered, the choice depends on hurt
 * members first and on the class second, and the result is either stored and shown on the bubble
 * or the group is sent back to idle. A group sent back gets an entry in reAsks_, which holds its
 * next ask until the wait has run out; Update then makes the held ask through the same entry
 * point. Units reach the runner through a static hook set in Awake. Beside this, a routine
 * refreshes the worker counter until the village has more than one worker.
 */
#include "game/king/Deck_Step_Runner.hpp"

#include <algorithm>
#include <cmath>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/King_Discovery.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using C = worker_group::Classes;
using HarvesterState = Worker_Group::HarvesterRequestState;

engine::InstanceSlot<Deck_Step_Runner> Deck_Step_Runner::Instance;

namespace {

// Null when the holder or its settings asset is missing; callers then choose their own fallback
// number.
const GameSettingData* Settings() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

const Game_Database* Database() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameDatabase.get() : nullptr;
}

Save::Data* CurrentWorld() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

// Reads 0 without a king or its discovery, so thresholds are compared against an undiscovered
// world.
float DiscoveryPercentage() {
  King* king = King::Instance.Get();
  King_Discovery* discovery = king ? king->kingDiscovery.get() : nullptr;
  return discovery ? discovery->GetDiscoveryPercentage() : 0.0f;
}

bool IsUnmarkedStump() {
  const StumpController* stumps = StumpController::Instance.Get();
  return stumps && stumps->IsHadStump(true);
}

}  // namespace

Deck_Step_Runner* Deck_Step_Runner::Build() {
  return engine::GameObject::Create("Deck_Step_Runner")->AddComponent<Deck_Step_Runner>();
}

void Deck_Step_Runner::Awake() {
  _isFirstStepPass = false;
  Instance.Claim(this);
  onInit_ = World_Controller::onInit().Subscribe([this] { OnGameStart(); });
  // Groups ask through this hook: the runner stands later than the units.
  Worker_Group::groupReadyToOrder = [](Worker_Group* group, bool isForce, bool isTemporaryPositionUsable) {
    // The runner is looked up at call time instead of captured, so an ask made while no runner is
    // there does nothing.
    if (Deck_Step_Runner* runner = Instance.Get()) runner->GroupReadyToOrder(group, isForce, isTemporaryPositionUsable);
  };
}

void Deck_Step_Runner::OnDestroy() {
  onInit_.Reset();
  // When a newer runner holds the slot, the shared hook belongs to it too and has to stay set.
  if (Instance.Get() != this) return;
  Instance.Release(this);
  Worker_Group::groupReadyToOrder = nullptr;
}

void Deck_Step_Runner::Update() {
  const float delta = Game_Clock::Delta();
  // Over a copy: a held ask may send its group home again and add to the list.
  std::vector<Worker_Group*> due;
  for (auto& r : reAsks_) {
    r.waitLeft -= delta;
    if (r.waitLeft <= 0.0f && r.isHeld && r.group) due.push_back(r.group.Get());
  }
  // Entries whose wait is over with no ask held are finished. Held ones stay, because the loop
  // below still has to read their flags.
  std::erase_if(reAsks_, [](const ReAsk& r) { return !r.group || (r.waitLeft <= 0.0f && !r.isHeld); });
  for (Worker_Group* group : due) {
    ReAsk* r = FindReAsk(group);
    // An earlier ask in this loop may have removed or renewed the entry. The lookup goes through
    // live handles, so a group destroyed meanwhile is not found either.
    if (!r || !r->isHeld) continue;
    const bool isForce = r->isForce;
    const bool isTemporaryPositionUsable = r->isTemporaryPositionUsable;
    // The entry goes before the ask is made: left held with its wait spent, it would be asked
    // again on the next Update. The flags are copied out first because r points into this vector.
    std::erase_if(reAsks_, [&](const ReAsk& a) { return a.group.Raw() == group; });
    GroupReadyToOrder(group, isForce, isTemporaryPositionUsable);
  }
}

// The pointer goes into reAsks_ and holds only until that vector next grows or loses an entry.
Deck_Step_Runner::ReAsk* Deck_Step_Runner::FindReAsk(const Worker_Group* group) {
  for (auto& r : reAsks_)
    if (r.group && r.group.Raw() == group) return &r;
  return nullptr;
}

// ---- the step-adding sequence ----

void Deck_Step_Runner::OnGameStart() {
  // A second game start replaces the running sequence, so two never count down the shared timer
  // together.
  if (stepAddRoutine_) StopRoutine(stepAddRoutine_);
  stepAddRoutine_ = StartRoutine(StepAddSequence());
}

engine::Routine Deck_Step_Runner::StepAddSequence() {
  for (;;) {
    co_await engine::WaitFrame{};
    while (Scene_Modes::isCutsceneUsing) co_await engine::WaitFrame{};
    const GameSettingData* settings = Settings();
    // The first pass waits 0.1, later passes wait timerToAddNewStep. Without settings a later pass
    // has no countdown and moves on with the frame waits alone.
    _stepAddTimer = _isFirstStepPass ? (settings ? settings->timerToAddNewStep : 0.0f) : FIRST_STEP_DELAY;
    while (_stepAddTimer > 0.0f) {
      co_await engine::WaitFrame{};
      _stepAddTimer = TimerUpdate::Update(_stepAddTimer, 1.0f);
    }
    // The counter's listeners (hiring, job seekers) refresh, unless a job seeker already waits.
    if (King* king = King::Instance.Get(); king && king->IsWanderingWorkerSpawnable()) king->UpdateWorkerCount();
    co_await engine::WaitFrame{};
    _isFirstStepPass = true;
    Save::Data* world = CurrentWorld();
    // Ends the loop once a second worker is saved, or when there is no world to count in.
    if (!world || world->save_Workers.GetWorkerCount() > 1) co_return;
  }
}

// ---- the ask ----

void Deck_Step_Runner::GroupReadyToOrder(Worker_Group* group, bool isForce, bool isTemporaryPositionUsable) {
  if (!group) return;
  Worker_Group_Hover* hover = group->_workerGroupHover.Get();
  if (!hover) return;
  // A bubble already on offer is kept as it is; a forced ask works out a new request over it.
  if (hover->IsBubbleEnable() && !isForce) return;
  if (group->IsCurrentWorkNotFinished() || !group->IsJobDone()) return;
  // A group keeps its temporary set for life, so the set it holds now decides.
  const King_Idle_Positions* held = group->IdlePositions();
  const bool isFixedSpot = held && !held->IsTemporary();
  if (!isFixedSpot && group->IsLineUp() && !isTemporaryPositionUsable) return;
  if (ReAsk* r = FindReAsk(group); r && r->waitLeft > 0.0f) {
    // Too soon after the last ask sent it home: made once the second has passed.
    r->isHeld = true;
    // Asks made during the wait merge into one, keeping the wider permission of each: a forced ask
    // followed by an unforced one is still made as forced.
    r->isForce = r->isForce || isForce;
    r->isTemporaryPositionUsable = r->isTemporaryPositionUsable || isTemporaryPositionUsable;
    return;
  }
  // A temporary group skips the separation below and goes straight to its request.
  if (group->IsTemporaryGroup()) {
    GroupReadyToOrderPhase2(group);
    return;
  }
  // The hurt go off to heal first; the rest are offered their request.
  engine::Handle<Deck_Step_Runner> self(this);
  group->SeperateWorker(
      false,
      [self](Worker_Group* g) {
        if (Deck_Step_Runner* runner = self.Get()) runner->GroupReadyToOrderPhase2(g);
      },
      group);
}

void Deck_Step_Runner::GroupReadyToOrderPhase2(Worker_Group* group) {
  // The separation may leave a group without members, and there is then nobody to offer a request
  // to.
  if (!group || !group->FirstWorker()) return;
  OnRequestActionOrder(group->GetClasses(), group);
}

void Deck_Step_Runner::OnRequestActionOrder(worker_group::Classes classes, Worker_Group* group) {
  if (!group) return;
  onRequestActionOrder.Raise(group);
  Request request;
  // Hurt members outrank the class: a hunter group with one hurt member gets a healing request and
  // no beast is chosen.
  request.isHealing = group->IsAnyWorkerHurt();
  bool isMade = true;
  if (request.isHealing) {
    // Without the healing registry the heal is offered; with it only while a house is free.
    const auto& nearestHouse = Worker_Group::getNearestHouse.Get();
    isMade = !nearestHouse || nearestHouse(group->FirstWorker(), {}) != nullptr;
  } else if (classes == C::Hunter) {
    isMade = ChooseHunt(group, request);
  } else if (classes == C::Builder) {
    isMade = ChooseBuild(group, request);
  } else if (classes == C::Farmer) {
    const King* king = King::Instance.Get();
    // The request is made in both cases. With no farm free it carries the hint and tier 99 in
    // place of tier 1.
    if (king && king->IsStillHadFarm()) {
      request.farmTier = 1;
    } else {
      request.farmTier = 99;
      request.hint = "warning_need_more_farm";
    }
  } else if (classes == C::Harvester) {
    isMade = ChooseHarvest(classes, group, request);
  } else {
    ChooseGather(classes, request);
  }
  if (isMade)
    MakeRequest(classes, group, request);
  else
    BackToIdle(group);
}

bool Deck_Step_Runner::ChooseHunt(Worker_Group* group, Request& request) {
  const GameSettingData* settings = Settings();
  const Game_Database* database = Database();
  King* king = King::Instance.Get();
  const int hunters = static_cast<int>(group->Hunters().size());
  // Each value is the chance of passing that level over.
  const float passOver[6] = {0.0f,
                             0.0f,
                             settings ? settings->L2P : 1.0f,
                             settings ? settings->L3P : 1.0f,
                             settings ? settings->L4P : 1.0f,
                             settings ? settings->L5P : 1.0f};
  const float discovery = DiscoveryPercentage();
  int chosen = 0;
  // Walks from level 5 down to 2 and takes the first level that is discovered far enough and wins
  // its roll. With L5P at 0.7, a roll of 0.8 takes level 5, while 0.6 passes on to level 4.
  // Falling through leaves chosen at 0, which means level 1.
  for (int lv = 5; lv >= 2 && database; --lv) {
    if (discovery > database->BeastSpawnList().GetDiscoveryPercentageNeedByLevel(lv) &&
        SettingConst::RandomFloat() > passOver[lv]) {
      chosen = lv;
      break;
    }
  }
  // Dead beasts ready to come back are brought back before any shortfall is counted: spawning
  // first would leave every body of the level on the ground for good and grow the map without end.
  if (king) king->CheckToRespawnBeast(chosen > 0 ? chosen : 1);
  if (chosen > 0) {
    CheckBeast(chosen, hunters);
    if (king && king->IsHadAvailableBeast(chosen)) {
      request.beastLv = chosen;
      return true;
    }
  } else {
    CheckBeast(1, hunters);
  }
  // Also reached when the chosen level has no beast free: the hunt drops to level 1 for now,
  // although more beasts of the chosen level may have been asked for.
  request.beastLv = 1;
  if (king && king->IsHadAvailableBeast(1)) return true;
  if (king) king->CheckToRespawnBeast(1);
  // With no beast free, a lined-up group goes back to idle, while a group out of the line still
  // gets its level 1 request.
  return !group->IsLineUp();
}

bool Deck_Step_Runner::ChooseBuild(Worker_Group* group, Request& request) {
  const GameSettingData* settings = Settings();
  Object_Resources* site = getTargetToBuilt ? getTargetToBuilt(group->FirstWorker()) : nullptr;
  const float r = SettingConst::RandomFloat();
  if (getNextUpgrade) {
    const auto [next, upgradeCount] = getNextUpgrade();
    if (next) {
      // A tier of 0 or more doubles as the sign that an upgrade was found; the choice below tests
      // it.
      request.tier = upgradeCount;
      group->TargetToUpgrade(next);
    }
  }
  const Object_Resources_Clean_Detector* clean = site ? site->object_Resources_Clean_Detector.Get() : nullptr;
  const bool isCleaned = clean && clean->IsCleaned();
  const bool isReady = clean && clean->IsReadyToClean();
  const bool canCleanStump = settings && settings->isBuilderCanCleanStump;
  const bool isNewHouse = settings && r <= settings->newHouseP;
  auto cleanUp = [&] {
    request.isCleanUpStump = true;
    request.tier = 99;
    group->TargetToUpgrade(nullptr);
  };
  auto build = [&] {
    request.tier = -1;
    group->TargetToUpgrade(nullptr);
  };
  // The roll decides what comes before an upgrade. With newHouseP at 0.3, a roll of 0.2 prefers
  // cleaning or building on the site, and 0.8 prefers the upgrade. Either way the other work is
  // the fallback, and the hint appears when neither a site nor an upgrade can be used.
  if (canCleanStump && isNewHouse && site && isReady && !isCleaned)
    cleanUp();
  else if (isNewHouse && site && isCleaned)
    build();
  else if (request.tier >= 0)
    request.isUpgrade = true;
  else if (site && isCleaned)
    build();
  else if (canCleanStump && site && isReady && !isCleaned)
    cleanUp();
  else {
    request.hint = "warning_need_more_land";
    build();
  }
  return true;
}

bool Deck_Step_Runner::ChooseHarvest(worker_group::Classes classes, Worker_Group* group, Request& request) {
  const GameSettingData* settings = Settings();
  King* king = King::Instance.Get();
  const float stumpP = settings ? settings->stumpP : 1.0f;
  // Asking has a side effect: the king raises onNeedMoreZone when nothing is left. The cycling
  // branch below calls it for that effect and drops the answer.
  auto isCutterLeft = [&] { return king && king->IsHadAvailableCutterResource(classes); };
  if (settings && settings->isBuilderCanCyclingRequest) {
    if (SettingConst::RandomFloat() > stumpP && IsUnmarkedStump())
      request.isCleanUpStump = true;
    else
      isCutterLeft();
    return true;
  }
  // Stays None unless a branch sets it, so a group that has run out of stumps or nodes chooses
  // afresh at its next ask. Until then it repeats the kind of work it began.
  HarvesterState next = HarvesterState::None;
  bool isMade = true;
  switch (group->GetHarvesterRequestState()) {
    case HarvesterState::None:
      if (SettingConst::RandomFloat() > stumpP && IsUnmarkedStump()) {
        request.isCleanUpStump = true;
        next = HarvesterState::CleanStump;
      } else if (isCutterLeft()) {
        next = HarvesterState::Takedown;
      }
      break;
    case HarvesterState::CleanStump:
      if (IsUnmarkedStump()) {
        request.isCleanUpStump = true;
        next = HarvesterState::CleanStump;
      } else {
        // No stump is left: a lined-up group goes to idle, another gets a request without the
        // clean-up flag.
        isMade = !group->IsLineUp();
      }
      break;
    case HarvesterState::Takedown:
      if (isCutterLeft())
        next = HarvesterState::Takedown;
      else
        isMade = !group->IsLineUp();
      break;
  }
  group->GetHarvesterRequestState(next);
  return isMade;
}

void Deck_Step_Runner::ChooseGather(worker_group::Classes classes, Request& request) {
  if (classes == C::BuffCaster) return;
  King* king = King::Instance.Get();
  // For classes other than the miner this call matters only through the onNeedMoreZone it may
  // raise; their request keeps its defaults.
  if (!king || !king->IsHadAvailableCutterResource(classes)) return;
  if (classes != C::Miner) return;
  const GameSettingData* settings = Settings();
  if (!settings || DiscoveryPercentage() <= settings->marbleBuild_discoveryPercentage) return;
  // A roll above chanceToGatherMarble picks marble, so a higher setting makes marble rarer: at
  // 0.7, a roll of 0.8 takes marble and 0.5 goes on to stone. Marble still steps in when no stone
  // is left.
  if (king->IsHadAvailableMarble(classes, false, 0) && SettingConst::RandomFloat() > settings->chanceToGatherMarble)
    request.isMarble = true;
  else if (!king->IsHadAvailableStone(classes, false, 0))
    request.isMarble = king->IsHadAvailableMarble(classes, false, 0);
}

void Deck_Step_Runner::BackToIdle(Worker_Group* group) {
  // The next ask waits a second, also one made while the group goes home below.
  ReAsk* r = FindReAsk(group);
  if (!r) r = &reAsks_.emplace_back(ReAsk{engine::Handle<Worker_Group>(group)});
  r->waitLeft = RE_ASK_DELAY;
  r->isHeld = false;
  r->isForce = false;
  r->isTemporaryPositionUsable = false;
  if (Worker_Group_Hover* hover = group->_workerGroupHover.Get()) hover->TurnOffHover();
  group->RefreshWorkerStatus();
  group->ReturnIdlePosition(true, false);
}

void Deck_Step_Runner::MakeRequest(worker_group::Classes classes, Worker_Group* group, const Request& request) {
  const Deck_Data::Step step = Deck_Data::GetStep(Deck_Data::Action::Action, classes);
  // The record is stored under the group's object name, so two groups must not share one. The
  // bubble and the commander hook receive the same values as the record.
  if (Save::Data* world = CurrentWorld())
    world->stamina_Inventory.StoreWorkToReOrder(step, group->gameObject().Name(), request.tier, request.isCleanUpStump,
                                                request.farmTier, request.isHealing, request.beastLv, request.hint,
                                                request.isUpgrade, request.isMarble);
  if (Worker_Group_Hover* hover = group->_workerGroupHover.Get())
    hover->OnActionOrderRequested(step, request.tier, request.isCleanUpStump, request.farmTier, request.isHealing,
                                  request.beastLv, request.hint, request.isUpgrade, request.isMarble);
  if (auto* skin = group->gameObject().GetComponent<WorkerGroupBubbleSkin>()) skin->Setup(group->IsHero());
  if (commanderOrderRequested)
    commanderOrderRequested(step, group, request.tier, request.isCleanUpStump, request.farmTier, request.isHealing,
                            request.beastLv, request.hint, request.isUpgrade, request.isMarble);
}

void Deck_Step_Runner::CheckBeast(int beastLevel, int workerCount) {
  const Game_Database* database = Database();
  const King* king = King::Instance.Get();
  if (!database) return;
  const int drops = database->GetBeastDropCountByLv(beastLevel);
  // Without drops per beast no number of beasts can make up the shortfall.
  if (drops <= 0) return;
  // Three hunters at 10 resources each need 30. With 4 drops a beast and 2 beasts free there are
  // 8, so (30 - 8) / 4 = 5.5 is rounded up and 6 more are asked for.
  const float need = static_cast<float>(workerCount) *
                     static_cast<float>(database->BeastSpawnList().GetResourcesPerHunterByLevel(beastLevel));
  const float have =
      static_cast<float>(drops) * static_cast<float>(king ? king->GetAvailableBeastCount(beastLevel) : 0);
  if (have < need && onNeedMoreBeast.ListenerCount() > 0)
    onNeedMoreBeast.Raise(beastLevel, static_cast<int>(std::ceil((need - have) / static_cast<float>(drops))));
}

}  // namespace thornveil
