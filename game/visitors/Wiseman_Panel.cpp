/*
 * Offers the visiting wiseman's resource for a rewarded ad and ends his visit on payout or close.
 * A bubble tap links the panel to one worker and one bubble and copies the reward out of his
 * Worker_Wiseman. The ad button saves the game first, SaveCallback then shows the ad, and
 * OnWatchAdsCallback stores the reward and sends him off. A failed ad changes nothing, so the same
 * offer can be tried again. Payout and close clear the two links last, because their own steps
 * still need them.
 */
#include "game/visitors/Wiseman_Panel.hpp"

#include <cctype>
#include <exception>

#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/visitors/Worker_Wiseman.hpp"

namespace thornveil {

using engine::Localization;

namespace {
// The cast to unsigned char is needed because tolower is undefined for negative char values, which
// bytes above 127 can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
// Falls back to 1 without a holder or a save, so the offer shows and pays the plain amount.
int AdMultiplier() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && SaveStatic::Save() ? holder->RewardedAdMultiplier() : 1;
}
}  // namespace

void Wiseman_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (btnClose) subscriptions_ += btnClose->AddListener([this] { OnCloseButtonTap(); });
  if (btnWatchAds) subscriptions_ += btnWatchAds->AddListener([this] { OnWatchAdButtonTap(); });
  // Wiseman_Speed_Panel listens to the same event, so the panel type decides which of the two
  // opens for a tapped bubble.
  subscriptions_ += Wandering_Worker_Bubble::onWisemanPanelReady.Subscribe(
      [this](PanelSpawner::PanelType type, Worker* worker, Wandering_Worker_Bubble* bubble) {
        if (type == PanelSpawner::PanelType::Wiseman) OnBubbleTap(worker, bubble);
      });
}

void Wiseman_Panel::OnDestroy() {
  // The listeners capture a raw this, so they go first, before the base class and the instance
  // slot are torn down.
  subscriptions_.Clear();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

// Null once the worker is gone, and also for a worker that has no Worker_Wiseman component.
Worker_Wiseman* Wiseman_Panel::Wiseman() const {
  Worker* w = _worker.Get();
  return w ? w->gameObject().GetComponent<Worker_Wiseman>() : nullptr;
}

std::string Wiseman_Panel::AmountText(int amount, int multiplier) {
  const std::string one = std::to_string(amount);
  return multiplier >= 2 ? one + "+" + one : one;
}

void Wiseman_Panel::OnBubbleTap(Worker* worker, Wandering_Worker_Bubble* workerBubble) {
  _worker = engine::Handle<Worker>(worker);
  _workerBubble = engine::Handle<Wandering_Worker_Bubble>(workerBubble);
  // A worker without the component opens nothing, although both links already point at the new
  // pair.
  const Worker_Wiseman* wiseman = Wiseman();
  if (!wiseman) return;
  try {
    // The reward is copied before any text lookup that may throw, so the payout has its numbers
    // even when the texts fail. The copy also outlives the worker, who may be gone by the time the
    // ad ends.
    _rewardAmount = wiseman->RewardAmount();
    _currencyType = wiseman->RewardCurrencyType();
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    const Resources_Data* res =
        holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDataByCurrencyType(_currencyType) : nullptr;
    // The translation key uses the lower-case title: a title of "Wood" looks up
    // "inventory_resource_name_wood". Without a record the name stays empty.
    _rewardName = res ? Localization::GetTranslation("inventory_resource_name_" + Lower(res->title)) : std::string();
    if (_smallBarText) _smallBarText->SetText("<color=#FDA11C>" + Localization::GetTranslation("instant") + "</color>");
    if (_descriptionText)
      _descriptionText->SetText(
          Localization::Format(Localization::GetTranslation("wiseman_panel_resource"),
                               {"Listen", AmountText(_rewardAmount, AdMultiplier()), _rewardName}));
  } catch (const std::exception&) {
    // A missing text or resource record leaves the texts it has; the offer still opens.
  }
  ShowPanel(1);
  // The finger shows on one opening only: any stored value but 2 turns it on, and 2 is written at
  // once. HidePanel switches it off again.
  if (Save* save = SaveStatic::Save(); save && save->wisemanTutorial != 2) {
    if (tutorialFingerAction) tutorialFingerAction->SetActive(true);
    save->wisemanTutorial = 2;
  }
  if (_doubleAdsPayoutObject) _doubleAdsPayoutObject->SetActive(false);
}

void Wiseman_Panel::OnWatchAdButtonTap() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  Save* save = SaveStatic::Save();
  if (!save) return;
  // Below the ad limit the tap is announced and the game saved before the ad starts. At the limit
  // a toast shows the remaining cooldown and the panel stays open.
  if (!save->IsMaximumAdReach(_adType)) {
    onWisemanPanelTapYes.Raise();
    save->SaveGameProgress([this] { SaveCallback(); });
    return;
  }
  if (ToastMessage::Instance)
    ToastMessage::Instance->Show(
        Localization::Format(Localization::GetTranslation("available_in"),
                             {Get_Timer_By_Second::GetTimerText(save->GetAdCooldown(_adType), false)}));
}

// The ad reports back later, when this panel may already be destroyed, so the callback holds a
// handle and drops the result if it is empty. Without an Ads instance the tap ends like a failed
// ad.
void Wiseman_Panel::SaveCallback() {
  if (Ads* ads = Ads::Instance.Get())
    ads->ShowRewardedAd([handle = engine::Handle<Wiseman_Panel>(this)](bool ok) {
      if (Wiseman_Panel* self = handle.Get()) self->OnWatchAdsCallback(ok);
    });
  else
    OnWatchAdsCallback(false);
}

void Wiseman_Panel::OnWatchAdsCallback(bool isSuccess) {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  // The links and the reward are kept here, which lets the player tap the ad button again.
  if (!isSuccess) return;
  onWatchAds.Raise(PLACEMENT);
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (world) {
    // A reward of 40 with a multiplier of 2 stores 80.
    world->inventory.StorageStore(_rewardAmount * AdMultiplier(), _currencyType);
    Wiseman_Controller::CountStored(std::string(engine::json::EnumToName(_currencyType)),
                                    static_cast<long long>(_rewardAmount) * AdMultiplier());
  }
  HidePanel();
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayKingTap();
  // From here on Worker_Wiseman::GenerateReward leaves its fixed food offer and picks by stock.
  // The flag is set only by a paid offer, so closing the first one brings food again.
  if (save) {
    save->isFirstWisemanPass = true;
    if (Wiseman_Controller* controller = Wiseman_Controller::Instance.Get()) controller->AddWisemanTimer();
    if (world) world->wiseman_Inventory.DeleteTimeOut("wiseman_time_out");
  }
  // The reward is already stored at this point, so a worker or bubble that vanished during the ad
  // only skips its own farewell step.
  Worker* worker = _worker.Get();
  Wandering_Worker_Bubble* bubble = _workerBubble.Get();
  // The pooled bubble may already be over another visitor: only this visit's bubble goes back.
  if (bubble && !bubble->IsReturned() && bubble->GetWorker() == worker) bubble->ReturnToPool();
  if (King* king = King::Instance.Get(); king && worker) king->RejectWanderingWorker(nullptr, worker, false, false);
  if (save) save->AdWatched(Save::AdType::Wiseman);
  Wiseman_Controller::CountReward(0);
  _workerBubble = {};
  _worker = {};
}

// Closing ends the visit through the bubble's Leave, unlike the speed wiseman's panel, which
// leaves its bubble standing. The bubble must be compared with _worker before both links are
// cleared.
void Wiseman_Panel::OnCloseButtonTap() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  HidePanel();
  onWisemanPanelTapNo.Raise();
  Wandering_Worker_Bubble* bubble = _workerBubble.Get();
  // The pooled bubble may already be over another visitor: only this visit's bubble ends it.
  if (bubble && !bubble->IsReturned() && bubble->GetWorker() == _worker.Get()) bubble->Leave();
  _workerBubble = {};
  _worker = {};
}

// Button and payout both close through here, so the finger never outlives the panel. The caller's
// last argument is ignored and the base gets false for it.
void Wiseman_Panel::HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isNotSendEvent,
                              bool isShowMenuBar, bool) {
  Base_Panel::HidePanel(isForceHide, isUsingShowReverseToHide, timer, isNotSendEvent, isShowMenuBar, false);
  if (tutorialFingerAction) tutorialFingerAction->SetActive(false);
}

}  // namespace thornveil
