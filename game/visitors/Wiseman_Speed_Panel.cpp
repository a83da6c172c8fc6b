/*
 * Grants extra speed boost time for a rewarded ad while the speed wiseman waits under his bubble.
 * A tap links the panel to his worker and bubble; Update then follows the bubble's remaining time,
 * draws it as a fill and closes the offer when it ends. A successful ad writes the boost into the
 * save, raises onSuperSpeedGranted and sends him away. OwnBubble guards the link, since pooled
 * bubbles are reused for other visitors.
 */
#include "game/visitors/Wiseman_Speed_Panel.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/visitors/Wiseman_Speed_Controller.hpp"

namespace thornveil {

namespace {
// Null when the holder or its settings are missing; the callers here then count with 0.
const GameSettingData* Settings() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

// The wiseman's stay by the throne, which the panel's fill runs over.
float StayLength() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? holder->GameDatabase->StaminaList().wisemanTimerPerSpawn : 0.0f;
}

// Rounds to a whole number, so 9.6 becomes "10". The buffer size is passed on, so a longer number
// is cut short instead of running past the end.
std::string NoDecimals(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(v));
  return buffer;
}
}  // namespace

void Wiseman_Speed_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  // This event opens the offer with a worker alone, while the bubble event further down also links
  // the bubble whose time Update follows.
  subscriptions_ += Wiseman_Speed_Controller::onWisemanSpeedBubbleTap.Subscribe(
      [this](Worker* worker) { OnWisemanSpeedBubbleTap(worker); });
  if (btnClose) subscriptions_ += btnClose->AddListener([this] { OnCloseBtnTap(); });
  if (btnWatchAds) subscriptions_ += btnWatchAds->AddListener([this] { OnWatchAdsBtnTap(); });
  subscriptions_ += Wandering_Worker_Bubble::onWisemanPanelReady.Subscribe(
      [this](PanelSpawner::PanelType type, Worker* worker, Wandering_Worker_Bubble* bubble) {
        if (type == PanelSpawner::PanelType::WisemanSpeed) OnBubbleTap(worker, bubble);
      });
}

void Wiseman_Speed_Panel::OnDestroy() {
  subscriptions_.Clear();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

// Null means that this visit's bubble is over, whichever of the three checks failed.
Wandering_Worker_Bubble* Wiseman_Speed_Panel::OwnBubble() const {
  Wandering_Worker_Bubble* bubble = _selfTimerBubble.Get();
  // The pooled bubble may already be over another visitor.
  if (!bubble || bubble->IsReturned() || bubble->GetWorker() != _worker.Get()) return nullptr;
  return bubble;
}

void Wiseman_Speed_Panel::OnBubbleTap(Worker* worker, Wandering_Worker_Bubble* bubble) {
  // The bubble is linked before the shared opening code sets the worker and shows the panel, so
  // the next Update finds a matching pair.
  _selfTimerBubble = engine::Handle<Wandering_Worker_Bubble>(bubble);
  OnWisemanSpeedBubbleTap(worker);
}

// Does not touch the bubble link. When none is set, Update returns at once and no countdown closes
// the offer.
void Wiseman_Speed_Panel::OnWisemanSpeedBubbleTap(Worker* worker) {
  _worker = engine::Handle<Worker>(worker);
  if (txtAmount) txtAmount->SetText(AMOUNT_TEXT);
  SetTextRequestReward();
  ShowPanel(1);
}

// A multiplier of 2 and a timer of 300 seconds read as x2 speed for 5 minutes. Without settings
// both numbers are 0.
void Wiseman_Speed_Panel::SetTextRequestReward() {
  const GameSettingData* s = Settings();
  const float multiplier = s ? s->wisemanSuperSpeedMultiplier : 0.0f;
  const float minutes = s ? s->wisemanSuperSpeedTimer / 60.0f : 0.0f;
  const std::string text =
      engine::Localization::Format(REQUEST_REWARD_TEXT, {NoDecimals(multiplier), NoDecimals(minutes)});
  for (const auto& t : txtsRequestReward)
    if (t) t->SetText(text);
}

void Wiseman_Speed_Panel::Update() {
  if (!_selfTimerBubble) return;
  // A wiseman already gone (walked off or removed) ends the offer as his bubble's end does.
  Wandering_Worker_Bubble* bubble = _worker ? OwnBubble() : nullptr;
  // A lost bubble counts as no time left, so a wiseman who vanished and one whose time ran out end
  // the offer on the same path.
  const float timeLeft = bubble ? bubble->SelfTimer() : 0.0f;
  if (timeLeft > 0.0f) {
    UpdateTimer(timeLeft);
    return;
  }
  // He has left: the offer goes with him.
  _selfTimerBubble = {};
  // The link was emptied just before, so the following Update returns early and the panel is
  // hidden once, not on each frame.
  HidePanel();
}

// With 15 seconds left of a 60 second stay the fill is 0.25. A stay of 0, as when the database is
// missing, gives an empty fill instead of a division by zero.
void Wiseman_Speed_Panel::UpdateTimer(float timeLeft) {
  const float whole = StayLength();
  if (engine::Image* fill = imgTimerFillAmount.Get()) fill->SetFillAmount(whole > 0.0f ? timeLeft / whole : 0.0f);
}

void Wiseman_Speed_Panel::OnCloseBtnTap() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  // He stays under his bubble until it runs out; tapping it opens the offer again.
  HidePanel();
  // Emptying the bubble link also stops Update from following him while the panel is closed.
  _selfTimerBubble = {};
  _worker = {};
}

// Unlike Wiseman_Panel, this checks no ad limit and saves nothing before the ad. Without an Ads
// instance the offer simply stays open. The handle covers a panel destroyed while the ad plays.
void Wiseman_Speed_Panel::OnWatchAdsBtnTap() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  if (Ads* ads = Ads::Instance.Get())
    ads->ShowRewardedAd([handle = engine::Handle<Wiseman_Speed_Panel>(this)](bool ok) {
      if (Wiseman_Speed_Panel* self = handle.Get()) self->OnWatchAdsCallback(ok);
    });
}

// 600 seconds left plus 300 make 900, while 3500 plus 300 are cut to 3600. A negative sum becomes
// 0.
float Wiseman_Speed_Panel::BoostAfterReward(float freeSpeedBoostTimer, float wisemanSuperSpeedTimer) {
  return std::min(MAX_FREE_SPEED_BOOST_SECONDS, std::max(0.0f, freeSpeedBoostTimer + wisemanSuperSpeedTimer));
}

// The boost does not depend on the wiseman: if he is gone when the ad ends, the time is still
// added and only his farewell is skipped.
void Wiseman_Speed_Panel::OnWatchAdsCallback(bool isSuccess) {
  if (!isSuccess) return;
  HidePanel();
  if (animator) animator->SetInteger("key", 2);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayKingTap();
  if (Save* save = SaveStatic::Save()) {
    const GameSettingData* s = Settings();
    // Both fields are written before onSuperSpeedGranted is raised, so its listeners read the new
    // boost from the save.
    save->isSpeedBoostActive = true;
    save->freeSpeedBoostTimer = BoostAfterReward(save->freeSpeedBoostTimer, s ? s->wisemanSuperSpeedTimer : 0.0f);
  }
  onSuperSpeedGranted.Raise();
  Worker* wiseman = _worker.Get();
  // Looked up before the king rejects the worker, while the pair can still be matched. Rejecting
  // may already have returned the bubble, hence the second IsReturned check before it goes to the
  // pool.
  Wandering_Worker_Bubble* bubble = OwnBubble();
  if (King* king = King::Instance.Get(); king && wiseman) king->RejectWanderingWorker(nullptr, wiseman, false, false);
  if (bubble && !bubble->IsReturned()) bubble->ReturnToPool();
  // Not a wiseman ad: the wiseman ad counter and its cooldown are left alone.
  Wiseman_Controller::CountReward(2);
  _selfTimerBubble = {};
  _worker = {};
}

}  // namespace thornveil
