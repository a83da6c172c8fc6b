/*
 * Carries a request from the tap that opens it to the moment it is answered or dropped. Groups
 * enter through OnWorkerGroupBubbleTap, hires through OnNewWorkerTap and trips through
 * OnSpecialLocationTap; each stores the request in shared fields, has it priced and then opens a
 * sub panel, while automatic and replayed requests can be answered unseen. Finding targets, taking
 * answers and filling the display are handed to target, payment and pages, which work on the same
 * request. Because the fields outlive a request, an entry must reset the ones its steps read, and
 * targets, price and answers must be set up in that order.
 */
#include "game/king/Request_Panel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Saved_Counter.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/CostUtilities.hpp"
#include "game/king/Explorer_Panel_Link.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/king/Request_Panel_Reads.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/Range_Hint.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Dungeon_Site.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Pink_Bean_Site.hpp"
#include "game/world/Portal.hpp"

namespace thornveil {

using namespace engine;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using namespace request_panel_reads;

InstanceSlot<Request_Panel> Request_Panel::Instance;

namespace {

// Asks for the hierarchy and not the button's own flag, so a No button inside a closed sub panel
// does not count as visible.
bool IsButtonActive(const Handle<Button>& b) { return b && b->gameObject().ActiveInHierarchy(); }

}  // namespace

void Request_Panel::Awake() {
  Base_Panel::Awake();
  // A second panel does not take the slot from the first one.
  Instance.ClaimIfEmpty(this);
  // No worker count equals -1, so this marks that no hire has been priced yet.
  _lastWorkerAmount = -1;
  // Links a button to a member function and skips buttons the scene does not have. The lambda
  // holds a bare this, so the subscription must end before the panel does; OnDestroy sees to that.
  auto wire = [this](const Handle<Button>& b, void (Request_Panel::*fn)()) {
    if (b) subscriptions_ += b->AddListener([this, fn] { (this->*fn)(); });
  };
  wire(btnActionNo, &Request_Panel::OnActionNoBtnTap);
  wire(btnActionYes, &Request_Panel::OnActionYesBtnTap);
  // The free and the paid button share one handler, which works from the price in _cost and not
  // from the button that was pressed.
  wire(btnActionYesFree, &Request_Panel::OnActionYesBtnTap);
  wire(btnActionYesNotEnough, &Request_Panel::OnNotEnoughBtnTap);
  wire(btnNewWorkerYesNotEnough, &Request_Panel::OnNotEnoughBtnTap);
  wire(btnExplorerYesNotEnough, &Request_Panel::OnNotEnoughBtnTap);
  wire(btnHealingYesNotEnough, &Request_Panel::OnNotEnoughBtnTap);
  wire(btnActionRewardedRequest, &Request_Panel::OnActionYesBtnTapRewarded);
  wire(btnNewWorkerNo, &Request_Panel::OnNewWorkerNoBtnTap);
  wire(btnExplorerNo, &Request_Panel::OnExplorerNoBtnTap);
  wire(btnExplorerYes, &Request_Panel::OnExplorerYesBtnTap);
  wire(btnExplorerYesFree, &Request_Panel::OnExplorerYesBtnTap);
  wire(btnHealingNo, &Request_Panel::OnHealingNoBtnTap);
  wire(btnHealingYes, &Request_Panel::OnHealingYesBtnTap);
  wire(btnHealingYesFree, &Request_Panel::OnHealingYesBtnTap);
  subscriptions_ += Worker_Group_Hover::onRequestBubbleTap.Subscribe(
      [this](const std::string& t, const std::string& c, int o, int n) { OnActionTap(t, c, o, n); });
  // A job seeker's hire bubble names its request the same way.
  subscriptions_ += Wandering_Worker_Bubble::onRequestBubbleTap.Subscribe(
      [this](const std::string& t, const std::string& c, int o, int n) { OnActionTap(t, c, o, n); });
  // Carries the whole hire request, unlike the bubble taps above, which just record the two names
  // used in later events.
  subscriptions_ += Wandering_Worker_Bubble::onNewWorkerTapEvent.Subscribe(
      [this](bool isAuto, const Deck_Data::Step& step, const std::vector<Worker*>& workers, bool isForceShow) {
        OnNewWorkerTap(isAuto, step, workers, isForceShow);
      });
  subscriptions_ += Touch_Tap::onPortalTap.Subscribe([this](GameObject* o) { OnPortalTap(o); });
  subscriptions_ += Touch_Tap::onDungeonTap.Subscribe([this](GameObject* o) { OnDungeonTap(o); });
  subscriptions_ += Touch_Tap::onPinkBeanTap.Subscribe([this](GameObject* o) { OnPinkBeanTap(o); });
  subscriptions_ +=
      Touch_Tap::onMuseumTakedownBubbleTap.Subscribe([this](GameObject* o) { OnMuseumTakedownBubbleTap(o); });
  subscriptions_ += Tutorial::onShowActionTutorialInPanel().Subscribe([this] { OnActionTutorialTap(); });
  subscriptions_ += Tutorial::onShowNewWorkerTutorialInPanel().Subscribe([this] { OnNewWorkerTutorialTap(); });
  subscriptions_ += Tutorial::onTutorialDone().Subscribe([this] { OnDoneTutorial(); });
}

// Starts a hire request. It drops the group and the flags that would change the price or the
// answer, works out the candidates, and then either answers by itself or opens the hire sub panel.
void Request_Panel::OnNewWorkerTap(bool isAutoOrder, const Deck_Data::Step& step, const std::vector<Worker*>& workers,
                                   bool isForceShow) {
  ++newWorkerTapCount;
  _isFromAutoOrder = isAutoOrder;
  _step = step;
  _newWorkerCallers.clear();
  // Callers are kept as handles, so a worker that disappears while the panel is open reads as null
  // instead of dangling.
  for (Worker* w : workers) _newWorkerCallers.emplace_back(w);
  _workerGroup = {};
  _isHealing = _isDungeon = _isPinkBean = _isBossFight = false;
  _hint.clear();
  // This fills in the candidates and the price, so it has to come before CanPayCost below.
  ParseNewWorkerData();
  const GameSettingData* settings = SettingData();
  // Both the setting and the flag of this request are needed; an automatic request with the
  // setting off still opens the panel.
  if (settings && settings->isAutomaticOrder && isAutoOrder) {
    // A hire that cannot be paid for is declined at once, without showing anything.
    if (!CanPayCost()) {
      OnNewWorkerNoBtnTap();
      return;
    }
    // Among the listed candidates when there are any; the calculator's classes only without.
    const bool two = _wanderingWorkers.size() > 1 || (_wanderingWorkers.empty() && IsHadCalculateHiringWorker(2));
    const bool one = !_wanderingWorkers.empty() || IsHadCalculateHiringWorker(1);
    // Two choices are drawn between at random, a single one is taken as index 0, and none gives
    // -1, which ends the request on the next line.
    _selectNewWorkerIndex = two ? engine::Random::Range(0, 2) : (one ? 0 : -1);
    if (_selectNewWorkerIndex < 0) return;
    OnNewWorkerYesBtnTap();
    return;
  }
  ShowPanel(1, isForceShow, false);
  CloseAllPanel();
  SetActive(objNewWorkerPanel, true);
}

bool Request_Panel::IsHadWanderingWorker(int amount) const {
  return amount > 0 && static_cast<int>(_wanderingWorkers.size()) >= amount;
}

// The left side stands for the first choice, so one hire needs just the left class and two need
// both. Any other amount is answered with false.
bool Request_Panel::IsHadCalculateHiringWorker(int amount) const {
  const CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get();
  if (amount <= 0 || !calc) return false;
  if (amount == 2) return calc->WorkerClassLeftSide != C::Null && calc->WorkerClassRightSide != C::Null;
  if (amount == 1) return calc->WorkerClassLeftSide != C::Null;
  return false;
}

// Collects the candidates, prices the hire and preselects a candidate when there is no real
// choice. The king's newcomers come first, visitors replace them, and the calculator is used only
// if the list is still empty.
void Request_Panel::ParseNewWorkerData() {
  _wanderingWorkers.clear();
  Save* save = SaveStatic::Save();
  const int count = WorldWorkerCount();
  // A missing save counts as not being in the first world, which turns the teaching order off.
  const bool firstWorld = save && save->currentWorld == 0;
  if (King* king = King::Instance.Get())
    for (const auto& h : king->NewComerWorkers()) {
      Worker* w = h.Get();
      if (!w) continue;
      // The first two hires of the first world teach the food run, then the berry bushes.
      if (firstWorld && count == 0) {
        if (w->Classes() != C::Hunter) continue;
      } else if (firstWorld && count == 1) {
        if (w->Classes() != C::Harvester) continue;
      }
      _wanderingWorkers.emplace_back(w);
      // One candidate is enough for the two teaching hires. With a single entry in the list, index
      // 0 is preselected below and the player is not asked to choose.
      if (firstWorld && count <= 1) break;
    }
  const bool visitorHire =
      _step.action == Deck_Data::Action::Explore ||
      (_step.action == Deck_Data::Action::NewWorker && (_step.classes == C::God || _step.classes == C::Commander));
  // For explorers, gods and commanders the callers that came with the event replace the newcomers
  // gathered above.
  if (visitorHire) _wanderingWorkers = _newWorkerCallers;
  // With waiting candidates the calculator's classes are not needed. Without them it must run
  // here, before IsHadCalculateHiringWorker reads its two sides.
  if (CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get(); calc && _wanderingWorkers.empty()) {
    calc->Calculate(false);
    calc->CalculateNewWorkerCost();
  }
  SetupCost();
  // A lone candidate is chosen in advance. With two or more the choice is cleared, so a Yes does
  // nothing until the player picks one.
  if (_wanderingWorkers.size() == 1)
    _selectNewWorkerIndex = 0;
  else if (_wanderingWorkers.size() > 1 || IsHadCalculateHiringWorker(2))
    OnDeselectWorkerBtnTap();
  else if (IsHadCalculateHiringWorker(1))
    _selectNewWorkerIndex = 0;
}

// Clears the choice and, the first time two candidates are offered, points a hint at the right
// one. The save flag keeps it from appearing again.
void Request_Panel::OnDeselectWorkerBtnTap() {
  _selectNewWorkerIndex = -1;
  const bool two = _wanderingWorkers.size() > 1 || IsHadCalculateHiringWorker(2);
  Save* save = SaveStatic::Save();
  // With a single choice the flag stays unset, so the hint waits for the first real pair.
  if (!two || !save || save->isTwoNewWorkerTutorialSeen) return;
  save->isTwoNewWorkerTutorialSeen = true;
  // The first choice of two points at the right one.
  HintTutorial* hint = HintTutorial::Instance.Get();
  if (!hint || !btnRightWorker) return;
  const glm::vec3 p = btnRightWorker->gameObject().transform().Position();
  hint->ShowInCanvas({p.x + 50.0f, p.y + 50.0f}, HintTutorial::HintType::Any, &btnRightWorker->gameObject());
}

// Choosing either side also takes down the hint that pointed at the right one.
void Request_Panel::SelectNewWorker(int index) {
  if (HintTutorial* hint = HintTutorial::Instance.Get()) hint->DeleteHint(HintTutorial::HintType::Any);
  _selectNewWorkerIndex = index;
}

// Settles the hire in a strict order: find the worker, pay, add the worker or raise the visitor
// event, report, hide the panel, then record what was chosen and rejected. Everything that can
// refuse the hire comes before the first change to the world.
void Request_Panel::OnNewWorkerYesBtnTap() {
  King* king = King::Instance.Get();
  Save* save = SaveStatic::Save();
  Save::Data* d = WorldData();
  if (_selectNewWorkerIndex < 0 || !king || !save || !d) return;
  CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get();
  const std::size_t index = static_cast<std::size_t>(_selectNewWorkerIndex);
  Worker* chosen = nullptr;
  C hired = C::Null;
  if (!_wanderingWorkers.empty()) {
    // An index with no candidate hires nothing and costs nothing.
    if (index >= _wanderingWorkers.size() || !(chosen = _wanderingWorkers[index].Get())) return;
    hired = chosen->Classes();
  } else if (calc && index <= 1) {
    // Index 0 means the left class and 1 the right. Other indexes leave hired at Null and the hire
    // stops below.
    hired = index == 0 ? calc->WorkerClassLeftSide : calc->WorkerClassRightSide;
  }
  if (hired == C::Null) return;
  Wandering_Worker::ReturnLatestTapWandererBubble();
  if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  // A request replayed after a load is not charged. Otherwise a failed payment ends the hire here,
  // before any worker has been added.
  if (!IsFromLogin() && !PayCost()) return;
  const bool visitorHire =
      _step.action == Deck_Data::Action::NewWorker && (_step.classes == C::God || _step.classes == C::Commander);
  // Gods and commanders are not added through the king here; the listeners of the matching event
  // receive the visitor instead.
  if (visitorHire) {
    if (Worker* visitor = _newWorkerCallers.empty() ? nullptr : _newWorkerCallers.front().Get())
      (_step.classes == C::Commander ? onCommanderHired : onGodHired).Raise(visitor);
  } else {
    // A waiting candidate is hired where it stands. A calculated one gets a random position, or
    // the origin if none is found.
    const glm::vec3 at =
        chosen ? chosen->transform().Position() : CalculateDistance::GetBasicRandomPosition().value_or(glm::vec3(0.0f));
    king->AddWorker(hired, nullptr, true, false, chosen, true, false, at, 0.0f, 0.0f, false,
                    worker_group::SubClasses::None, false);
  }
  // A replay is not reported and does not raise the saved request counter.
  if (!IsFromLogin()) {
    onRequestPanelAccept.Raise(_lastRequestWorkerClass, _lastRequestContent, RequestOrder(), WorldWorkerCount());
    saved_counter::Raise(save->requestOrder);
  }
  // An automatic hire hides the panel at once; one made by the player gets half a second.
  if (_isFromAutoOrder)
    HidePanel(true, false, 0.0f, false, false, false);
  else
    HidePanel(false, false, 0.5f, true, true, false);
  if (auto* a = MainPanelAnimator()) a->SetInteger("key", 2);
  // The count is read after the hire, so the choice is recorded from the second worker on.
  if (d->save_Workers.GetWorkerCount() >= 2) {
    d->lastChooseType = hired;
    // Goes through the chosen candidate too, because its fog must also follow it again; the index
    // check further down spares it from being rejected.
    if (!_wanderingWorkers.empty()) {
      for (std::size_t i = 0; i < _wanderingWorkers.size(); ++i) {
        Worker* other = _wanderingWorkers[i].Get();
        if (!other) continue;
        // The fog opened around a waiting candidate follows it again.
        if (auto* revealer = other->temporaryFogOfWarRevealer.Get()) {
          revealer->isStayStill = false;
          revealer->TemporaryReveal(&other->gameObject(), false);
        }
        if (i == index) continue;
        king->RejectWanderingWorker(other->WorkerGroup(), other, false, false);
        // With several candidates turned down, the last one in the list is the one remembered.
        d->lastNotChooseType = other->Classes();
        if (Emoji_Bubble* sad = other->EmojiBubble())
          sad->ShowEmoji(
              Emoji_Bubble::EmojiType::Sad,
              [h = Handle<Worker>(other)] {
                // The bubble hides after a delay, and the rejected worker may be gone by then; the
                // handle turns that into a skipped call.
                if (h) h->OnEmojiHide();
              },
              2.0f, nullptr, 10, 0.0f, 1.2f, 1.0f);
      }
    } else if (calc) {
      // The side not taken is recorded only if the calculator had a class there. Taking index 0
      // records the right class, taking index 1 the left.
      if (index == 0 && calc->WorkerClassRightSide != C::Null) d->lastNotChooseType = calc->WorkerClassRightSide;
      if (index == 1 && calc->WorkerClassLeftSide != C::Null) d->lastNotChooseType = calc->WorkerClassLeftSide;
    }
  }
  // Cleared after the loops above have read it, so that the finished hire leaves no candidates
  // behind for another Yes.
  _wanderingWorkers.clear();
  if (calc) calc->SetIsCalculate(false);
}

void Request_Panel::OnDestroy() {
  Base_Panel::OnDestroy();
  // The handlers hold a bare this, so an event raised after this point must not find them.
  subscriptions_.Clear();
  // A panel gone with its scene must not keep receiving requests.
  Instance.Release(this);
}

// Both flags are needed: _isFromLogin keeps its value after the replay is over, and the static
// flag alone would also cover requests that did not come from it.
bool Request_Panel::IsFromLogin() const { return ReLogin_ReOrder::isReorderNow && _isFromLogin; }

// While assets load the panel is not visible yet but already reports itself open, so a caller that
// asks does not take the screen for free.
bool Request_Panel::IsAnyPanelOpen() const { return _isWaitingToShow || Base_Panel::IsAnyPanelOpen(); }

bool Request_Panel::GetIsHideBannerAdWhenActive() const {
  // The ad offer hides the banner; without it the rewarded button decides.
  if (const Explorer_Panel_Link* part = _explorerPanel.Get(); part && part->IsAdAboutToWatch()) return true;
  if (const auto& adAbout = isExplorerAdAboutToWatch.Get())
    if (adAbout()) return true;
  // When the button exists its own state is the answer, even if that is false; the base class is
  // asked only when there is no button.
  if (btnActionRewardedRequest) return btnActionRewardedRequest->gameObject().ActiveSelf();
  return Base_Panel::GetIsHideBannerAdWhenActive();
}

// Remembers the worker type and content for onRequestPanelAccept, which fires later when a hire is
// accepted. The two numbers are ignored because fresh ones are read at that time.
void Request_Panel::OnActionTap(const std::string& workerType, const std::string& requestContents, int, int) {
  _lastRequestWorkerClass = workerType;
  _lastRequestContent = requestContents;
}

// ---------------------------------------------------------------- opening a group's request

void Request_Panel::OnWorkerGroupBubbleTap(bool isFromLogin, bool isAutoTap, Worker_Group* workerGroup,
                                           Deck_Data::Step step, int tier, bool isCleanUpOrder, int farmTier,
                                           bool isHealing, int beastLv, std::string hint, bool isMarble,
                                           float adTimer) {
  // Stores every argument before any parsing, since the steps that follow read the fields. A
  // request may come from a player's tap, an automatic order, a replay after a load, or the switch
  // to rest, which calls this method again from inside ParseData.
  _isFromLogin = isFromLogin;
  _isFromAutoOrder = isAutoTap;
  _workerGroup = workerGroup;
  _step = step;
  _tier = tier;
  _isCleaningOrder = isCleanUpOrder;
  _farmTier = farmTier;
  _isHealing = isHealing;
  _beastLv = beastLv;
  _hint = std::move(hint);
  _isMarble = isMarble;
  _isMuseum = _isDungeon = _isPortal = _isPinkBean = false;
  // A running ad timer marks the request as an ad offer; SetupCost then switches on the rewarded
  // button.
  _isAd = adTimer > 0.0f;
  // Marks the group as busy with the panel. The exit without targets and the not-enough path clear
  // the mark again.
  if (workerGroup) workerGroup->IsUsingRequestPanel(true);
  // Level 99 is treated as a boss fight, level 98 is still an ordinary hunt.
  _isBossFight = beastLv > 98;

  if (_isHealing) {
    ParseHealingData();
  } else {
    ParseData();
    // The stamina step opened a rest request in this one's place: its own flow has run.
    if (workerGroup && workerGroup->_isHealingStamina) return;
    // This request came in as work, so _isHealing can be set here only if the stamina step changed
    // it.
    if (workerGroup && _isHealing) return;
  }

  Worker_Group* group = _workerGroup.Get();
  const C cls = group ? group->GetClasses() : C::Builder;
  // With no target and no hint there is nothing to ask the player, so the request is dropped. A
  // BuffCaster is let through because it needs no target.
  if (cls != C::BuffCaster && _huntingTargets.empty() && _targets.empty() && _hint.empty() && group) {
    group->IsUsingRequestPanel(false);
    // In a replay the group is made ready to order again at once; otherwise it walks back to its
    // idle place and is checked if it is not lined up.
    if (IsFromLogin()) {
      group->ForceRequestReadyToOrder();
    } else {
      group->ReturnIdlePosition(true, false);
      if (!group->IsLineUp()) group->CheckIsReadyToOrder(false, false, nullptr);
    }
    return;
  }
  // A hint normally means refusal without opening the panel. FORCE_NOT_ENOUGH and farmers go on,
  // so that the player sees the request with its not-enough answer.
  if (!_hint.empty() && _hint != FORCE_NOT_ENOUGH && cls != C::Farmer) {
    OnNotEnoughBtnTap();
    return;
  }
  // Replayed and automatic requests are answered here from the objects CostChecking and SetupCost
  // have just switched on, and the panel does not open.
  if (IsFromLogin() || _isFromAutoOrder) {
    if (_isHealing) {
      // A free price can show beside the not-enough object, and free wins: the request is declined
      // only when it is not free.
      if (IsActive(objHealingYesNotEnough) && !IsActive(objHealingYesFree))
        OnHealingNoBtnTap();
      else
        OnHealingYesBtnTap();
      return;
    }
    const Stamina_List* table = Database() ? &Database()->StaminaList() : nullptr;
    // Holds only if the stamina table forbids work at zero stamina and the current row demands
    // rest. Such a group is turned down even when the price could be paid.
    const bool forcedRest = table && !table->isZeroStaminaWorkable && _staminaData.isRequestForceRest;
    if ((IsActive(objActionYesNotEnough) && !IsActive(objActionYesFree)) || forcedRest)
      OnActionNoBtnTap();
    else
      OnActionYesBtnTap();
    return;
  }
  // Opening may have to wait for assets, so the lambda checks a handle first in case the panel was
  // destroyed meanwhile.
  auto show = [this, handle = Handle<Request_Panel>(this)] {
    if (!handle) return;
    _isWaitingToShow = false;
    ShowPanel(1, false, false);
    if (auto* a = MainPanelAnimator()) a->SetInteger("key", 0);
    if (_isHealing)
      ShowHealingPanel();
    else
      ShowActionPanel();
  };
  if (AddressableLoading* loading = AddressableLoading::Instance.Get()) {
    // Set before the wait begins, because the callback clears it; the other order could leave it
    // set if the callback ran at once.
    _isWaitingToShow = true;
    loading->WaitForLoad(show);
  } else {
    show();
  }
}

void Request_Panel::ParseData() {
  // Targets come first: the reward name, the price and the description below depend on what was
  // found.
  SetupTarget();
  // Replays and boss fights skip the stamina step, so neither can be turned into a rest request
  // here.
  if (IsFromLogin() || _isBossFight) {
    if (_isBossFight) {
      // ParseStamina normally lights the boss header, so it is done by hand when that step is
      // skipped.
      SetupStaminaHeader(imgsHeaderBoss, true, -1);
      SetActive(objStaminaHint, false);
    }
  } else {
    ParseStamina(false);
    if (_isHealing) return;  // switched to rest
  }
  // The reward name goes before the description that prints it, and SetupCost before CostChecking,
  // which compares the price with what the player owns.
  SetupReward();
  SetupETA(-1);
  SetupCost();
  CostChecking();
  SetupWorkDescription(false);
  SetupIllustration();
  onBossHeader.Raise(_isBossFight, _huntingTargets.empty() ? nullptr : _huntingTargets.front());
  // Comes last because it may overwrite the hint text that ParseStamina wrote.
  NeedMoreFarmerHint();
}

// ---------------------------------------------------------------- explorer trips

void Request_Panel::OnSpecialLocationTap(int type) {
  // Clears what a group's request left in the fields, since a trip has no group, tier or hint. The
  // tapped place is kept, as the tap handlers set it just before this call.
  _hint.clear();
  _tier = -1;
  _farmTier = -1;
  _isFromAutoOrder = false;
  _workerGroup = {};
  _isCleaningOrder = _isPinkBean = _isHealing = _isMuseum = _isDungeon = _isPortal = false;
  // A boss request answered before must not turn the trip into a fight that sends nobody out.
  _isBossFight = false;
  _step = Deck_Data::GetStep(Deck_Data::Action::Explore, C::Explorer);
  _workers.clear();
  // Runs before the panel is shown, so it opens already filled in; ParseExplorerData also sets the
  // flag of the trip's type, which were all cleared above.
  ParseExplorerData(type);
  auto show = [this, handle = Handle<Request_Panel>(this)] {
    if (!handle) return;
    _isWaitingToShow = false;
    if (auto* a = MainPanelAnimator()) a->SetInteger("key", 0);
    ShowPanel(1, false, false);
    CloseAllPanel();
    SetActive(objExplorerPanel, true);
  };
  if (AddressableLoading* loading = AddressableLoading::Instance.Get()) {
    // As with a group's request, the flag goes up before the wait so that the callback can take it
    // down.
    _isWaitingToShow = true;
    loading->WaitForLoad(show);
  } else {
    show();
  }
}

void Request_Panel::ParseExplorerData(int type) {
  using R = Deck_Data::ExplorerRequestConst;
  // Fills the explorer sub panel for one trip type. The target step has to run early, because it
  // sets the flags that the price and the description depend on.
  _explorerTripType = type;
  CheckWorkerAmountForAutoBattler();
  std::string title = Localization::Format(Tr("action_panel_explorer_title_old"), {""});
  // The title is formatted with an empty argument, and this removes its spaces, including the gap
  // that argument leaves. A dungeon with a known site replaces the title further down.
  title.erase(std::remove(title.begin(), title.end(), ' '), title.end());
  OnSetTargetResourceExplore(type);
  // The three pictures share one place: only the trip's own shows, over no other.
  const bool isMuseumPicture = type == R::EXPLORER_MUSEUM_REQUEST || type == R::EXPLORER_PORTAL_ENTRANCE_REQUEST;
  for (const auto& [loader, shown] : {std::pair{&_museumIllustrationLoader, isMuseumPicture},
                                      std::pair{&_dungeonIllustrationLoader, type == R::EXPLROER_DUNGEON_REQUEST},
                                      std::pair{&_pinkBeanIllustrationLoader, type == R::EXPLORER_PINK_BEAN_REQUEST}})
    if (SpriteLoader* picture = loader->Get()) picture->gameObject().SetActive(shown);
  if (isMuseumPicture) {
    // Nobody knows how long the explorer stays away.
    if (auto* loader = _museumIllustrationLoader.Get()) loader->LoadNow();
    for (auto& t : _etaTexts)
      if (t) t->SetText("???");
    // These two trips skip SetupETA, so the time above and the amount are written by hand.
    SetTextAmount(1);
  } else if (type == R::EXPLORER_PINK_BEAN_REQUEST) {
    if (auto* loader = _pinkBeanIllustrationLoader.Get()) loader->LoadNow();
    SetupETA(type);
  } else {
    SetupETA(type);
  }
  OnSetExplorerClassIcon(type);
  SetupCost();
  CostChecking();
  SetupWorkDescription(true);
  Explorer_Panel_Link* part = _explorerPanel.Get();
  // Puts the usual label back first, since an earlier dungeon trip may have changed it to the
  // fight label.
  if (part) part->SetFreeText(Tr("free_btn"));
  const bool isDungeonTrip = type == R::EXPLROER_DUNGEON_REQUEST;
  // Stays null for other trips, even if a dungeon was tapped before, so the branch below cannot
  // pick up an old site.
  Dungeon_Site* dungeon = isDungeonTrip ? _dungeon.Get() : nullptr;
  if (isDungeonTrip)
    if (auto* loader = _dungeonIllustrationLoader.Get()) loader->LoadNow();
  if (dungeon) {
    title = Localization::Format(Tr("action_panel_explorer_title"), {F0(dungeon->Id())});
    if (part) {
      part->SetupDungeon(dungeon);
      part->SetActiveGroupEnergy(true);
      const Dungeon_Inventory::Data* saved = dungeon->DungeonSaveData();
      // A resting dungeon offers to skip its rest.
      if (saved && saved->cooldown > 0.0f)
        part->SetupSkipCooldown(true, title, Tr("refresh_now"), Tr("skip_dungeon_cooldown_desc"));
      else
        part->SetupSkipCooldown(false, "", "", "");
      part->SetFreeText(Tr("fight"));
    }
  } else if (part) {
    // Removes the skip offer and the energy display that an earlier dungeon trip may have left on.
    part->SetupSkipCooldown(false, "", "", "");
    part->SetActiveGroupEnergy(false);
  }
  // Two title texts take turns: a dungeon trip uses this one, the other trips the one below. Both
  // receive the title, and one of them is hidden.
  if (_explorerDescriptionText) {
    _explorerDescriptionText->SetText(title);
    _explorerDescriptionText->gameObject().SetActive(isDungeonTrip);
  }
  if (_oldExplorerTitleText) {
    _oldExplorerTitleText->SetText(title);
    _oldExplorerTitleText->gameObject().SetActive(!isDungeonTrip);
  }
}

void Request_Panel::OnSetExplorerClassIcon(int type) {
  // The headers are cleared first, so an unknown type shows none.
  for (auto& o : objsExplorerRequest) SetActive(o, false);
  // The headers are laid out portal, dungeon, museum, pink bean.
  static constexpr int HEADER_OF_TYPE[] = {-1, 2, 1, 0, 3};
  // Keeps the type inside the table: type 1 gives header 2, type 3 gives header 0, and type 5
  // returns before the lookup.
  if (type < 1 || type > 4) return;
  const auto index = static_cast<std::size_t>(HEADER_OF_TYPE[type]);
  if (index < objsExplorerRequest.size()) SetActive(objsExplorerRequest[index], true);
}

// Gives the pricing and the description the same view of the dungeon. Without a site or a saved
// record the default state is returned.
Request_Panel::DungeonState Request_Panel::CurrentDungeonState() const {
  if (Dungeon_Site* dungeon = _dungeon.Get()) {
    DungeonState state;
    if (const Dungeon_Inventory::Data* saved = dungeon->DungeonSaveData()) {
      state.deadCount = saved->deadCount;
      state.isBought = saved->isBought;
    }
    return state;
  }
  return {};
}

void Request_Panel::OnMuseumTakedownBubbleTap(GameObject*) {
  // The museum trip has no tapped place, so the one from an earlier trip must not stay behind as
  // its target.
  CleanUpExplorerTarget();
  if (Save* s = SaveStatic::Save()) s->museumTutorial = 1;
  if (auto* hint = HintTutorial::Instance.Get()) hint->DeleteHint(HintTutorial::HintType::Any);
  OnSpecialLocationTap(Deck_Data::ExplorerRequestConst::EXPLORER_MUSEUM_REQUEST);
  onRequestBubbleTap.Raise("Explorer", "explore", RequestOrder(), WorldWorkerCount());
}

namespace {

// The scene object a tapped collider stands for; null without the link.
GameObject* TappedPlace(GameObject* tapped) {
  // The collider that was hit need not be the place itself; the link component leads to it.
  const Tap_Parent_Object* link = tapped ? tapped->GetComponent<Tap_Parent_Object>() : nullptr;
  return link ? link->TargetObject() : nullptr;
}

}  // namespace

void Request_Panel::OnPortalTap(GameObject* tapped) {
  // Forgets the sites of earlier trips before anything can return, so a refused tap does not leave
  // them in use.
  _dungeon = {};
  _pinkBean = {};
  GameObject* place = TappedPlace(tapped);
  if (!place) return;
  _tapParentObject = place;
  Portal* portal = place->GetComponent<Portal>();
  // Stops if the place is no portal or does not accept taps at the moment; no trip is opened then.
  if (!portal || !portal->IsTapable()) return;
  OnSpecialLocationTap(Deck_Data::ExplorerRequestConst::EXPLORER_PORTAL_ENTRANCE_REQUEST);
  _lastRequestContent = "portal";
}

void Request_Panel::OnDungeonTap(GameObject* tapped) {
  _dungeon = {};
  _pinkBean = {};
  GameObject* place = TappedPlace(tapped);
  if (!place) return;
  _tapParentObject = place;
  // Stored before the trip opens, because the title, the death count and the target are read from
  // it while the panel is being filled.
  _dungeon = place->GetComponent<Dungeon_Site>();
  Dungeon_Site* dungeon = _dungeon.Get();
  if (!dungeon || !dungeon->IsTapable()) return;
  OnSpecialLocationTap(Deck_Data::ExplorerRequestConst::EXPLROER_DUNGEON_REQUEST);
  _lastRequestContent = "dungeon";
}

// Unlike the other places, a bean opens no panel: its drop is stored at once and the bean is
// removed from the save and the scene.
void Request_Panel::OnPinkBeanTap(GameObject* tapped) {
  Pink_Bean_Site* bean = tapped ? tapped->GetComponentInParent<Pink_Bean_Site>() : nullptr;
  // A stray collider with the tag, or a bean the fog still covers: nothing to collect.
  if (!bean || !bean->IsBubbleShown()) return;
  Object_Resources* node = bean->ObjectResource();
  if (!node) return;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // Checked before any change, so without world data the bean stays where it is.
  if (!world) return;
  const Object_Resources_Data* row = node->ObjectResourceData();
  // A bean without a data row is worth 0. It then stores nothing and shows no flying effect, but
  // is still removed below.
  const int amount = row ? row->MaxDrop() : 0;
  if (amount > 0) {
    world->inventory.StorageStore(amount, CurrencyType::Bean);
    if (FlyEffectController* fly = FlyEffectController::Instance.Get()) {
      glm::vec3 start = bean->transform().Position();
      // The effect starts from a point on the screen, so the bean's world position is converted
      // when there is a camera.
      if (engine::Camera* camera = engine::Camera::Main()) start = camera->WorldToScreenPoint(start);
      fly->FireParticle(start, static_cast<float>(amount), CurrencyType::Bean);
    }
  }
  _tapParentObject = tapped;
  _dungeon = {};
  _pinkBean = bean;
  // The save entries go first, while the bean still exists to give its UID; destroying only the
  // object would leave its records in the save.
  world->pinkBeanSpawnInventory.Remove(bean->UID());
  node->RemoveMeFromSave();
  engine::Destroy(&bean->gameObject());
}

// Sets the flag of the trip's type and finds the node that stands for its place. The first entry
// of _targets later gives the description its name.
void Request_Panel::OnSetTargetResourceExplore(int type) {
  _huntingTargets.clear();
  _targets.clear();
  // The museum has no node, so it returns before the check for a tapped place, which would
  // otherwise end the method without the flag.
  if (type == Deck_Data::ExplorerRequestConst::EXPLORER_MUSEUM_REQUEST) {
    _isMuseum = true;
    return;
  }
  // Without a tapped place neither a flag nor a target is set.
  if (!_tapParentObject) return;
  Object_Resources* node = nullptr;
  if (type == 2) {
    _isDungeon = true;
    if (Dungeon_Site* dungeon = _dungeon.Get()) node = dungeon->ObjectResource();
  } else if (type == 4) {
    _isPinkBean = true;
    if (Pink_Bean_Site* bean = _pinkBean.Get()) node = bean->ObjectResource();
  } else if (type == 3) {
    _isPortal = true;
    if (const Portal* portal = _tapParentObject->GetComponent<Portal>()) node = portal->ObjectResources();
  } else {
    Log::Warning("Unexpect error >> Explorer request type:" + std::to_string(type));
    return;
  }
  // A place whose node lies elsewhere still names it; else the node on the place itself.
  if (!node) node = _tapParentObject->GetComponent<Object_Resources>();
  // At most one target is added, and a place without a node leaves the list empty.
  if (node) _targets.push_back(node);
}

// ---------------------------------------------------------------- tutorial hooks

void Request_Panel::OnActionTutorialTap() {
  HintTutorial* hint = HintTutorial::Instance.Get();
  if (!hint) return;
  // The old hint goes first, so that even without a free button no hint is left pointing at
  // something else.
  hint->DeleteHint(HintTutorial::HintType::Any);
  if (!btnActionYesFree) return;
  const glm::vec3 p = btnActionYesFree->gameObject().transform().Position();
  hint->ShowInCanvas({p.x + 50.0f, p.y + 50.0f}, HintTutorial::HintType::Any, &btnActionYesFree->gameObject());
  // Called after the hint is shown, as it adjusts the hint of the same type to the button.
  hint->PointAtButtonRim(HintTutorial::HintType::Any, btnActionYesFree->gameObject());
}
void Request_Panel::OnNewWorkerTutorialTap() {
  HintTutorial* hint = HintTutorial::Instance.Get();
  if (!hint) return;
  // Same steps as for the action button, with the free hire button as the goal.
  hint->DeleteHint(HintTutorial::HintType::Any);
  if (!btnNewWorkerYesFree) return;
  const glm::vec3 p = btnNewWorkerYesFree->gameObject().transform().Position();
  hint->ShowInCanvas({p.x + 50.0f, p.y + 50.0f}, HintTutorial::HintType::Any, &btnNewWorkerYesFree->gameObject());
  hint->PointAtButtonRim(HintTutorial::HintType::Any, btnNewWorkerYesFree->gameObject());
}
void Request_Panel::OnDoneTutorial() { ToggleTutorialActionHint(false); }
// The argument has no effect: the method can only remove a hint, not show one.
void Request_Panel::ToggleTutorialActionHint(bool) {
  if (auto* hint = HintTutorial::Instance.Get()) hint->DeleteHint(HintTutorial::HintType::Any);
}

// ---------------------------------------------------------------- showing and hiding

void Request_Panel::ShowPanel(int sfxType, bool isForceShow, bool isSkipUnfollow) {
  // Listeners hear of the opening before the base class starts to show the panel.
  onPanelActive.Raise(true);
  Base_Panel::ShowPanel(sfxType, isForceShow, isSkipUnfollow);
}

// The last argument is ignored and the base class is given false in its place.
void Request_Panel::HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isNotSendEvent,
                              bool isShowMenuBar, bool) {
  Base_Panel::HidePanel(isForceHide, isUsingShowReverseToHide, timer, isNotSendEvent, isShowMenuBar, false);
  ToggleTutorialActionHint(false);
  // Hiding the panel while the rewarded offer shows counts as refusing it. Callers that hide it
  // for another reason pass isNotSendEvent to keep this quiet.
  if (_workerGroup && btnActionRewardedRequest && btnActionRewardedRequest->gameObject().ActiveSelf() &&
      !isNotSendEvent)
    onRewardedRequestNo.Raise(ClassName(_workerGroup->GetClasses()), "rewardedRequest", RequestOrder(),
                              WorldWorkerCount());
}

void Request_Panel::OnHidePanelCompleteAnimation() {
  Base_Panel::OnHidePanelCompleteAnimation();
  // Sent when the hide animation has ended, so listeners treat the panel as active until it is
  // really gone.
  onPanelActive.Raise(false);
}

// Goes before each opening of a sub panel, which keeps two of them from showing at once.
void Request_Panel::CloseAllPanel() {
  SetActive(objHealingPanel, false);
  SetActive(objExplorerPanel, false);
  SetActive(objActionPanel, false);
  SetActive(objNewWorkerPanel, false);
}
void Request_Panel::ShowActionPanel() {
  CloseAllPanel();
  SetActive(objActionPanel, true);
  CheckWorkerAmountForAutoBattler();
}
void Request_Panel::ShowHealingPanel() {
  CloseAllPanel();
  SetActive(objHealingPanel, true);
}
// Despite its name it counts nothing; it just hides the not-enough images.
void Request_Panel::CheckWorkerAmountForAutoBattler() {
  for (auto& o : _notEnoughImage) SetActive(o, false);
}
void Request_Panel::CleanUpExplorerTarget() {
  _tapParentObject = {};
  _dungeon = {};
  _pinkBean = {};
}
void Request_Panel::RefreshForHiringBoard(bool isHiringBoard) {
  // The hiring board and the normal hire view are opposites, so one flag sets both. CostChecking
  // passes false and so returns to the normal view.
  SetActive(objHiringBoard, isHiringBoard);
  SetActive(objNewWorkerNormal, !isHiringBoard);
}

// ---------------------------------------------------------------- targets

void Request_Panel::SetupTarget() { target.Setup(); }

// ---------------------------------------------------------------- stamina line

void Request_Panel::OnSwitchToHealBtnTapInstant() {
  // An automatic request is hidden at once, a player's with half a second. The event is held back,
  // as changing to rest is not a refusal of the rewarded offer.
  HidePanel(_isFromAutoOrder, false, _isFromAutoOrder ? 0.0f : 0.5f, true, true, false);
  if (auto* a = MainPanelAnimator()) a->SetInteger("key", 1);
  OnSwitchToHealBtnTapWaited();
}

void Request_Panel::OnSwitchToHealBtnTapWaited() {
  Worker_Group* group = _workerGroup.Get();
  // Without a group that has a hover, no rest request can be opened, and the work request goes on
  // as it was.
  if (!group || !group->_workerGroupHover) return;
  // Must be set before the call below: ParseHealingData uses it to tell rest from healing, and the
  // outer OnWorkerGroupBubbleTap returns when it sees it.
  group->_isHealingStamina = true;
  // Opens a new request on the same group with healing on, no tier and no hint. Level 1 keeps it
  // from being taken for a boss fight.
  OnWorkerGroupBubbleTap(false, _isFromAutoOrder, group, _step, -1, false, 0, true, 1, "", false, 0.0f);
}

// ---------------------------------------------------------------- healing parse

void Request_Panel::ParseHealingData() {
  Worker_Group* group = _workerGroup.Get();
  // Starts from the assumption that no house is free and clears the hint once a target is found.
  _hint = "warning_need_more_house";
  const bool resting = group && group->_isHealingStamina;
  SetActive(objHealingGroup, !resting);
  SetActive(objRestingGroup, resting);
  // One of two picture loaders runs, depending on whether the group rests or heals.
  if (auto* loader = (resting ? _restIllustrationLoader : _healIllustrationLoader).Get()) loader->LoadNow();
  if (resting && _restingAmountText)
    _restingAmountText->SetText("<color=#CB7417>" + std::to_string(group->Workers().size()) + "</color> " +
                                GetCurrentWorkerName());
  SetupTarget();
  // Has to happen before CostChecking, which takes any hint as a reason to refuse.
  if (!_targets.empty()) _hint.clear();
  SetupETA(-1);
  SetupCost();
  CostChecking();
  SetupWorkDescription(false);
}

// ---------------------------------------------------------------- estimate

void Request_Panel::SetupETA(int type) { target.SetupETA(type); }

// ---------------------------------------------------------------- price

void Request_Panel::SetupCost() {
  // Gathers what the price depends on into one request, lets CostUtilities work it out, and shows
  // the result. It also switches the free answers and the rewarded button, which CostChecking
  // relies on afterwards.
  Worker_Group* group = _workerGroup.Get();
  const Game_Database* db = Database();
  SetActive(_greyOverlayObject, false);
  CostUtilities::Request request;
  request.step = _step;
  request.group = group;
  // With a group its own upgrade target counts; without one it is the building the player opened
  // the panel for.
  request.upgradeTarget = group ? group->TargetToUpgrade() : overrideObjectResource.Get();
  // The bed count and construction cost are filled in only if the building has the matching part;
  // otherwise the request keeps its defaults.
  if (const Object_Resources* target = request.upgradeTarget) {
    if (const auto* beds = Building_Node_Part::Find(target->gameObject(), Building_Node_Part::Kind::Beds))
      request.upgradeBedCount = beds->BedUpgradeCount();
    if (const auto* built = Building_Node_Part::Find(target->gameObject(), Building_Node_Part::Kind::Built))
      request.upgradeConstructionCost = built->CostRow()->cost;
  }
  // Both the flag and a tapped place are needed before the death count and the bought state enter
  // the price.
  request.isDungeon = _isDungeon && _tapParentObject;
  if (request.isDungeon) {
    const DungeonState d = CurrentDungeonState();
    request.dungeonDeadCount = d.deadCount;
    request.isDungeonBought = d.isBought;
  }
  request.isPinkBean = _isPinkBean;
  request.isHealing = _isHealing;
  request.isBossFight = _isBossFight;
  request.isFromLogin = IsFromLogin();
  const CostUtilities::RequestPrice price = CostUtilities::Price(request);
  _cost = price.cost;
  if (price.isUpgradeEstimate) SetActive(_greyOverlayObject, true);
  // Remembers how many workers there were when this hire was priced.
  if (_step.action == Deck_Data::Action::NewWorker) _lastWorkerAmount = WorldWorkerCount();
  for (auto& t : _costTexts)
    if (t) t->SetText(F0(_cost.costAmount));
  if (db)
    if (const Resources_Data* res = db->GetResourcesDataByCurrencyType(_cost.currencyType))
      for (auto& img : imgCosts)
        if (img) img->sprite = res->GetIcon(SettingConst::CurrentWorld(), icon_element::IconWeight::icon_20px);
  // A price of zero or less is free. The hire, trip and healing answers below depend on that
  // alone.
  const bool free = _cost.costAmount <= 0;
  // A request with a hint cannot be carried out (no farm, no land): it is never taken for free.
  SetActive(objActionYesFree, free && _hint.empty());
  SetActive(objNewWorkerYesFree, free);
  SetActive(objExplorerYesFree, free);
  SetActive(objHealingYesFree, free);
  // The trial label shows only if the hire is both free and marked as a trial by the pricing.
  SetActive(objNewWorkerYesFreeTrial, free && price.isFreeTrial);
  // Must be done before CostChecking, which leaves out the action's Yes and not-enough objects
  // while this button is on.
  SetActiveAllRewardedRequest(_isAd);
}

// ---------------------------------------------------------------- not enough

void Request_Panel::OnNotEnoughBtnTap() {
  // Refuses a request that cannot be carried out. The group is released first; then a player gets
  // a reason, by shop, toast, camera or range ring, while automatic orders end without one.
  if (auto* sfx = SFX_Controller::Instance.Get()) sfx->PlayNotEnough();
  Worker_Group* group = _workerGroup.Get();
  const GameSettingData* settings = SettingData();
  if (group) {
    // A refused rest request must not leave the group marked as resting, or its next work request
    // would be cut short.
    group->_isHealingStamina = false;
    group->IsUsingRequestPanel(false);
    group->ReturnIdlePosition(true, false);
    // Farmers reach this with the panel open, so it is closed here. In a large enough settlement
    // their bubble is also put on the reduction list.
    if (group->GetClasses() == C::Farmer) {
      HidePanel(false, false, 0.5f, false, true, false);
      if (settings && WorldWorkerCount() >= settings->workerDismissMinimum)
        if (Save::Data* d = WorldData())
          d->bubbleReductionInventory.Add(group->gameObject().Name(), BubbleReductionInventory::ReductionType::Worker,
                                          0.0f);
    }
    if (!group->IsLineUp()) group->CheckIsReadyToOrder(false, false, nullptr);
    // The cross over the first worker and the event belong to the group, so they also appear for
    // automatic orders.
    if (GameObject* bubbleObject = group->NotEnoughCostBubbleObject()) {
      if (auto* bubble = bubbleObject->GetComponent<NotEnoughCostBubble>())
        if (Worker* first = group->FirstWorker()) bubble->ShowXBubble(&first->gameObject(), 2.0f);
      onGroupNotEnoughCost.Raise(group);
    }
  }
  // Everything below talks to the player, so neither the automatic setting nor an automatic
  // request gets there.
  const bool automatic = settings && settings->isAutomaticOrder;
  if (!automatic && !_isFromAutoOrder) {
    Scriptable_Object_Holder* holder = Holder();
    // No hint, or the forced one, points to a matter of price; any other hint names a different
    // obstacle and is shown as text.
    if (_hint.empty() || _hint == FORCE_NOT_ENOUGH) {
      if (holder && holder->IsFeatureUnlock(Unlock_List::UnlockType::Iap)) {
        if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
        // Presses the No button that is visible, so the open request is declined in its usual way
        // before the shop appears. The loop stops at the first one found.
        for (const Handle<Button>* no : {&btnNewWorkerNo, &btnActionNo, &btnExplorerNo, &btnHealingNo})
          if (IsButtonActive(*no)) {
            (*no)->Click();
            break;
          }
        if (PanelSpawner* spawner = PanelSpawner::Instance.Get())
          spawner->Spawn(PanelSpawner::PanelType::Shop, [] {
            // The hook is looked up again after the wait for assets, since it may have changed in
            // the meantime.
            if (const auto& open = openShopOnResourceNotEnough.Get()) {
              if (AddressableLoading* loading = AddressableLoading::Instance.Get())
                loading->WaitForLoad([] {
                  if (const auto& o = openShopOnResourceNotEnough.Get()) o();
                });
              else
                open();
            }
          });
      } else {
        // Until the shop is unlocked a short text names the amount and the resource needed. It is
        // left out if the price can in fact be paid, as can happen with the forced hint.
        if (!CanPayCost()) {
          const Game_Database* db = Database();
          const Resources_Data* res = db ? db->GetResourcesDataByCurrencyType(_cost.currencyType) : nullptr;
          const std::string name = res ? ResourceName(Lower(res->title)) : std::string();
          if (Not_Enough_Cost_Hint* hint = NotEnoughCostHint())
            hint->SetText(Localization::Format(Tr("warning_need_more"), {F0(_cost.costAmount), name}), 2.0f);
        }
      }
    } else if (_isHealing) {
      if (auto* toast = ToastMessage::Instance.Get()) toast->Show(Tr(_hint));
      // Besides the message, the camera glides to the nearest house, if the hook finds one.
      if (const auto& nearest = getNearestHouse.Get())
        if (auto* glide = Camera_Lerp_To_Target::Instance.Get())
          if (Object_Resources* house = nearest({}, true)) glide->LerpTo(PositionOf(&house->gameObject()), 1.0f);
    } else if (_step.action == Deck_Data::Action::Explore) {
      // A blocked trip is declined before its message is shown, and the message is a fixed one,
      // not the hint.
      OnExplorerNoBtnTap();
      if (auto* toast = ToastMessage::Instance.Get()) toast->Show(Tr("warning_explorer_not_avaliable"));
    } else {
      if (auto* toast = ToastMessage::Instance.Get()) toast->Show(Tr(_hint));
      Worker* first = group ? group->FirstWorker() : nullptr;
      // For builders a ring on the ground shows where the problem lies, by default around the site
      // they would build on.
      if (first && first->Classes() == C::Builder) {
        Object_Resources* site = nullptr;
        if (const auto& planner = Worker_Group_Hover::getTargetToBuilt.Get()) site = planner(first, false);
        GameObject* around = site ? &site->gameObject() : nullptr;
        // Tier 99 moves the ring from the site to the first worker of the first builder group. If
        // there is none, no ring is drawn, even when a site was found.
        if (_farmTier == 99) {
          King* king = King::Instance.Get();
          Worker* w = nullptr;
          if (king)
            for (const auto& g : king->WorkerGroups())
              if (g && g->GetClasses() == C::Builder && g->FirstWorker()) {
                w = g->FirstWorker();
                break;
              }
          around = w ? &w->gameObject() : nullptr;
        }
        if (around)
          if (auto* ring = Range_Hint::Instance.Get()) {
            auto* res = around->GetComponent<Object_Resources>();
            auto* detector = res ? res->object_Resources_Clean_Detector.Get() : nullptr;
            // A detector gives the ring its own centre and range; without one it is drawn around
            // the object with radius 2.
            if (detector)
              ring->OnHintArea(detector->StumpDetectionPosition(), detector->DetectionRange(), 1.0f);
            else
              ring->OnHintArea(PositionOf(around), 2.0f, 1.0f);
          }
      }
    }
  }
  // Cleared at the very end, so that the next request without a group does not price or describe
  // this building.
  overrideObjectResource = {};
}

// ---------------------------------------------------------------- answers (Request_Payment)

void Request_Panel::OnActionYesBtnTap() { payment.OnActionYesBtnTap(); }
// The hire path depends on the result: false means that it stops before adding a worker.
bool Request_Panel::PayCost() { return payment.PayCost(); }
// Changes nothing, so it can be asked while deciding which answer to show as well as before
// paying.
bool Request_Panel::CanPayCost() const { return payment.CanPayCost(); }
void Request_Panel::OnStaminaDeplated() { payment.OnStaminaDeplated(); }
void Request_Panel::OnStaminaDeplated2() { payment.OnStaminaDeplated2(); }
void Request_Panel::OnActionWork() { payment.OnActionWork(); }
void Request_Panel::StartWorkingNow() { payment.StartWorkingNow(); }
void Request_Panel::OnActionYesBtnTapRewarded() { payment.OnActionYesBtnTapRewarded(); }
void Request_Panel::SaveCallback() { payment.SaveCallback(); }
// Takes the outcome of the rewarded offer, which OnActionYesBtnTapRewarded starts.
void Request_Panel::OnActionYesBtnTapRewardedSuccess(bool isSuccess) {
  payment.OnActionYesBtnTapRewardedSuccess(isSuccess);
}
void Request_Panel::OnBossBattle() { payment.OnBossBattle(); }
void Request_Panel::OnBossBattle2() { payment.OnBossBattle2(); }
void Request_Panel::OnBossBattle3() { payment.OnBossBattle3(); }
void Request_Panel::OnActionNoBtnTap() { payment.OnActionNoBtnTap(); }
void Request_Panel::OnHealingYesBtnTap() { payment.OnHealingYesBtnTap(); }
void Request_Panel::OnHealingNoBtnTap() { payment.OnHealingNoBtnTap(); }
void Request_Panel::OnExplorerYesBtnTap() { payment.OnExplorerYesBtnTap(); }
void Request_Panel::OnExplorerYesButtonTapPhase2() { payment.OnExplorerYesButtonTapPhase2(); }
void Request_Panel::OnDungeonBattle() { payment.OnDungeonBattle(); }
void Request_Panel::OnDungeonBattle2() { payment.OnDungeonBattle2(); }
void Request_Panel::OnDungeonBattle3() { payment.OnDungeonBattle3(); }
void Request_Panel::OnExplorerNoBtnTap() { payment.OnExplorerNoBtnTap(); }
void Request_Panel::ClosePanelAndPlayAnimation() { payment.ClosePanelAndPlayAnimation(); }
void Request_Panel::OnNewWorkerNoBtnTap() { payment.OnNewWorkerNoBtnTap(); }

// ---------------------------------------------------------------- what it shows (Request_Pages)

void Request_Panel::ParseStamina(bool isSimulateWhenDecrease) { pages.ParseStamina(isSimulateWhenDecrease); }
// Goes through the class and not through pages, because the helper is static and works only on the
// list it is given.
void Request_Panel::SetupStaminaHeader(const Objects& objects, bool isActive, int index) {
  Request_Pages::SetupStaminaHeader(objects, isActive, index);
}
void Request_Panel::SetupReward() { pages.SetupReward(); }
void Request_Panel::SetFinishIn(float minutes, bool isInstant) { pages.SetFinishIn(minutes, isInstant); }
void Request_Panel::SetTextAmount(int rewardAmount) { pages.SetTextAmount(rewardAmount); }
void Request_Panel::SetActiveAllRewardedRequest(bool isActive) { pages.SetActiveAllRewardedRequest(isActive); }
void Request_Panel::CostChecking() { pages.CostChecking(); }
void Request_Panel::SetupWorkDescription(bool isExplorer) { pages.SetupWorkDescription(isExplorer); }
void Request_Panel::SetupIllustration() { pages.SetupIllustration(); }
int Request_Panel::IllustrationIndex() const { return pages.IllustrationIndex(); }
void Request_Panel::NeedMoreFarmerHint() { pages.NeedMoreFarmerHint(); }
std::string Request_Panel::GetCurrentWorkerName() const { return pages.GetCurrentWorkerName(); }
std::string Request_Panel::DescriptionText() const { return pages.DescriptionText(); }
std::string Request_Panel::EtaText() const { return pages.EtaText(); }
// Reflects the objects as they are switched at the moment, so it means something only after
// SetupCost and CostChecking have run.
std::string Request_Panel::ShownAnswer() const { return pages.ShownAnswer(); }
std::string Request_Panel::SubPanel() const { return pages.SubPanel(); }

}  // namespace thornveil
