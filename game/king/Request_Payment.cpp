/*
 * Carries out the answer to a request the panel shows: it checks and takes the price, hides the
 * panel, and sends the order, the battle or the explorer on its way, or turns the request down.
 * All request state lives in panel_, which these methods read and change as they go. An accepted
 * work request runs from OnActionYesBtnTap through OnStaminaDeplated, which pays, to
 * OnStaminaDeplated2 and StartWorkingNow, which raises the order. When _isHangForStaminaChange is
 * set, that path pauses for the stamina animation between paying and ordering. Boss fights and
 * dungeons leave for the battle scene instead, by way of delayed steps.
 */
#include "game/king/Request_Payment.hpp"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Saved_Counter.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/BackToKing.hpp"
#include "game/king/Explorer_Panel_Link.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/king/Request_Panel_Reads.hpp"
#include "game/king/Request_Panel_Stamina_Dot.hpp"
#include "game/king/Request_Target.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/Range_Hint.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Dungeon_Site.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Pink_Bean_Site.hpp"

namespace thornveil {

using namespace engine;
using C = worker_group::Classes;
using namespace request_panel_reads;

// ---------------------------------------------------------------- accepting

void Request_Payment::OnActionYesBtnTap() {
  const bool login = panel_.IsFromLogin();
  // While an earlier accept still waits on its stamina animation, a second tap would pay and order
  // again. A login answer passes, since it clears the flag below and pays nothing.
  if (panel_._isHangForStaminaChange && !login) return;
  Worker_Group* group = panel_._workerGroup.Get();
  if (!login) {
    // A price the storage can no longer pay (it was spent while the panel stood
    // open) is not accepted for free: the answer becomes the not-enough one.
    if (!CanPayCost()) {
      panel_.OnNotEnoughBtnTap();
      return;
    }
    Save::Data* world = WorldData();
    if (panel_._isBossFight) {
      // A boss fight needs at least one available worker. Without one the request is answered as a
      // decline, before anything is paid or any scene state is changed.
      if (!world || world->save_Workers.GetAvailableWorkerCount() < 1) {
        if (auto* toast = ToastMessage::Instance.Get()) toast->Show(Tr("not_enough_workers"));
        OnActionNoBtnTap();
        return;
      }
      OnBossBattle();
      Scene_Modes::isFocusBosses = true;
    }
    if (!panel_._isFromAutoOrder)
      if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
    if (auto* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestAccept();
  }

  panel_._isHangForStaminaChange = false;
  // The wait for the stamina animation is for a present, non-explorer group that is not healing,
  // with the stamina feature unlocked and no free request left. With freeStaminaRequest at 1, for
  // instance, the flag stays false and the order goes out at once.
  if (group && !login && !group->IsCurrentHealing() && !group->_isHealingStamina &&
      group->GetClasses() != C::Explorer) {
    const Save::Data* world = WorldData();
    const Scriptable_Object_Holder* holder = Holder();
    const bool noFreeRequest = !world || world->freeStaminaRequest <= 0;
    panel_._isHangForStaminaChange =
        noFreeRequest && holder && holder->IsFeatureUnlock(Unlock_List::UnlockType::Stamina);
  }
  if (panel_._isFromAutoOrder || login) {
    // Automatic and login answers have no player watching the dots, so the wait is dropped. In the
    // remaining case, with the flag still set, OnActionWork is left to OnStaminaDeplated2; calling
    // it here too would announce the accept twice.
    panel_._isHangForStaminaChange = false;
    OnActionWork();
  } else if (!panel_._isHangForStaminaChange) {
    OnActionWork();
  }

  // An upgrade with no group has nobody to build it. Returning ahead of OnStaminaDeplated means no
  // price is taken and no order is raised.
  if (!group && panel_._isUpgrading) {
    if (auto* toast = ToastMessage::Instance.Get()) toast->Show(Tr("warning_builder_not_free"));
    panel_.overrideObjectResource = {};
    return;
  }
  // Kept before the order goes out: a listener may hand the panel its next
  // request.
  const Handle<Worker_Group> answered(group);
  const bool isBossFight = panel_._isBossFight;
  OnStaminaDeplated();
  // The group is read again through the handle because the order's listeners may have destroyed
  // it. On the waiting path this line runs before the order goes out, as OnStaminaDeplated has
  // then merely scheduled the rest.
  if (Worker_Group* g = answered.Get(); g && !isBossFight) g->DeplateGroupStamina(login);
}

bool Request_Payment::PayCost() {
  Save::Data* world = WorldData();
  // Without world data there is no storage to charge, so only a price of zero or less counts as
  // paid. CanPayCost keeps the same rule, so the check and the payment agree.
  if (!world) return panel_._cost.costAmount <= 0;
  if (!world->inventory.TrySpend(panel_._cost.costAmount, panel_._cost.currencyType, false)) return false;
  // Listeners hear of a payment after the spend has succeeded, and a free request raises no
  // onCostPaid. For an explore step the amount is added to the newest trip record, which therefore
  // has to exist before this call.
  if (panel_._cost.costAmount > 0) {
    if (panel_._step.action == Deck_Data::Action::Explore) RecordTripPaid(panel_._cost.costAmount);
    Request_Panel::onCostPaid.Raise(panel_._workerGroup.Get(), panel_._cost.currencyType, panel_._cost.costAmount);
  }
  return true;
}

bool Request_Payment::CanPayCost() const {
  const Save::Data* world = WorldData();
  return world ? world->inventory.CanSpend(panel_._cost.costAmount, panel_._cost.currencyType)
               : panel_._cost.costAmount <= 0;
}

void Request_Payment::OnStaminaDeplated() {
  // The price is taken before any wait, so the storage cannot be emptied between the accept and
  // the order. Login answers and unpaid trips skip it.
  if (!panel_.IsFromLogin() && !IsUnpaidTrip()) PayCost();
  if (!panel_._isHangForStaminaChange) {
    OnStaminaDeplated2();
    return;
  }
  const GameSettingData* settings = SettingData();
  if (!(settings && settings->isAutomaticOrder))
    if (auto* dots = panel_._requestPanelStaminaDot.Get()) dots->DeplateStaminaDot();
  if (!panel_._isBossFight) panel_.ParseStamina(true);
  // The rest runs after the animation time. _isHangForStaminaChange stays set until then, which is
  // what makes OnActionYesBtnTap and OnActionNoBtnTap ignore the player's taps in between.
  panel_.Invoke("OnStaminaDeplated2", Request_Panel::ENERGY_DEPLATE_ANIMATION_TIMER, [this] { OnStaminaDeplated2(); });
}

void Request_Payment::OnStaminaDeplated2() {
  // A flag still set here means the call came from the delayed path, where OnActionWork has not
  // run yet. On the direct path the caller has already announced the accept and hidden the panel.
  if (panel_._isHangForStaminaChange) {
    panel_._isHangForStaminaChange = false;
    OnActionWork();
  }
  // A boss fight has no order to raise: OnBossBattle has already started the way to the battle
  // scene.
  if (!panel_._isBossFight) StartWorkingNow();
}

void Request_Payment::OnActionWork() {
  const bool login = panel_.IsFromLogin();
  // A boss fight leaves for the battle scene: the menu bar stays hidden.
  if (!login) AnnounceAcceptAndHide(true, !panel_._isBossFight);
  Worker_Group* group = panel_._workerGroup.Get();
  // The camera moves for an order the player accepted with a group at hand. Login answers and boss
  // fights leave it where it is.
  if (!group || login || panel_._isBossFight) return;
  const auto& commanding = Worker_Group::isCommanderCommanding.Get();
  // The hook may be unset, so it is tested before the call. A group under a commander's command is
  // not followed.
  if (commanding && commanding(group)) return;
  Worker* first = group->FirstWorker();
  Camera_Follow_Target* camera = Camera_Follow_Target::Instance.Get();
  if (!first || !camera) return;
  camera->Follow(&first->gameObject(), true, false);
  camera->TickReduction();
}

void Request_Payment::AnnounceAcceptAndHide(bool announce, bool showMenuBar) {
  if (announce) {
    // The event carries the order number as it stands before the counter is raised, so listeners
    // see the number this request was shown under. Swapping the two steps would shift every
    // reported number.
    Request_Panel::onRequestPanelAccept.Raise(panel_._lastRequestWorkerClass, panel_._lastRequestContent,
                                              RequestOrder(), WorldWorkerCount());
    if (Save* save = SaveStatic::Save()) saved_counter::Raise(save->requestOrder);
  }
  if (panel_._isFromAutoOrder)
    panel_.HidePanel(true, false, 0.0f, false, false, false);
  else
    panel_.HidePanel(false, false, 0.5f, true, showMenuBar, false);
  // The value 2 is the accepted exit; ClosePanelAndPlayAnimation sets 1 for the declined one.
  if (auto* a = panel_.MainPanelAnimator()) a->SetInteger("key", 2);
}

void Request_Payment::StartWorkingNow() {
  const bool login = panel_.IsFromLogin();
  // The order's listeners may open the next request on this panel: the order
  // goes out with its own copy of this one.
  const Handle<Worker_Group> groupHandle = panel_._workerGroup;
  const std::vector<Object_Resources*> targets = panel_._targets;
  const std::vector<Object_Resources*> nextTargets = panel_._nextSetTargets;
  const std::vector<Fight_Target*> beasts = panel_._huntingTargets;
  const Deck_Data::Step step = panel_._step;
  const bool isHealing = panel_._isHealing;
  if (Worker_Group* group = groupHandle.Get()) {
    // A BuffCaster group is ordered even with an empty target list; for other classes an empty
    // list falls through to the beasts. A group with neither raises no order but is still released
    // below.
    if (!targets.empty() || group->GetClasses() == C::BuffCaster) {
      if (!isHealing && step.classes == C::Builder) {
        Object_Resources* building = panel_._isUpgrading ? group->TargetToUpgrade() : group->TargetToBuild();
        // A builder's building is marked, and its timer or inventory entry is made, before the
        // order is raised, so listeners find the save already filled in. An upgrade sets up the
        // upgrade timer, while a new building is added to building_Inventory by its UID.
        if (building && Building_Node_Part::Find(building->gameObject(), Building_Node_Part::Kind::Built)) {
          building->IsMarked(true);
          if (panel_._isUpgrading) {
            if (auto* upgrade = Building_Node_Part::Find(building->gameObject(), Building_Node_Part::Kind::Upgrade))
              upgrade->SetupUpgradeTimerInSave(false);
          } else if (Save::Data* world = WorldData()) {
            world->building_Inventory.AddData(building->UID());
          }
        }
      }
      if (!isHealing)
        Request_Panel::onOrderOnResources.Raise(group, targets, panel_._isUpgrading, panel_._isCleaning, panel_._tier,
                                                panel_._farmTier, false, panel_._isComplicateWork, nextTargets,
                                                panel_._eta, login);
      else
        Request_Panel::onHealing.Raise(group, targets, false, false, -1, -1, false, false, {}, 0.0f, false);
      if (step.classes == C::Farmer)
        if (const auto& refresh = Request_Panel::refreshUpgradeBubble.Get()) refresh();
    } else if (!beasts.empty()) {
      Request_Panel::onOrderOnBeasts.Raise(group, beasts, panel_._eta);
    }
    // The listeners have run by now and may have removed the group, so the handle is asked again
    // before the group is released from the panel.
    if (Worker_Group* g = groupHandle.Get()) g->IsUsingRequestPanel(false);
  } else if (!groupHandle && step.action == Deck_Data::Action::Explore) {
    if (panel_._isMuseum) {
      const auto& takeDown = Request_Panel::museumExplorerTakeDown.Get();
      RecordTripReceiver("museum", static_cast<bool>(takeDown));
      if (takeDown) takeDown();
    } else {
      RecordTripReceiver("onExplore", Request_Panel::onExplore.ListenerCount() > 0);
      Request_Panel::onExplore.Raise(nullptr, targets, panel_._eta);
    }
  }
  panel_.overrideObjectResource = {};
}

// ---------------------------------------------------------------- the
// watch-an-ad accept

void Request_Payment::OnActionYesBtnTapRewarded() {
  Save* save = SaveStatic::Save();
  if (!save) {
    SaveCallback();
    return;
  }
  // Progress is saved before the ad is shown. The callback holds a handle rather than a plain
  // pointer, so if the panel is gone when the save ends, nothing happens.
  save->SaveGameProgress([self = Handle<Request_Panel>(&panel_)] {
    if (self) self->SaveCallback();
  });
}

void Request_Payment::SaveCallback() {
  if (Worker_Group* group = panel_._workerGroup.Get())
    Request_Panel::onRewardedRequestYes.Raise(ClassName(group->GetClasses()), "rewardedRequest", RequestOrder(),
                                              WorldWorkerCount());
  if (Ads* ads = Ads::Instance.Get())
    ads->ShowRewardedAd([self = Handle<Request_Panel>(&panel_)](bool isSuccess) {
      if (self) self->OnActionYesBtnTapRewardedSuccess(isSuccess);
    });
}

void Request_Payment::OnActionYesBtnTapRewardedSuccess(bool isSuccess) {
  // An ad that fails or is broken off changes nothing: the request stays open at its old price.
  if (!isSuccess) return;
  // The watched ad stands for the price. With the amount at 0 the normal accept runs unchanged,
  // and PayCost raises no onCostPaid and adds nothing to a trip.
  panel_._cost = Deck_Data::Cost{CurrencyType::Wood, 0};
  OnActionYesBtnTap();
  Request_Panel::onWatchAds.Raise("rewardedRequest");
}

// ---------------------------------------------------------------- the
// boss-fight accept

void Request_Payment::OnBossBattle() {
  panel_.HidePanel(false, false, 0.5f, true, false, false);
  if (auto* a = panel_.MainPanelAnimator()) a->SetInteger("key", 2);
  // Input is held off far longer than the 0.5 of an ordinary accept, because the fade, the save
  // and the further wait in OnBossBattle2 all have to pass before the scene changes.
  RapidTapFix::Tap(30.0f);
  if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(30.0f);
  if (auto* indicators = TargetIndicatorController::Instance.Get()) indicators->RemoveAllIndicator();
  if (auto* backToKing = BackToKing::Instance.Get()) backToKing->ForceHide();
  if (auto* fade = Fade_Screen::Instance.Get()) fade->Fade(true, 2.0f);
  if (auto* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(11.5f, 2.0f, 0.0f, false);

  // The boss the director holds; the one the panel showed if the director is
  // not there.
  Fight_Target* boss = nullptr;
  // The hook may be unset or return no boss; both cases fall back to the first hunting target. If
  // that is missing too, the stored boss position is left as it was and the title stays empty.
  if (const auto& current = Request_Panel::getCurrentBoss.Get()) boss = current();
  if (!boss && !panel_._huntingTargets.empty()) boss = panel_._huntingTargets.front();
  const Beast_Data* data = Request_Target::DataOf(boss);
  if (boss) AutoBattler_Launch::bossPosition = Request_Target::BeastPosition(*boss);

  // Two rewards are set up: one entry that names the boss by its uid, left empty when there is no
  // data, and one of 10 gems.
  std::vector<AutoBattlerSetupData::RewardData> rewards(2);
  rewards[0].amount = 1;
  rewards[0].bossUid = data ? data->uid : std::string();
  rewards[1].currencyType = CurrencyType::Gem;
  rewards[1].amount = 10;

  // These values are static and outlive a battle, so what an earlier dungeon, invader or opponent
  // fight left has to be cleared. isFocusBosses is set by OnActionYesBtnTap once this method
  // returns.
  AutoBattler_Launch::invaderId = 0;
  AutoBattler_Launch::dungeonId = 0;
  AutoBattler_Launch::opponentData = std::nullopt;
  // The whole kind: an invader flag an earlier match left would make this an invader fight.
  Scene_Modes::isFocusDungeon = false;
  Scene_Modes::isFocusInvader = false;
  Scene_Modes::isTrainingGround = false;

  const std::string title = data ? data->title : std::string();
  // The translation key uses the title in lower case, so a title "Golem" would look up
  // "beast_name_golem". The result also fills the placeholder in the chest text.
  const std::string stageName = Tr("beast_name_" + Lower(title));
  if (Scriptable_Object_Holder* holder = Holder())
    holder->SetupAutoBattler(stageName, Localization::Format(Tr("fight_for_chest"), {stageName}), 3, 3, 1,
                             CHEST_FIGHT_LIVES, rewards, 0);
  // Saved as a leave, so the battle's start counts only the trip.
  Play_Scene_Controller::SaveBeforeSceneSwitch([self = Handle<Request_Panel>(&panel_)] {
    if (self) self->OnBossBattle2();
  });
  Request_Panel::onBossAccept.Raise(title);
}

void Request_Payment::OnBossBattle2() {
  // Only one scene load may be pending.
  panel_.CancelInvoke("OnBossBattle3");
  // The wait of 2 matches the length of the fade started in OnBossBattle. Cancelling first means a
  // repeated call restarts the wait instead of queuing a second load.
  panel_.Invoke("OnBossBattle3", 2.0f, [this] { OnBossBattle3(); });
}

void Request_Payment::OnBossBattle3() {
  // The mode flags are written before the load is started, so the next scene finds them in place.
  Scene_Modes::isWentToAutoBattler = true;
  Scene_Modes::isTrainingGround = false;
  if (auto* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  panel_.Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

// ---------------------------------------------------------------- declining

// What every turned-down request does alike: the tap block, the sound, the
// event, the panel's exit.
void Request_Payment::DeclineAndHide() {
  if (!panel_._isFromAutoOrder)
    if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  if (auto* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  // Unlike an accept, a decline leaves the save's requestOrder as it is, so the next request
  // reports the same number.
  Request_Panel::onRequestPanelDecline.Raise(panel_._lastRequestWorkerClass, panel_._lastRequestContent, RequestOrder(),
                                             WorldWorkerCount());
  ClosePanelAndPlayAnimation();
}

void Request_Payment::ClosePanelAndPlayAnimation() {
  if (panel_._isFromAutoOrder)
    panel_.HidePanel(true, false, 0.0f, false, false, false);
  else
    panel_.HidePanel(false, false, 0.5f, false, true, false);
  if (auto* a = panel_.MainPanelAnimator()) a->SetInteger("key", 1);
}

// A declined group waits a while before asking again, once the village is big
// enough to spare it.
void Request_Payment::SnoozeDeclinedGroup(Worker_Group& group) {
  // The minimum itself counts as big enough: with workerDismissMinimum at 10, a village of 9 adds
  // no entry and one of 10 does. Without settings or world data the group is not snoozed. The
  // entry is keyed by the group's object name.
  const GameSettingData* settings = SettingData();
  if (settings && WorldWorkerCount() >= settings->workerDismissMinimum)
    if (Save::Data* world = WorldData())
      world->bubbleReductionInventory.Add(group.gameObject().Name(), BubbleReductionInventory::ReductionType::Worker,
                                          0.0f);
}

void Request_Payment::OnActionNoBtnTap() {
  // The price is already paid while the accept waits for its animation, so a decline can no longer
  // be taken.
  if (panel_._isHangForStaminaChange) return;
  // The first tutorial's request may not be turned down by the player; an
  // automatic answer still may, or its group would wait on the panel for good.
  const bool automatic = panel_._isFromAutoOrder || panel_.IsFromLogin();
  // The block holds only while _isCountEnough is set. If the count is not enough, the player may
  // decline even during the tutorial and is not stuck on the panel.
  if (!automatic && !Tutorial::isDone && panel_._isCountEnough) return;
  DeclineAndHide();

  Worker_Group* group = panel_._workerGroup.Get();
  if (group) group->IsUsingRequestPanel(false);
  if (panel_._isUpgrading) {
    // The target has to be read before TargetToUpgrade(nullptr) clears it further down. Without a
    // group, the panel's override names the building instead.
    Object_Resources* target = group ? group->TargetToUpgrade() : panel_.overrideObjectResource.Get();
    if (target)
      if (auto* house = Building_Node_Part::Find(target->gameObject(), Building_Node_Part::Kind::Beds))
        house->BubbleReduction();
  }
  // A declined boss fight is reported through its hook, and the group keeps its upgrade target and
  // gets no snooze. Any other declined group is snoozed first, so the readiness check at the end
  // runs with the entry already in place.
  if (panel_._isBossFight) {
    if (const auto& decline = Request_Panel::declineBossFight.Get()) decline();
  } else if (group) {
    group->TargetToUpgrade(nullptr);
    SnoozeDeclinedGroup(*group);
    group->ReturnIdlePosition(true, false);
    if (!group->IsLineUp()) group->CheckIsReadyToOrder(false, false, nullptr);
  }
  panel_.overrideObjectResource = {};
}

// ---------------------------------------------------------------- answers
// still to come

void Request_Payment::CloseRequestStandIn(bool isDecline) {
  // A plain close for either answer: it raises neither the accept nor the decline event, pays
  // nothing and adds no snooze. Callers that need those do them beforehand.
  panel_.HidePanel(panel_._isFromAutoOrder, false, panel_._isFromAutoOrder ? 0.0f : 0.5f, false, true, false);
  if (auto* a = panel_.MainPanelAnimator()) a->SetInteger("key", isDecline ? 1 : 2);
  if (Worker_Group* group = panel_._workerGroup.Get()) {
    group->_isHealingStamina = false;
    group->IsUsingRequestPanel(false);
    group->ReturnIdlePosition(true, false);
    // Raised after the group is released and sent back to its idle position, so a listener may use
    // the group again at once.
    Request_Panel::onRequestClosed.Raise(group);
  }
  panel_.overrideObjectResource = {};
}

void Request_Payment::OnHealingYesBtnTap() {
  const bool login = panel_.IsFromLogin();
  // Login answers skip the check because OnStaminaDeplated charges them nothing.
  if (!login) {
    // A price the storage can no longer pay is not taken for free.
    if (!CanPayCost()) {
      panel_.OnNotEnoughBtnTap();
      return;
    }
  }
  if (!panel_._isFromAutoOrder)
    if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  if (auto* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestAccept();
  // A login rest hides the panel without raising the accept event or the order counter.
  AnnounceAcceptAndHide(!login, true);
  // Resting spends no stamina: the price is paid and the order goes out at
  // once.
  panel_._isHangForStaminaChange = false;
  // With the flag cleared this runs straight through to StartWorkingNow, where _isHealing selects
  // the healing event.
  OnStaminaDeplated();
}

void Request_Payment::OnHealingNoBtnTap() {
  DeclineAndHide();
  if (Worker_Group* group = panel_._workerGroup.Get()) {
    // The healing mark is cleared before the readiness check below; OnActionYesBtnTap also reads
    // it when it decides whether to wait for the stamina animation.
    group->_isHealingStamina = false;
    group->IsUsingRequestPanel(false);
    group->ReturnIdlePosition(true, false);
    SnoozeDeclinedGroup(*group);
    if (!group->IsLineUp()) group->CheckIsReadyToOrder(false, false, nullptr);
    Request_Panel::onRequestClosed.Raise(group);
  }
  panel_.overrideObjectResource = {};
}
void Request_Payment::OnNewWorkerNoBtnTap() {
  if (!Tutorial::isDone.Get()) return;
  if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  Request_Panel::onRequestPanelDecline.Raise(panel_._lastRequestWorkerClass, panel_._lastRequestContent, RequestOrder(),
                                             WorldWorkerCount());
  // A God or Commander hire is a visitor, not a wandering worker, so it is not passed to the king
  // for rejection. For other hires the first caller stands for the whole request.
  const bool visitorHire = panel_._step.action == Deck_Data::Action::NewWorker &&
                           (panel_._step.classes == C::God || panel_._step.classes == C::Commander);
  Worker* first = panel_._newWorkerCallers.empty() ? nullptr : panel_._newWorkerCallers.front().Get();
  if (!visitorHire && first)
    if (King* king = King::Instance.Get()) king->RejectWanderingWorker(first->WorkerGroup(), first, true, false);
  panel_._wanderingWorkers.clear();
  CloseRequestStandIn(true);
}

// ---------------------------------------------------------------- explorer trips

bool Request_Payment::IsUnpaidTrip() const {
  // Portal and pink bean trips without a group are free; a museum trip is not covered and is
  // charged. Both the price check in OnExplorerYesBtnTap and the payment in OnStaminaDeplated ask
  // this method, so they cannot disagree.
  return panel_._step.action == Deck_Data::Action::Explore && !panel_._workerGroup &&
         (panel_._isPortal || panel_._isPinkBean);
}

void Request_Payment::RecordTripPaid(int amount) {
  // The newest record is the trip being answered, since OnExplorerYesBtnTap adds it before paying.
  // With no record, the amount is not noted.
  if (!panel_.explorerTrips.empty()) panel_.explorerTrips.back().pricePaid += amount;
}

void Request_Payment::RecordTripReceiver(const char* receiver, bool isReceived) {
  if (panel_.explorerTrips.empty()) return;
  panel_.explorerTrips.back().receiver = receiver;
  panel_.explorerTrips.back().isReceived = isReceived;
}

void Request_Payment::OnExplorerYesBtnTap() {
  King* king = King::Instance.Get();
  const King_Explorer_Worker_Holder* roster = king ? king->king_Explorer_Worker_Holder.Get() : nullptr;
  Worker* explorer = roster && !roster->_workers.empty() ? roster->_workers.front().Get() : nullptr;
  // The roster's first worker is taken as the explorer. If he is already working, the request ends
  // as a decline, before any price or trip record.
  if (explorer && explorer->worker_Explorer && explorer->worker_Explorer->IsWorking()) {
    // Busy elsewhere: the ring shows where he is.
    if (auto* ring = Range_Hint::Instance.Get())
      ring->OnHintArea(explorer->transform().Position() + glm::vec3(0.0f, 0.0f, 1.0f), 2.0f, 1.0f);
    if (auto* toast = ToastMessage::Instance.Get()) toast->Show(Tr("warning_explorer_not_avaliable"));
    OnExplorerNoBtnTap();
    return;
  }
  const bool login = panel_.IsFromLogin();
  Dungeon_Site* dungeon = panel_._dungeon.Get();
  const Dungeon_Inventory::Data* saved = dungeon ? dungeon->DungeonSaveData() : nullptr;
  // A dungeon is charged when its save record exists and is not yet bought, whether or not this is
  // a login answer. Other trips are charged unless they come from login or are unpaid.
  const bool pays = dungeon ? saved && !saved->isBought : !login && !IsUnpaidTrip();
  // A price the stores can no longer pay (spent while the panel stood open) does not send the
  // explorer for free.
  if (pays && !CanPayCost()) {
    panel_.OnNotEnoughBtnTap();
    return;
  }
  if (auto* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(2.0f);
  if (auto* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestAccept();
  // The record starts with nothing paid and no receiver; PayCost and RecordTripReceiver fill it in
  // later. One record is added per trip, so dropping the oldest one is enough to keep the list
  // within MAX_RECORDED_TRIPS.
  panel_.explorerTrips.push_back({panel_._explorerTripType, panel_._cost.currencyType, 0, "", false});
  if (panel_.explorerTrips.size() > Request_Panel::MAX_RECORDED_TRIPS)
    panel_.explorerTrips.erase(panel_.explorerTrips.begin());
  Explorer_Panel_Link* part = panel_._explorerPanel.Get();

  if (!dungeon) {
    // The first worker's waiting spot is given back, found by where he stands now, so it has to
    // happen before the order sends him off.
    if (king && !panel_._workers.empty() && panel_._workers.front())
      if (auto* spots = king->king_Wandering_Worker_Positions.Get())
        spots->Return(panel_._workers.front()->transform().Position());
    if (!login) {
      if (panel_._isPinkBean) {
        const Pink_Bean_Site* bean = panel_._pinkBean.Get();
        const Object_Resources* node = bean ? bean->ObjectResource() : nullptr;
        const Object_Resources_Data* row = node ? node->ObjectResourceData() : nullptr;
        const Save* save = SaveStatic::Save();
        // The saved world counts from 0 and the event from 1: currentWorld 2 is reported as 3, and
        // a missing save as 1.
        Request_Panel::onBeanCollect.Raise("explorerRequest", row ? row->MaxDrop() : 0,
                                           (save ? save->currentWorld : 0) + 1);
      }
      Request_Panel::onRequestPanelAccept.Raise(panel_._lastRequestWorkerClass, panel_._lastRequestContent,
                                                RequestOrder(), WorldWorkerCount());
      if (Save* save = SaveStatic::Save()) saved_counter::Raise(save->requestOrder);
      if (part) part->DeplateStaminaDot();
    }
    OnExplorerYesButtonTapPhase2();
    return;
  }

  // A dungeon's floor is paid once; a bought one is entered again for nothing.
  if (saved && !saved->isBought) {
    // A failed payment stops here, before the dungeon is marked as bought and before any battle
    // starts.
    if (!PayCost()) return;
    // Paying may have grown the save's lists: look the record up again.
    if (Dungeon_Inventory::Data* record = dungeon->DungeonSaveData()) record->isBought = true;
    dungeon->RefreshSprite();
    dungeon->TurnOffBubbles();
  }
  if (dungeon->GetUnownedArtifact()) {
    if (part) part->DeplateStaminaDot();
    OnDungeonBattle();
  }
}

void Request_Payment::OnExplorerYesButtonTapPhase2() {
  if (panel_._isFromAutoOrder)
    panel_.HidePanel(true, false, 0.0f, false, false, false);
  else
    panel_.HidePanel(false, false, 0.5f, true, true, false);
  if (auto* a = panel_.MainPanelAnimator()) a->SetInteger("key", 2);
  // A trip spends no stamina: it is paid and sent at once.
  panel_._isHangForStaminaChange = false;
  // OnStaminaDeplated decides by itself whether this trip is charged, then goes on to
  // StartWorkingNow, which hands it to the museum or the onExplore listeners.
  OnStaminaDeplated();
}

void Request_Payment::OnDungeonBattle() {
  panel_.HidePanel(false, false, 0.5f, true, false, false);
  if (auto* a = panel_.MainPanelAnimator()) a->SetInteger("key", 2);
  Dungeon_Site* dungeon = panel_._dungeon.Get();
  // The receiver is noted before the takedown starts, and a dungeon that has gone meanwhile leaves
  // the trip marked as not received.
  RecordTripReceiver("dungeon", dungeon != nullptr);
  if (dungeon) dungeon->StartTakedown();
}

void Request_Payment::OnDungeonBattle2() {
  // Only one scene load may be pending.
  panel_.CancelInvoke("OnDungeonBattle3");
  panel_.Invoke("OnDungeonBattle3", 2.0f, [this] { OnDungeonBattle3(); });
}

void Request_Payment::OnDungeonBattle3() {
  // The position is taken here because the loading scene is about to replace this one. If the
  // dungeon is gone, the stored position is left unchanged.
  if (const Dungeon_Site* dungeon = panel_._dungeon.Get())
    AutoBattler_Launch::dungeonPosition = dungeon->transform().Position();
  Scene_Modes::isWentToAutoBattler = true;
  Scene_Modes::isTrainingGround = false;
  if (auto* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  panel_.Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

void Request_Payment::OnExplorerNoBtnTap() {
  // A declined dungeon rests its bubble for the table's time.
  if (Dungeon_Site* dungeon = panel_._dungeon.Get()) {
    const Object_Resources* node = dungeon->ObjectResource();
    // The entry is keyed by the node's UID, unlike a worker group's, which uses the object name.
    // It is added before RefreshBubble, so the refresh can take it into account.
    if (Save::Data* world = WorldData(); world && node)
      world->bubbleReductionInventory.Add(node->UID(), BubbleReductionInventory::ReductionType::Dungeon, 0.0f);
    dungeon->RefreshBubble();
  }
  // Trips are never automatic: the block always holds.
  DeclineAndHide();
  if (Explorer_Panel_Link* part = panel_._explorerPanel.Get()) part->OnNoButtonTap();
  panel_.overrideObjectResource = {};
}

}  // namespace thornveil
