/*
 * Turns time away into food, wood and stone and pays it out through the panel's buttons.
 * OnTimePassed adds seconds to a capped total and recomputes the three rewards from that total. A
 * paying button sets _isPaid, then StartCollect moves the seconds aside and starts a routine, and
 * at the end of the frame GiveReward stores the amounts and zeroes them. The rewards must
 * therefore stay in their fields between the tap and the frame's end. _isPaid is lowered again in
 * OpenPassiveIncomePanel, so each opening allows one button payment.
 */
#include "game/king/Passive_Income_Panel.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/loc/Localization.hpp"
#include "engine/loc/TextCase.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/IsPassMinimumResource.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"

namespace thornveil {

using namespace engine;
using worker_group::Classes;

InstanceSlot<Passive_Income_Panel> Passive_Income_Panel::Instance;

Event<bool>& Passive_Income_Panel::onPileChange() {
  static Event<bool> e;
  return e;
}

namespace {

// Null when there is no save, so callers test the result before touching the inventory or the
// saved seconds.
Save::Data* World() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

// The current world's icon of a currency, null without the database.
const AssetReference* CurrencyIcon(CurrencyType currency) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save* save = SaveStatic::Save();
  return holder && holder->GameDatabase
             ? holder->GameDatabase->GetCurrencyIconAA(currency, save ? save->currentWorld : 0)
             : nullptr;
}

// Falls back to 1, which still leaves the factor of two that GiveReward applies itself.
int AdMultiplier() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && SaveStatic::Save() ? holder->RewardedAdMultiplier() : 1;
}

// An index past the end of the list gives a null sprite instead of reading out of range.
SpritePtr FlyingSprite(std::size_t index) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) return nullptr;
  auto sprites = holder->FlyingSprites();
  return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

void Passive_Income_Panel::Awake() {
  BasePanelStyle2::Awake();
  _offlineSeconds = 0;
  Instance.Claim(this);
  // Closing without a choice collects nothing; the income keeps waiting.
  if (btnsClose && !btnsClose->empty())
    if (Button* close = btnsClose->front().Get()) subs_ += close->AddListener([this] { OnBackButtonTap(); });
  subs_ += Play_Scene_Controller::onTimePassed().Subscribe(
      [this](int secondPassed, bool isFromFocus) { OnTimePassed(secondPassed, isFromFocus); });
  subs_ += Debugger::onOpenPassiveIncomePanel().Subscribe([this] { OnCheatTimePass(); });
  subs_ += Scene_Events::onLanguageChanged.Subscribe([this] { OnLanguageChanged(); });
  // Seconds saved with the world count as one stretch of time away. Passing false computes the
  // rewards without opening the panel.
  if (Save::Data* w = World()) OnTimePassed(w->passiveIncomeSecondStack, false);
  if (_doubleButton) subs_ += _doubleButton->AddListener([this] { OnDoubleButtonTap(); });
}

void Passive_Income_Panel::OnDestroy() {
  // The listeners capture this object, so they must be gone before it is torn down.
  subs_.Clear();
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

// Only the first three amounts are ever non-zero here. The threshold itself belongs to
// IsPassMinimumResource, so rewards above zero need not be enough to show the piles.
bool Passive_Income_Panel::IsShowSpecialKingPiles() const {
  return IsPassMinimumResource::IsPassiveIncomeResourcesPass(_foodReward, _woodReward, _stoneReward, 0, 0, 0, 0);
}

// Rewards are computed from the whole total and replace the old ones, so several absences before a
// collection do not add up twice. With 3600 seconds, 2 hunters and 3 harvesters: 3600 / 100 = 36,
// its root is 6, and 5 * 6 * 0.5 gives 15 food.
void Passive_Income_Panel::OnTimePassed(int secondPassed, bool isFromFocus) {
  // A short stretch is dropped, not saved up: three absences of 15 seconds add nothing.
  if (secondPassed < MINIMUM_SECONDS || IsAnyPanelOpen()) return;
  // The sum is made in long long so it cannot overflow before the clamp. 14000 seconds plus 3600
  // would be 17600 and becomes 14400.
  _offlineSeconds =
      static_cast<int>(std::clamp<long long>(static_cast<long long>(_offlineSeconds) + secondPassed, 0, MAX_SECONDS));
  _latestDescription = Description();
  int hunters = 0, harvesters = 0, woodcutters = 0, miners = 0;
  if (Save::Data* w = World()) {
    const Save_Workers& workers = w->save_Workers;
    hunters = workers.GetWorkerCountByType(Classes::Hunter, false, true, false, false);
    harvesters = workers.GetWorkerCountByType(Classes::Harvester, false, true, false, false);
    woodcutters = workers.GetWorkerCountByType(Classes::Woodcutter, false, true, false, false);
    miners = workers.GetWorkerCountByType(Classes::Miner, false, true, false, false);
  }
  // The integer division comes first, so time counts in whole steps of 100 seconds: 20 to 99
  // seconds give 0, and the cap gives the root of 144, which is 12.
  const float x = std::sqrt(static_cast<float>(_offlineSeconds / 100));
  // The cast drops the fraction, so one worker after 100 seconds earns 0.5, which is 0.
  _foodReward = static_cast<int>(static_cast<float>(hunters + harvesters) * x * 0.5f);
  _woodReward = static_cast<int>(static_cast<float>(woodcutters) * x * 0.5f);
  _stoneReward = static_cast<int>(x * static_cast<float>(miners) * 0.5f);
  SetupItem({{CurrencyIcon(CurrencyType::Food), _foodReward},
             {CurrencyIcon(CurrencyType::Wood), _woodReward},
             {CurrencyIcon(CurrencyType::Stone), _stoneReward}});
  onPileChange().Raise(IsShowSpecialKingPiles());
  // Raised before this, the event reaches its listeners whether or not the panel opens. Only a
  // return to focus with enough waiting opens it unasked.
  if (isFromFocus && IsShowSpecialKingPiles()) OpenPassiveIncomePanel();
}

std::string Passive_Income_Panel::Description() const {
  return Localization::Format(Localization::GetTranslation("passive_income_desc"),
                              {Get_Timer_By_Second::GetTimerText(static_cast<float>(_offlineSeconds), false)});
}

void Passive_Income_Panel::FillTexts() {
  SetupText(Localization::GetTranslation("passive_income_panel_header"), _latestDescription,
            engine::TextCase::ToUpper(Localization::GetTranslation("collect")), "");
}

void Passive_Income_Panel::OnLanguageChanged() {
  // The panel writes its texts itself when it opens; an open one is written again in the new
  // language (its time words included).
  if (!IsShown()) return;
  // FillTexts shows the stored description and does not compose it, so it has to be rebuilt first.
  _latestDescription = Description();
  FillTexts();
}

void Passive_Income_Panel::OnCheatTimePass() { OnTimePassed(3600, false); }

void Passive_Income_Panel::OpenPassiveIncomePanel() {
  // A new opening gets a new payment; without this reset the buttons would pay nothing after the
  // first collection.
  _isPaid = false;
  ShowPanel(1, false, true);
  FillTexts();
  Save* save = SaveStatic::Save();
  // Without a save the ad button stays visible; with one it is hidden while ad-free time is left.
  if (_adButton) _adButton->gameObject().SetActive(!save || save->freeFromAdDuration <= 0.0f);
  if (_doubleGreyObject) {
    Save::Data* w = World();
    const bool enough = w && w->inventory.CanSpend(DOUBLE_GEM_COST, DOUBLE_COST_TYPE);
    _doubleGreyObject->SetActive(!enough);
  }
}

glm::vec3 Passive_Income_Panel::KingPosition() {
  return King::Instance ? King::Instance->transform().Position() : glm::vec3(0.0f);
}

// Without a camera the king's world position is returned unconverted.
glm::vec3 Passive_Income_Panel::KingScreenPosition() {
  if (!King::Instance) return glm::vec3(0.0f);
  const glm::vec3 at = KingPosition();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Camera* camera = holder ? holder->Camera() : nullptr;
  return camera ? camera->WorldToScreenPoint(at) : at;
}

// Test and claim happen in one step at the tap, while the rewards are paid only at the end of the
// frame. A second tap in between finds the flag up and starts no second routine.
bool Passive_Income_Panel::ClaimPayment() {
  if (_isPaid) return false;
  _isPaid = true;
  return true;
}

// The seconds are moved at once, so time reported later starts a new total, while
// _collectedSeconds keeps the old one for the record of the collection. isAds decides whether the
// amounts are multiplied; payment only records the source, which is why gems pass true as well.
void Passive_Income_Panel::StartCollect(bool isAds, Payment payment) {
  const glm::vec3 position = KingScreenPosition();
  _collectedSeconds = _offlineSeconds;
  _offlineSeconds = 0;
  _payment = payment;
  StartRoutine(CollectOnEndFrame(isAds, position));
}

void Passive_Income_Panel::OnNoAdButtonTap() {
  if (!ClaimPayment()) return;
  OnBackButtonTap();
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  StartCollect(false, Payment::Plain);
}

void Passive_Income_Panel::OnAdSuccess(bool isSuccess) {
  BasePanelStyle2::OnAdSuccess(isSuccess);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  // A failed advert keeps the opening's payment for another try.
  if (!isSuccess || !ClaimPayment()) return;
  StartCollect(true, Payment::Ad);
  if (Save* save = SaveStatic::Save()) save->AdWatched(Save::AdType::PassiveIncome);
}

void Passive_Income_Panel::OnDoubleButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  if (_isPaid) return;
  Save::Data* w = World();
  // The gems are counted at the tap, not when the cover was last drawn: gems bought or spent
  // since the panel opened decide, and a tap with nothing waiting spends nothing.
  const bool enough = w && w->inventory.CanSpend(DOUBLE_GEM_COST, DOUBLE_COST_TYPE);
  if (_doubleGreyObject) _doubleGreyObject->SetActive(!enough);
  if (enough) {
    // The spend stands last, so gems leave the inventory only when something is waiting to be
    // doubled.
    if (!IsShowSpecialKingPiles() || !w->inventory.TrySpend(DOUBLE_GEM_COST, DOUBLE_COST_TYPE)) return;
    // Raised only once the gems are spent; claiming earlier would use up this opening's payment on
    // a failed spend.
    _isPaid = true;
    StartCollect(true, Payment::Gems);
    return;
  }
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (holder && SaveStatic::Save() && holder->IsFeatureUnlock(Unlock_List::UnlockType::Iap)) {
    OpenShopAtGemSection();
    return;
  }
  const std::string pattern = Localization::GetTranslation("warning_need_more");
  const std::string gem = Localization::GetTranslation("inventory_resource_name_gem");
  // A missing translation shows no message at all rather than a half-filled one.
  if (pattern.empty() || gem.empty() || !ToastMessage::Instance) return;
  ToastMessage::Instance->Show(Localization::Format(pattern, {std::to_string(DOUBLE_GEM_COST), gem}));
}

// The shop arrives later, through two callbacks, and this panel may be destroyed meanwhile, so
// each callback tests the handle again. The opener is read only after the spawn because the shop's
// template sets it. The panel is hidden just before the shop opens, and its payment stays
// unclaimed.
void Passive_Income_Panel::OpenShopAtGemSection() {
  if (!PanelSpawner::Instance) return;
  Handle<Passive_Income_Panel> self(this);
  PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::Shop, [self] {
    const auto& open = openShopAtGemSection.Get();
    if (!self || !open || !AddressableLoading::Instance) return;
    AddressableLoading::Instance->WaitForLoad([self] {
      if (!self) return;
      self->HidePanel(false, false, 0.5f, false, true);
      if (Animator* a = self->MainPanelAnimator()) a->SetInteger("key", 2);
      if (const auto& shop = openShopAtGemSection.Get()) shop();
    });
  });
}

// Does the work of StartCollect with a position chosen by the caller. It neither tests nor sets
// _isPaid, and the source it records is Ad or Plain, never Gems.
void Passive_Income_Panel::OnGetReward(bool isAds, glm::vec3 position) {
  _collectedSeconds = _offlineSeconds;
  _offlineSeconds = 0;
  _payment = isAds ? Payment::Ad : Payment::Plain;
  StartRoutine(CollectOnEndFrame(isAds, position));
}

Routine Passive_Income_Panel::CollectOnEndFrame(bool isAds, glm::vec3 position) {
  if (Lower_Panel::Instance) Lower_Panel::Instance->ShowUpperBarForFirstTime();
  // The wait lets the tap's handler finish first, so a watched advert is already recorded when
  // GiveReward runs.
  co_await WaitEndOfFrame{};
  GiveReward(isAds, position);
}

void Passive_Income_Panel::GiveReward(bool isAds, glm::vec3 position) {
  if (isAds) {
    // With an ad multiplier of 1, 15 food becomes 30; with 2 it becomes 60.
    const int multiplier = 2 * AdMultiplier();
    // The product is made in long long, so a large reward does not wrap before it is brought back
    // to an int.
    _foodReward = Inventory::Saturate(static_cast<long long>(_foodReward) * multiplier);
    _woodReward = Inventory::Saturate(static_cast<long long>(_woodReward) * multiplier);
    _stoneReward = Inventory::Saturate(static_cast<long long>(_stoneReward) * multiplier);
  }
  Save* save = SaveStatic::Save();
  Save::Data* w = World();
  FlyEffectController* fly = FlyEffectController::Instance.Get();
  if (w) {
    if (_foodReward > 0) {
      w->inventory.StorageStore(_foodReward, CurrencyType::Food);
      // The inventory has already received the full amount; this is only the number given to each
      // of the three icons. 15 food gives 5 each, and 2 food gives 0, raised to 1.
      const float each = static_cast<float>(std::max(1, _foodReward / 3));
      if (fly)
        for (std::size_t i = 0; i < 3; ++i) fly->FireSpecificIcon(FlyingSprite(i), position, each, CurrencyType::Food);
    }
    if (_woodReward > 0) {
      w->inventory.StorageStore(_woodReward, CurrencyType::Wood);
      if (fly) fly->FireSpecificIcon(FlyingSprite(4), position, static_cast<float>(_woodReward), CurrencyType::Wood);
    }
    if (_stoneReward > 0) {
      w->inventory.StorageStore(_stoneReward, CurrencyType::Stone);
      if (fly) fly->FireSpecificIcon(FlyingSprite(3), position, static_cast<float>(_stoneReward), CurrencyType::Stone);
    }
  }
  // Recorded after the multiplier and before the fields are zeroed below.
  _lastCollection = {_collectedSeconds, _foodReward, _woodReward, _stoneReward, _payment};
  HidePanel(false, false, 0.5f, false, true);
  if (Animator* a = MainPanelAnimator()) a->SetInteger("key", 2);
  if (save) save->passiveIncomeSecondStack = 0;
  // Awake counts this stack as time away, so leaving it filled would pay the same seconds again.
  if (w) w->passiveIncomeSecondStack = 0;
  if (SFX_Controller::Instance) {
    SFX_Controller::Instance->PlayKingTap();
    SFX_Controller::Instance->PlayWorkerResponse(KingPosition());
  }
  _foodReward = _woodReward = _stoneReward = 0;
  // Raised after the zeroing, so listeners learn that this income no longer waits.
  onPileChange().Raise(IsShowSpecialKingPiles());
}

void Passive_Income_Panel::OnHidePanelCompleteAnimation() {
  BasePanelStyle2::OnHidePanelCompleteAnimation();
  // Nothing here asks whether a collection took place, so closing without a choice saves too.
  if (Save* save = SaveStatic::Save()) save->SaveGameProgress([] {});
}

}  // namespace thornveil
