/*
 * Shows the healer's offer and carries it out. A bubble tap stores the worker and his bubble,
 * fills in the texts and opens the panel. From there the watch button leads through a save and a
 * rewarded ad to the callback, which heals the houses and sends the healer away, while closing
 * ends the visit through the bubble. Both endings drop the two handles. The static heal count is
 * shared with Wiseman_Healing_Controller, whose registry hook adds to it while the loop here
 * compares it with the cap.
 */
#include "game/visitors/Wiseman_Healer_Panel.hpp"

#include <algorithm>

#include "engine/loc/Localization.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using engine::Localization;

namespace {
// Without a holder or database the cap is 0, so the offer shows 0 and the healing loop does not
// enter any house.
int HealCap() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? holder->GameDatabase->StaminaList().wisemanHealerMaxHealCount : 0;
}
}  // namespace

void Wiseman_Healer_Panel::Awake() {
  Base_Panel::Awake();
  Wiseman_Healing_Controller::healCount = 0;
  Instance.Claim(this);
  if (btnClose) subscriptions_ += btnClose->AddListener([this] { OnCloseButtonTap(); });
  if (btnWatchAds) subscriptions_ += btnWatchAds->AddListener([this] { OnWatchAdsBtnTap(); });
  // The event names the panel it is meant for, so taps for other panel types are ignored here.
  subscriptions_ += Wandering_Worker_Bubble::onWisemanPanelReady.Subscribe(
      [this](PanelSpawner::PanelType type, Worker* worker, Wandering_Worker_Bubble* bubble) {
        if (type == PanelSpawner::PanelType::WisemanHealer) OnWisemanHealBubbleTap(worker, bubble);
      });
}

void Wiseman_Healer_Panel::OnDestroy() {
  subscriptions_.Clear();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

int Wiseman_Healer_Panel::HealableAmount() {
  const Wiseman_Healing_Controller* registry = Wiseman_Healing_Controller::Instance.Get();
  const int healing = registry ? registry->HealingWorkerAmount() : 0;
  // std::clamp needs its upper bound to be no lower than its lower one, so a negative cap is
  // raised to 0 first. Seven healing workers with a cap of 5 give 5.
  return std::clamp(healing, 0, std::max(0, HealCap()));
}

void Wiseman_Healer_Panel::OnWisemanHealBubbleTap(Worker* worker, Wandering_Worker_Bubble* workerBubble) {
  // Handles are kept instead of pointers because the worker or the bubble may be gone by the time
  // the ad ends.
  _worker = engine::Handle<Worker>(worker);
  _workerBubble = engine::Handle<Wandering_Worker_Bubble>(workerBubble);
  if (objTutorial) objTutorial->SetActive(false);
  // Only state 1 shows the hint, and it moves to 2 at once, so the hint appears for a single
  // opening.
  if (Save* save = SaveStatic::Save(); save && save->wisemanHealerTutorial == 1) {
    if (objTutorial) objTutorial->SetActive(true);
    save->wisemanHealerTutorial = 2;
  }
  // The amount goes first: SetTextRequestReward reads the string that UpdateAmount stores.
  UpdateAmount(HealableAmount());
  SetTextRequestReward();
  ShowPanel(1);
}

void Wiseman_Healer_Panel::UpdateAmount(int amount) {
  _rewardAmount = std::to_string(amount);
  if (_titleText)
    _titleText->SetText(Localization::Format(Localization::GetTranslation("wiseman_healer_panel_title"),
                                             {"<color=#CB7417>" + _rewardAmount + "</color>"}));
}

void Wiseman_Healer_Panel::SetTextRequestReward() {
  if (_descriptionText)
    _descriptionText->SetText(
        Localization::Format(Localization::GetTranslation("wiseman_healer_panel_detail"), {_rewardAmount}));
  if (_smallBarText) _smallBarText->SetText("<color=#FDA11C>" + Localization::GetTranslation("instant") + "</color>");
}

void Wiseman_Healer_Panel::OnWatchAdsBtnTap() {
  if (objTutorial) objTutorial->SetActive(false);
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  Save* save = SaveStatic::Save();
  if (!save) return;
  // Below the ad limit, the ad is requested from the save's callback. At the limit, a toast shows
  // the remaining cooldown and the panel stays open.
  if (!save->IsMaximumAdReach(_adType)) {
    save->SaveGameProgress([this] { SaveCallback(); });
    onWisemanHealerPanelTapYes.Raise();
    return;
  }
  if (ToastMessage::Instance)
    ToastMessage::Instance->Show(
        Localization::Format(Localization::GetTranslation("available_in"),
                             {Get_Timer_By_Second::GetTimerText(save->GetAdCooldown(_adType), false)}));
}

void Wiseman_Healer_Panel::SaveCallback() {
  // Without an ad service the button does nothing more; the offer stays.
  if (Ads* ads = Ads::Instance.Get())
    ads->ShowRewardedAd([handle = engine::Handle<Wiseman_Healer_Panel>(this)](bool ok) {
      // The ad can outlast the panel. The handle then gives null and the result is dropped.
      if (Wiseman_Healer_Panel* self = handle.Get()) self->OnWatchAdsCallback(ok);
    });
}

void Wiseman_Healer_Panel::OnWatchAdsCallback(bool isSuccess) {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  // A failed ad leaves the panel open and both handles set, so the offer can be tapped again.
  if (!isSuccess) return;
  onWatchAds.Raise(PLACEMENT);
  // The loop below measures this reward alone against the cap, so a count left from an earlier one
  // would cut it short.
  Wiseman_Healing_Controller::healCount = 0;
  HidePanel();
  if (animator) animator->SetInteger("key", 2);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayKingTap();
  Worker* healer = _worker.Get();
  Wiseman_Healing_Controller* registry = Wiseman_Healing_Controller::Instance.Get();
  if (healer && registry) {
    const int cap = HealCap();
    // Forced heals empty the users and may move workers between houses: walk a copy.
    const std::vector<House_Queue*> houses = registry->HouseQueues();
    // Handles let the loop skip a house that disappears while an earlier one is being healed.
    std::vector<engine::Handle<House_Queue>> handles(houses.begin(), houses.end());
    // The cap is tested before each house, not within one. With a cap of 5 and a count of 3, the
    // next house is still entered.
    for (std::size_t i = 0; i < handles.size() && Wiseman_Healing_Controller::healCount < cap; ++i) {
      House_Queue* house = handles[i].Get();
      if (!house) continue;
      // The camera glides to the first listed house only. If that house is gone, the camera is not
      // sent to a later one.
      if (i == 0)
        if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
          if (Object_Resources* node = house->ObjectResources())
            glide->LerpTo(node->transform().Position(), Wandering_Worker_Bubble::TAP_GLIDE_SECONDS);
      house->ForceHeal(true, false, true);
    }
  }
  Wandering_Worker_Bubble* bubble = _workerBubble.Get();
  // The pooled bubble may already be over another visitor: only this visit's bubble goes back.
  const bool ownBubble = bubble && !bubble->IsReturned() && bubble->GetWorker() == healer;
  // Ownership of the bubble is settled before this call, because rejecting the healer may return
  // the bubble or detach him from it. That is also why IsReturned is asked again before the bubble
  // goes back.
  if (King* king = King::Instance.Get(); king && healer) king->RejectWanderingWorker(nullptr, healer, false, false);
  // Healing may have emptied houses, so workers queued at other houses are spread first, and the
  // queue of workers without a house is told to fill after that.
  if (registry) registry->FillEmptyHouse();
  if (Healing_No_House_Queue* waiting = Healing_No_House_Queue::Instance.Get()) waiting->FillNow();
  if (ownBubble && !bubble->IsReturned()) bubble->ReturnToPool();
  if (Save* save = SaveStatic::Save()) save->AdWatched(Save::AdType::Wiseman);
  Wiseman_Controller::CountReward(1);
  _workerBubble = {};
  _worker = {};
}

// The flag only silences the tap-no event. Hiding the panel and ending the visit happen either
// way.
void Wiseman_Healer_Panel::ClosePanel(bool isNotSendEvent) {
  if (objTutorial) objTutorial->SetActive(false);
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  HidePanel();
  if (!isNotSendEvent) onWisemanHealerPanelTapNo.Raise();
  Wandering_Worker_Bubble* bubble = _workerBubble.Get();
  // The pooled bubble may already be over another visitor: only this visit's bubble ends it.
  if (bubble && !bubble->IsReturned() && bubble->GetWorker() == _worker.Get()) bubble->Leave();
  // With the handles dropped, a second close finds no bubble and cannot end the visit twice.
  _workerBubble = {};
  _worker = {};
}

}  // namespace thornveil
