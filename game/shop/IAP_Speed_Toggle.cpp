/*
 * Keeps a saved on/off flag, a free countdown and the ownership of two products in step with what
 * the switch shows. Purchases, grants and the world's start go through OnToggleOffButtonTap or
 * SwitchOff, which write the flag to the save, have Speed recalculate and then let the base toggle
 * finish. IsAlreadyBought is not a plain read: it also refreshes the unlock, so SetActiveToggle
 * asks it before using that value. Update works only after CheckToEnableUpdate has found free
 * time, and it stops itself when the time is gone. This class reads the countdown, extends it and
 * zeroes it, but does not tick it down.
 */
#include "game/shop/IAP_Speed_Toggle.hpp"

#include <algorithm>
#include <cmath>

#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/shop/FreeDoubleSpeedBoostPanel.hpp"
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "game/shop/Speed.hpp"
#include "game/visitors/Wiseman_Speed_Panel.hpp"
#include "game/world/World_Controller.hpp"
#include "game/foundation/Saved_Counter.hpp"

namespace thornveil {

using namespace engine;

namespace {

int WorkerAmountToOffer() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // Without the tuning data the offer never exists.
  return holder && holder->GameSetting ? holder->GameSetting->gameSettingData.workerAmountToSpawnDoubleSpeedMan
                                       : 9999999;
}

int WorldWorkerCount(Save& save) {
  Save::Data* world = save.GetWorldData(-1);
  return world ? world->save_Workers.GetWorkerCount() : 0;
}

void Show(const Handle<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get()) g->SetActive(shown);
}

}  // namespace

void IAP_Speed_Toggle::Awake() {
  Base_Toggle::Awake();
  Instance.Claim(this);
  // Off until CheckToEnableUpdate finds free time left, so the countdown costs nothing while no
  // free boost runs.
  _isUpdateEnabled = false;
  subs_ += IAP_Panel_Item::onIAPOtherBought().Subscribe([this](const std::string& uid) { OnIAPOtherBought(uid); });
  subs_ += World_Controller::onInit().Subscribe([this] { OnGameStart(); });
  subs_ +=
      FreeDoubleSpeedBoostStackPanel::onFreeDoubleSpeedBoostGranted.Subscribe([this] { OnFreeDoubleSpeedGranted(); });
  subs_ +=
      ShopInformationPanel::onDoubleSpeedManClose().Subscribe([this](ShopInformationPanel::Type) { OnGameStart(); });
  // A timeout of the offer changes what IsAlreadyBought reports as unlocked, so the switch is set
  // up again; other products' timeouts are ignored.
  subs_ += IAP_Inventory::onTimeOut.Subscribe([this](const Base_Timer_Inventory::Data& data) {
    if (data.uid == SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID) OnGameStart();
  });
  subs_ += Wiseman_Speed_Panel::onSuperSpeedGranted.Subscribe([this] { OnSuperSpeedGranted(); });
  if (_adButton) subs_ += _adButton->AddListener([this] { OnAdButtonTap(); });
}

void IAP_Speed_Toggle::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
  Base_Toggle::OnDestroy();
}

// Ownership latches: once either record is seen bought, the member stays true for this object's
// life, and it is also the answer while there is no save.
bool IAP_Speed_Toggle::IsAlreadyBought() {
  Save* save = SaveStatic::Save();
  if (!save) return _isAlreadyBought;
  const Base_Timer_Inventory::Data* offer = save->iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
  const Base_Timer_Inventory::Data* normal = save->iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID);
  if ((offer && offer->isBought) || (normal && normal->isBought)) _isAlreadyBought = true;
  // Too few workers silences the hint, but an owner skips this test. With a threshold of 10, 9
  // workers and nothing bought return false here, while 9 workers and a bought product carry on.
  // This exit leaves the unlock as it was.
  if (WorldWorkerCount(*save) < WorkerAmountToOffer() && !_isAlreadyBought) {
    onDoubleSpeedHint.Raise(false);
    return false;
  }
  if (offer) {
    // The unlock outlasts the discount: it holds when the offer was bought or has run out, whereas
    // the hint shows only for an unbought offer with time left.
    _isDoubleSpeedUnlock = offer->isBought || offer->isTimeOut;
    onDoubleSpeedHint.Raise(!offer->isBought && offer->timeLeft > 0.0f);
  } else {
    _isDoubleSpeedUnlock = false;
  }
  return _isAlreadyBought;
}

bool IAP_Speed_Toggle::IsFreeDoubleSpeedBoostActive() {
  const Save* save = SaveStatic::Save();
  return save && save->freeSpeedBoostTimer > 0.0f;
}

void IAP_Speed_Toggle::PlayButtonSound() {
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
}

void IAP_Speed_Toggle::OnToggleOffButtonTap() {
  // Stored before RefreshGameSpeed, so the recalculation runs with the new flag already in the
  // save.
  if (Save* save = SaveStatic::Save()) save->isSpeedBoostActive = true;
  RefreshGameSpeed();
  PlayButtonSound();
  Base_Toggle::OnToggleOffButtonTap();
}

void IAP_Speed_Toggle::OnToggleOnButtonTap() {
  // A free boost cannot be paused: the on button leads to the offer instead.
  if (!IsAlreadyBought() && IsFreeDoubleSpeedBoostActive()) {
    OnAdButtonTap();
    return;
  }
  SwitchOff();
}

void IAP_Speed_Toggle::SwitchOff() {
  if (Save* save = SaveStatic::Save()) save->isSpeedBoostActive = false;
  RefreshGameSpeed();
  PlayButtonSound();
  Base_Toggle::OnToggleOnButtonTap();
}

void IAP_Speed_Toggle::RefreshGameSpeed() {
  if (Speed* speed = Speed::Instance.Get()) speed->SpeedCalculate();
}

// An owner sees the switch without the ad button or countdown. An unlocked non-owner sees the
// switch and ad button, and during a free boost the countdown takes the ad button's place.
void IAP_Speed_Toggle::SetActiveToggle() {
  Base_Toggle::SetActiveToggle();
  // Must come before _isDoubleSpeedUnlock is read below, because this call refreshes it.
  const bool owned = IsAlreadyBought();
  const bool free = IsFreeDoubleSpeedBoostActive();
  // A free boost from the speed wiseman may come before the offer exists: its countdown shows too.
  for (auto& o : objsToggle) Show(o, owned || _isDoubleSpeedUnlock || free);
  if (_adButton) _adButton->gameObject().SetActive(!owned && _isDoubleSpeedUnlock && !free);
  Show(_freeSpeedBoostTimerObject, !owned && free);
}

void IAP_Speed_Toggle::RefreshToggleVisual() {
  Base_Toggle::RefreshToggleVisual();
  const Save* save = SaveStatic::Save();
  const bool active = save && save->isSpeedBoostActive;
  // With neither ownership nor free time, both the on and off objects are hidden, whatever the
  // saved flag says.
  const bool usable = IsAlreadyBought() || IsFreeDoubleSpeedBoostActive();
  for (auto& o : objsToggleOn) Show(o, active && usable);
  for (auto& o : objsToggleOff) Show(o, !active && usable);
  RefreshGameSpeed();
  if (engine::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    // Played from time 0, so each refresh restarts the pop; skipped while the object is inactive
    // in the scene.
    if (a->gameObject().ActiveInHierarchy()) a->Play("Bubble_Pop_Up_Panel", 0, 0.0f);
  }
}

void IAP_Speed_Toggle::OnAdButtonTap() {
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::FreeDoubleSpeed, [] {
    if (!FreeDoubleSpeedBoostPanel::Instance) return;
    // Finds the panel again when it runs, because the wait for loading may outlast the panel that
    // was checked above.
    auto show = [] {
      if (FreeDoubleSpeedBoostPanel* panel = FreeDoubleSpeedBoostPanel::Instance.Get()) panel->ShowPanel();
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  });
}

void IAP_Speed_Toggle::OnIAPOtherBought(const std::string& uid) {
  if (uid != SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID && uid != SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID) return;
  // A purchase switches the boost on at once; SetActiveToggle then reads the new ownership and
  // drops the ad button and countdown.
  OnToggleOffButtonTap();
  SetActiveToggle();
}

void IAP_Speed_Toggle::OnGameStart() {
  SetActiveToggle();
  Save* save = SaveStatic::Save();
  // Free time may have run out while no toggle was there to end it (time away, the museum, a
  // battle): an unowned boost with nothing left goes off instead of staying on unpaid.
  if (save) Speed::EndFreeBoostWhenOver(*save);
  // The flag is reapplied through the normal switch paths, so speed and visuals match the save.
  // Going off uses SwitchOff, because OnToggleOnButtonTap would open the free offer if an unowned
  // free boost still had time. Without a save the switch also goes off.
  if (save && save->isSpeedBoostActive)
    OnToggleOffButtonTap();
  else
    SwitchOff();
  CheckToEnableUpdate();
}

void IAP_Speed_Toggle::OnFreeDoubleSpeedGranted() {
  Save* save = SaveStatic::Save();
  if (!save) return;
  save->freeSpeedBoostCooldown = static_cast<float>(SettingConst::FREE_DOUBLE_SPEED_BOOST_COOLDOWN);
  saved_counter::Raise(save->freeSpeedBoostUsedToday);
  // Grants add to the time left but stop at the cap. If a grant were 30 and the cap 100, 50 left
  // would become 80, and 90 left would become 100 rather than 120.
  save->freeSpeedBoostTimer = std::clamp(save->freeSpeedBoostTimer + SettingConst::FREE_DOUBLE_SPEED_BOOST_TIMER, 0.0f,
                                         SettingConst::MAX_FREE_DOUBLE_SPEED_BOOST_TIMER);
  // The time is added first, so the visuals refreshed from here on already count the free boost as
  // active.
  OnToggleOffButtonTap();
  CheckToEnableUpdate();
  SetActiveToggle();
}

void IAP_Speed_Toggle::OnSuperSpeedGranted() {
  OnToggleOffButtonTap();
  CheckToEnableUpdate();
  SetActiveToggle();
}

// Only ever turns the countdown on; Update turns it off.
void IAP_Speed_Toggle::CheckToEnableUpdate() {
  if (IsFreeDoubleSpeedBoostActive()) {
    _isUpdateEnabled = true;
    // Matches neither a whole second (0 or more) nor the -1 used for expired time, so the next
    // Update writes the text even if the second is unchanged.
    shownSecond_ = -2;
  }
}

void IAP_Speed_Toggle::Update() {
  if (!_isUpdateEnabled) return;
  Save* save = SaveStatic::Save();
  const float left = save ? save->freeSpeedBoostTimer : 0.0f;
  if (Text* text = _freeSpeedBoostTimerText.Get()) {
    // The text changes once a second; formatting it every frame would be wasted.
    const long long second = left > 0.0f ? static_cast<long long>(std::floor(left)) : -1;
    if (second != shownSecond_) {
      shownSecond_ = second;
      text->SetText(Get_Timer_By_Second::GetTimerBySecond(left, false, false));
    }
  }
  if (left <= 0.0f) {
    // Cleared before the ending runs, so the ending happens once per countdown.
    _isUpdateEnabled = false;
    OnFreeDouleSpeedEnded();
  }
}

void IAP_Speed_Toggle::OnFreeDouleSpeedEnded() {
  // Zeroed before the tap handler is called: with time left, OnToggleOnButtonTap would open the
  // free offer instead of switching off. An owner's boost stays on.
  if (Save* save = SaveStatic::Save()) save->freeSpeedBoostTimer = 0.0f;
  if (!IsAlreadyBought()) OnToggleOnButtonTap();
  SetActiveToggle();
}

}  // namespace thornveil
