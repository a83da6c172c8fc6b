/*
 * Shows one house's bed-upgrade offer and turns the player's answer into a payment and a builder
 * order. ShowPanelWhenHouseTap stores the house, fills the texts and has ParseCost choose which
 * answer button is visible; the tap handlers then end in Upgrade, Decline or the shop. These steps
 * share the stored house, its price and the _isAnswered flag, so a tap means something only after
 * that opening call. Payment happens in the tap handler, ahead of Upgrade, which itself spends
 * nothing. The resting countdown runs beside this from Update and stops itself at zero.
 */
#include "game/buildings/House_Healing_Upgrade_Panel.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/loc/Localization.hpp"
#include "engine/loc/TextCase.hpp"
#include "game/buildings/BedUpgradeBubble.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/hud/Range_Hint.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using engine::Localization;
using Classes = worker_group::Classes;
using HintType = hint_tutorial::HintType;

namespace {

Save::Data* WorldSave() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

const Resources_Data* GemRecord() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDataByCurrencyType(CurrencyType::Gem)
                                        : nullptr;
}

Worker_Group* IdleBuilders() {
  King* king = King::Instance.Get();
  return king ? king->GetIdleWorkerGroup(Classes::Builder, true, false) : nullptr;
}

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void BlockTaps() {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
}

// Without a save the hint counts as done, since there would be nowhere to record that it was seen.
bool IsHintDone(HintType type) {
  const Save* s = SaveStatic::Save();
  if (!s) return true;
  const auto& done = s->hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), type) != done.end();
}

}  // namespace

void House_Healing_Upgrade_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  // The listeners capture a bare this, so OnDestroy has to clear subscriptions_ before the panel
  // goes.
  if (_backButton) subscriptions_ += _backButton->AddListener([this] { OnNoButtonTap(); });
  if (_freeButton) subscriptions_ += _freeButton->AddListener([this] { OnFreeButtonTap(); });
  if (_enoughButton) subscriptions_ += _enoughButton->AddListener([this] { OnEnoughButtonTap(); });
  if (_notEnoughButton) subscriptions_ += _notEnoughButton->AddListener([this] { OnNotEnoughButtonTap(); });
}

void House_Healing_Upgrade_Panel::OnDestroy() {
  subscriptions_.Clear();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

void House_Healing_Upgrade_Panel::Update() {
  if (_isTimerRunning) UpdateTimer();
}

// Fills the panel for one house and opens it; a null house is ignored. The upgrade count u sets
// the two numbers shown: u = 0 gives level 1 and next 2, u = 1 gives 2 and 3, and u = 2, the full
// house, gives 3 and 3.
void House_Healing_Upgrade_Panel::ShowPanelWhenHouseTap(House_Healing_Upgrade* h) {
  if (!h) return;
  // A snapshot for IsBuilderEnough(); the taps look for idle builders again, as these may have
  // been sent off meanwhile.
  _isBuilderEnough = IdleBuilders() != nullptr;
  _houseHealingUpgrade = engine::Handle<House_Healing_Upgrade>(h);
  const int u = h->GetUpgradeCount();
  const int beds = h->GetMaxBedCount();
  const int occupied = beds - h->GetAvailableBed();
  const int level = u + 1;
  const int next = u >= 1 ? MAXIMUM_BED_TO_UPGRADE : MINIMUM_BED_TO_UPGRADE;
  // A fully upgraded house with nobody inside has nothing to offer.
  if (level >= 3 && occupied < 1) return;
  _isAnswered = false;
  // Slots below the bed count show a bed and the rest a plus: with 2 beds and three slots, slots 0
  // and 1 are beds and slot 2 is a plus.
  for (std::size_t i = 0; i < _bedOccupiledObjects.size(); ++i)
    if (engine::GameObject* o = _bedOccupiledObjects[i].Get()) o->SetActive(static_cast<int>(i) < beds);
  for (std::size_t i = 0; i < _plusObjects.size(); ++i)
    if (engine::GameObject* o = _plusObjects[i].Get()) o->SetActive(static_cast<int>(i) >= beds);

  // The title follows the building's own level, not its bed count; a missing site or upgrade part
  // reads as 0, the wooden title.
  const Object_Resources* site = h->Resource();
  const Building_Upgrade* building = site ? site->building_Upgrade.Get() : nullptr;
  const int tier = building ? building->UpgradeCount() : 0;
  const char* titleKey = tier == 2   ? "bed_upgrade_title_marble"
                         : tier == 1 ? "bed_upgrade_title_stone"
                                     : "bed_upgrade_title_wood";
  const std::string title =
      Localization::Format(Localization::GetTranslation(titleKey), {std::to_string(level), std::to_string(next)});
  const std::string sub =
      u > 1 ? "<color=#FDA11C>" + Localization::Format(Localization::GetTranslation("heal_all"), {}) + "</color>"
            : Localization::Format(Localization::GetTranslation("bed_upgrade_sub_title"),
                                   {std::to_string(level), std::to_string(u + 2)});
  if (_titleText) _titleText->SetText(title);
  if (_etaText) _etaText->SetText(sub);
  if (_descriptionText)
    _descriptionText->SetText(
        Localization::GetTranslation(u > 1 ? "max_house_healing_upgrade_panel" : "house_healing_upgrade_panel"));
  // Called even when nobody rests: it hides a bubble left from the previous house and sets
  // _isTimerRunning for Update.
  UpdateTimer();
  ParseCost();
  if (BedUpgradeBubble* row = _bedUpgradeBubble.Get()) {
    row->Setup(level, next, false, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    row->SetupColor(occupied, level, next);
  }
  ShowPanel(1, false);
  HintTutorial* hints = HintTutorial::Instance.Get();
  // The hint comes back at later openings until ClearHint records it as done; the No button does
  // not record it.
  if (hints && !IsHintDone(HintType::HouseBedUpgrade) && _yesButtonTutorialPosition && _freeButton) {
    const glm::vec3 at = _yesButtonTutorialPosition->gameObject().transform().Position();
    hints->ShowInCanvas(glm::vec2(at.x, at.y), HintType::HouseBedUpgrade, &_freeButton->gameObject());
  }
}

// Works out the price and leaves one answer button active: free at 0, enough when the save can
// cover the price, not enough otherwise, which includes having no save. It reads everything anew,
// so it can be called again while the panel is open.
void House_Healing_Upgrade_Panel::ParseCost() {
  _currencyType = CurrencyType::Gem;
  House_Healing_Upgrade* h = _houseHealingUpgrade.Get();
  const Building_Inventory::Data* record = h ? h->SaveData() : nullptr;
  const Save::Data* world = WorldSave();
  if (record && record->pileInventory.IsInProgress() &&
      record->pileInventory.pileType == PileInventory::PileType::BedUpgrade) {
    // A paid bed upgrade is still waiting for its builders: it is not paid again. A waiting
    // level upgrade's pile is not a bed upgrade's and gives no free beds.
    _cost = 0;
  } else {
    _cost = h && h->GetUpgradeCount() != 0 ? UPGRADE_COST_SECOND_TIME : UPGRADE_COST_FIRST_TIME;
    // The first house built pays 0 whatever its bed count. The empty check keeps a record without
    // a uid from matching a save that has no first house noted.
    if (record && world && !record->uid.empty() && record->uid == world->firstHouseBuiltUID) _cost = 0;
  }
  for (auto& t : _costTexts)
    if (engine::Text* text = t.Get()) text->SetText(std::to_string(_cost));
  if (const Resources_Data* gem = GemRecord())
    for (auto& i : _costImages)
      if (engine::Image* image = i.Get()) AddressableParser::Parse(image, &gem->icons.icon20pxAA);
  const bool free = _cost <= 0;
  const bool enough = world && world->inventory.CanSpend(_cost, _currencyType);
  if (_freeButton) _freeButton->gameObject().SetActive(free);
  if (_enoughButton) _enoughButton->gameObject().SetActive(!free && enough);
  if (_notEnoughButton) _notEnoughButton->gameObject().SetActive(!free && !enough);
}

// At zero this hides the bubble and clears _isTimerRunning, so Update stops calling it; the next
// opening calls it directly and may set the flag again.
void House_Healing_Upgrade_Panel::UpdateTimer() {
  const House_Healing_Upgrade* h = _houseHealingUpgrade.Get();
  const float t = h ? h->GetHealTimer() : 0.0f;
  if (_restBubbleObject) _restBubbleObject->SetActive(t > 0.0f);
  if (t > 0.0f && _healingTimerText)
    _healingTimerText->SetText("<color=#FDA11C>" + engine::TextCase::ToUpper(Localization::GetTranslation("resting")) +
                               "</color>\n" + Get_Timer_By_Second::GetTimerText(t, false));
  _isTimerRunning = t > 0.0f;
}

// With no idle builder the payment is skipped and Upgrade just shows its warning, so a price of 30
// stays in storage.
void House_Healing_Upgrade_Panel::OnEnoughButtonTap() {
  BlockTaps();
  if (_isAnswered) return;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestAccept();
  // No gems leave storage unless a builder is there to take the work.
  if (IdleBuilders()) {
    Save::Data* world = WorldSave();
    // _isAnswered is still false here, so after a failed payment the player can answer the
    // refreshed panel.
    if (!world || !world->inventory.TrySpend(_cost, _currencyType)) {
      // Gems spent elsewhere since the panel opened: the price is shown again as it now stands.
      ParseCost();
      return;
    }
  }
  // Set before Upgrade and after the payment, so a second tap on the same opening cannot pay or
  // order twice.
  _isAnswered = true;
  ClearHint();
  Upgrade();
}

void House_Healing_Upgrade_Panel::OnFreeButtonTap() {
  BlockTaps();
  if (_isAnswered) return;
  _isAnswered = true;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestAccept();
  ClearHint();
  Upgrade();
}

void House_Healing_Upgrade_Panel::Decline() {
  HidePanel(false, false, 0.5f, false, true);
  if (engine::Animator* a = MainPanelAnimator()) a->SetInteger("key", 1);
  if (House_Healing_Upgrade* h = _houseHealingUpgrade.Get()) h->BubbleReduction();
}

void House_Healing_Upgrade_Panel::OnNoButtonTap() {
  BlockTaps();
  if (_isAnswered) return;
  _isAnswered = true;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  Decline();
}

// With the shop unlocked the panel closes and the shop opens, and the house's bubble is not told
// of a decline. Otherwise this is a decline followed by a message with the price and currency.
void House_Healing_Upgrade_Panel::OnNotEnoughButtonTap() {
  BlockTaps();
  if (_isAnswered) return;
  _isAnswered = true;
  ClearHint();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayNotEnough();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (holder && holder->IsFeatureUnlock(Unlock_List::UnlockType::Iap)) {
    HidePanel(false, false, 0.5f, false, false);
    if (PanelSpawner* spawner = PanelSpawner::Instance.Get())
      spawner->Spawn(PanelSpawner::PanelType::Shop, [] {
        // The loader and the opener are looked up when the callback runs, and the opener once more
        // after loading, as either may have changed.
        AddressableLoading* loading = AddressableLoading::Instance.Get();
        if (!openShopAtGemSection.Get() || !loading) return;
        loading->WaitForLoad([] {
          if (const auto& open = openShopAtGemSection.Get()) open();
        });
      });
    return;
  }
  Decline();
  const std::string pattern = Localization::GetTranslation("warning_need_more");
  const Resources_Data* gem = GemRecord();
  // A gem record without a title still names the gem.
  const std::string title = gem && !gem->title.empty() ? gem->title : std::string("gem");
  const std::string name = Localization::GetTranslation("inventory_resource_name_" + Lower(title));
  if (pattern.empty() || name.empty() || !ToastMessage::Instance) return;
  ToastMessage::Instance->Show(Localization::Format(pattern, {std::to_string(_cost), name}));
}

void House_Healing_Upgrade_Panel::ClearHint() {
  if (HintTutorial* hints = HintTutorial::Instance.Get();
      hints && hints->IsAlreadyHadSameHintType(HintType::HouseBedUpgrade))
    hints->DeleteHint(HintType::HouseBedUpgrade);
  if (Save* s = SaveStatic::Save()) {
    auto& done = s->hintTutorialInventory.doneHintTypes;
    if (std::find(done.begin(), done.end(), HintType::HouseBedUpgrade) == done.end())
      done.push_back(HintType::HouseBedUpgrade);
  }
}

// Sends an idle builder group to the house, or tells the player that none is free. Any price must
// already be paid.
void House_Healing_Upgrade_Panel::Upgrade() {
  HidePanel(false, false, 0.5f, false, true);
  if (engine::Animator* a = MainPanelAnimator()) a->SetInteger("key", 2);
  House_Healing_Upgrade* h = _houseHealingUpgrade.Get();
  Worker_Group* group = IdleBuilders();
  if (group) {
    if (h) {
      h->ForceHeal();
      h->OrderBedUpgrade(group);
    }
    // Saved after the order, so the save holds both the spent gems and the started work; saving
    // between the two could store the payment alone.
    if (Save* save = SaveStatic::Save()) save->SaveGameProgress({});
    return;
  }
  if (ToastMessage::Instance) ToastMessage::Instance->Show(Localization::GetTranslation("warning_builder_not_free"));
  King* king = King::Instance.Get();
  Worker_Group* busy = king ? king->GetRandomWorkerGroup(Classes::Builder, true, true, false) : nullptr;
  Worker* first = busy ? busy->FirstWorker() : nullptr;
  if (Range_Hint* range = Range_Hint::Instance.Get(); range && first)
    range->OnHintArea(first->transform().Position(), 2.0f, 1.0f);
}

}  // namespace thornveil
