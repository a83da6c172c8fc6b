/*
 * Drives an offer of one or two recruits: shows them, prices them, takes the payment and creates
 * the chosen one. Setup stores the offer, then Select and the Setup helpers fill the widgets from
 * those members and from the offer classes in the world's save data. A side tap runs Select again,
 * which reprices, so _costType and _costAmount hold what the trade tap will spend.
 * OnTradeButtonTap checks, pays, creates, clears the saved offer and hides the panel before
 * raising its events. Setup must come first, because the side classes start as Null and a trade on
 * Null is ignored.
 */
#include "game/king/NewWorkerPanel.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/Color_By_Code.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/visitors/HiringBoardList.hpp"
#include "game/foundation/Saved_Counter.hpp"

namespace thornveil {

namespace {

using C = worker_group::Classes;
using S = worker_group::SubClasses;
using T = NewWorkerClasses::Type;
using engine::Localization;
using HintType = hint_tutorial::HintType;

Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }
const Game_Database* Database() {
  Scriptable_Object_Holder* h = Holder();
  return h && h->GameDatabase ? h->GameDatabase.get() : nullptr;
}
// Null when there is no holder or it has no save data, so callers test the result before touching
// the inventory or the offer classes.
Save::Data* WorldData() {
  Scriptable_Object_Holder* h = Holder();
  return h ? h->SaveData() : nullptr;
}

void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}

// Prints without decimals, so 250 becomes "250". The buffer holds 31 characters plus the
// terminator, and snprintf cuts off whatever is longer.
std::string F0(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", value);
  return buf;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// With movePosition false only the size changes and the position argument is ignored, which is why
// some callers pass an empty one.
void Place(engine::Image* image, glm::vec2 position, glm::vec2 size, bool movePosition) {
  if (!image) return;
  auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  if (movePosition) rect->anchoredPosition = position;
  rect->sizeDelta = size;
}

void Scale(engine::Image* image, float scale) {
  if (image) image->transform().SetLocalScale(glm::vec3(scale));
}

bool IsDinoEgg(S sub) { return sub == S::PetDinoStyle1 || sub == S::PetDinoStyle2 || sub == S::PetDinoStyle3; }

// Without a save this answers false, so a hint counts as not yet done.
bool IsHintDone(HintType type) {
  Save* s = SaveStatic::Save();
  if (!s) return false;
  const auto& done = s->hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), type) != done.end();
}

// Checks the list first, so a hint type is stored at most once however often it is cleared.
void MarkHintDone(HintType type) {
  Save* s = SaveStatic::Save();
  if (s && !IsHintDone(type)) s->hintTutorialInventory.doneHintTypes.push_back(type);
}

}  // namespace

// The handlers capture this, and their subscriptions are collected in buttons_, a member of the
// panel. A button that is not assigned is skipped, and the others still work.
void NewWorkerPanel::Awake() {
  Base_Panel::Awake();
  if (_leftSideButton) buttons_ += _leftSideButton->AddListener([this] { OnLeftSideButtonTap(); });
  if (_rightSideButton) buttons_ += _rightSideButton->AddListener([this] { OnRightSideButtonTap(); });
  if (_closeButton) buttons_ += _closeButton->AddListener([this] { OnCloseButtonTap(); });
  if (_tradeButton) buttons_ += _tradeButton->AddListener([this] { OnTradeButtonTap(); });
}

// onPanelClosed comes from here, at the end of the hide animation, whereas onSuccessTrade is
// raised by the trade tap itself. Listeners that need the panel gone from view should use the
// former.
void NewWorkerPanel::OnHidePanelCompleteAnimation() {
  Base_Panel::OnHidePanelCompleteAnimation();
  onPanelClosed.Raise();
}

// The type is read from the save data on every call and is not cached. Once a trade has reset the
// offer to None, this returns None too, so a caller that needs the type must read it before the
// reset.
NewWorkerClasses::Type NewWorkerPanel::GetLeftClass() const {
  if (_tradeType == TradeType::Explorer) return T::Explorer;
  Save::Data* d = WorldData();
  if (!d) return T::None;
  return _tradeType == TradeType::Special ? d->leftClassSpecial : d->leftClassNormal;
}

NewWorkerClasses::Type NewWorkerPanel::GetRightClass() const {
  if (_tradeType == TradeType::Explorer) return T::Explorer;
  Save::Data* d = WorldData();
  if (!d) return T::None;
  return _tradeType == TradeType::Special ? d->rightClassSpecial : d->rightClassNormal;
}

// Replaces the current offer and refreshes the whole panel. The members are written only after the
// left worker has been found, so a rejected call leaves the previous offer as it was.
void NewWorkerPanel::Setup(C leftSideClass, S leftSideSubClass, C rightSideClass, S rightSideSubClass,
                           glm::vec3 spawnPosition, TradeType tradeType) {
  const Game_Database* db = Database();
  // An explorer offer ignores the classes passed in. Setting the right side to Null makes
  // IsTwoChoice false, so the panel opens with one picture and the left side already selected.
  if (tradeType == TradeType::Explorer) {
    leftSideClass = C::Explorer;
    leftSideSubClass = S::None;
    rightSideClass = C::Null;
    rightSideSubClass = S::None;
  }
  const Worker_Data* left = db ? db->GetWorkerByType(leftSideClass, leftSideSubClass) : nullptr;
  if (!left || leftSideClass == C::Null) {
    engine::Log::Warning("Left side new worker can't be null!");
    return;
  }
  _leftSideClass = leftSideClass;
  _leftSideSubClass = leftSideSubClass;
  _rightSideClass = rightSideClass;
  _rightSideSubClass = rightSideSubClass;
  _spawnPosition = spawnPosition;
  _tradeType = tradeType;
  _leftSideWorkerData = left;
  // db needs no test here: left could not be non-null without it. The right data may still be null
  // for a class the database doesn't know, and SetupRewards then skips that side's sprites.
  _rightSideWorkerData = rightSideClass != C::Null ? db->GetWorkerByType(rightSideClass, rightSideSubClass) : nullptr;
  const bool two = IsTwoChoice();
  SetupChoice(two);
  // A single offer is selected at once and can be traded straight away. With two, the player has
  // to pick first, since the trade tap returns while the side is None.
  Select(two ? SelectSide::None : SelectSide::Left);
  SetupRewards();
  SetupCost();
  // Must follow SetupCost, which sets this object by what the player can afford. It stays on until
  // a side is tapped, when Select reprices and shows the real state.
  if (two) SetActive(_notEnoughCostObject, true);

  HintTutorial* hints = HintTutorial::Instance.Get();
  Scriptable_Object_Holder* h = Holder();
  Save::Data* d = WorldData();
  // The hire hint is for a player who is still in the tutorial and has no workers in the save. It
  // sits 50 units right of and above the free label.
  if (hints && !Tutorial::isDone.Get() && d && d->save_Workers.datas.empty()) {
    hints->DeleteHint(HintType::Any);
    if (_freeCostObject) {
      const glm::vec3 at = _freeCostObject->transform().Position();
      hints->ShowInCanvas(glm::vec2(at.x, at.y) + glm::vec2(50.0f, 50.0f), HintType::NewWorkerHireTap,
                          _freeCostObject.Get());
      // Shown with the "Free", at the trade button's rim so the word stays readable.
      if (_tradeButton) hints->PointAtButtonRim(HintType::NewWorkerHireTap, _tradeButton->gameObject());
    }
  }
  // Shown after Select on purpose. Select ends in ClearTutorial, which would delete this hint and
  // record it as done before the player had seen it. The first side tap or the close button then
  // clears it.
  if (two && hints && h && !IsHintDone(HintType::NewWorkerTwoChoice) && _rightSideSelectedObject) {
    const glm::vec3 at = _rightSideSelectedObject->transform().Position();
    hints->ShowInCanvas(glm::vec2(at.x, at.y), HintType::NewWorkerTwoChoice, _rightSideSelectedObject.Get());
  }
}

// Moves the highlight, texts and price to the given side. It is called by Setup as well as by the
// side buttons, so it has to work with None and with unassigned images.
void NewWorkerPanel::Select(SelectSide selectSide) {
  _selectSide = selectSide;
  // Both sides go back to the neutral look first, so the previous choice leaves no highlight. For
  // Left, the left picture then turns white and the right outline shrinks to 0.9; for None both
  // pictures stay grey.
  const engine::Color grey = Color_By_Code::GetColor(UNSELECTED_GREY);
  for (auto* img : {_leftSideRewardImage.Get(), _rightSideRewardImage.Get()})
    if (img) img->color = grey;
  Scale(_leftSideRewardOutlineImage.Get(), 1.0f);
  Scale(_rightSideRewardOutlineImage.Get(), 1.0f);
  if (selectSide == SelectSide::Left) {
    Scale(_rightSideRewardOutlineImage.Get(), 0.9f);
    Scale(_leftSideRewardImage.Get(), 1.0f);
    if (_leftSideRewardImage) _leftSideRewardImage->color = engine::Color::White();
  } else if (selectSide == SelectSide::Right) {
    Scale(_leftSideRewardOutlineImage.Get(), 0.9f);
    Scale(_rightSideRewardImage.Get(), 1.0f);
    if (_rightSideRewardImage) _rightSideRewardImage->color = engine::Color::White();
  }
  SetActive(_leftSideSelectedObject, selectSide == SelectSide::Left);
  SetActive(_rightSideSelectedObject, selectSide == SelectSide::Right);
  for (auto* img : {_leftSideRewardOutlineImage.Get(), _rightSideRewardOutlineImage.Get()})
    if (img) img->SetEnabled(false);
  if (selectSide == SelectSide::None) {
    SetupTitle(Localization::GetTranslation("choose"));
    SetupDescription("???");
  } else {
    // Title and description share one key: a title key "x" takes its description from "x_desc".
    // Both entries have to exist in the localization for a new class.
    const std::string key =
        NewWorkerClasses::GetLocalizeTitle(selectSide == SelectSide::Left ? GetLeftClass() : GetRightClass());
    SetupTitle(Localization::GetTranslation(key));
    SetupDescription(Localization::GetTranslation(key + "_desc"));
  }
  // Repriced on each selection because a special offer can cost a different amount on each side.
  SetupCost();
  ClearTutorial();
}

void NewWorkerPanel::SetupChoice(bool isTwoChoice) {
  SetActive(_oneChoiceObject, !isTwoChoice);
  SetActive(_twoChoiceObject, isTwoChoice);
}

void NewWorkerPanel::SetupTitle(const std::string& text) {
  if (_titleText) _titleText->SetText(text);
}

void NewWorkerPanel::SetupDescription(const std::string& text) {
  if (_descriptionText) _descriptionText->SetText(text);
}

// Sizes and places the pictures by offer type, then loads their sprites. The single picture and
// the left one of the pair are both filled from the left side, so the panel is ready for either
// layout.
void NewWorkerPanel::SetupRewards() {
  const T left = GetLeftClass();
  const T right = GetRightClass();
  Place(_rewardImage.Get(), {0.0f, static_cast<float>(NewWorkerClasses::GetPanelIllustrationOffsetY(left))},
        {900.0f, static_cast<float>(NewWorkerClasses::GetPanelIllustrationHeight(left))}, true);
  const glm::vec2 leftSize{900.0f, static_cast<float>(NewWorkerClasses::GetPanelIllustrationHeightTwoChoice(left))};
  const glm::vec2 rightSize{900.0f, static_cast<float>(NewWorkerClasses::GetPanelIllustrationHeightTwoChoice(right))};
  // In the two-choice layout only the outlines are moved, 175 units to either side of the centre.
  // The pictures get the same size as their outline but keep their own position.
  Place(_leftSideRewardImage.Get(), {}, leftSize, false);
  Place(_leftSideRewardOutlineImage.Get(),
        {-175.0f, static_cast<float>(NewWorkerClasses::GetPanelIllustrationOffsetYTwoChoice(left))}, leftSize, true);
  Place(_rightSideRewardImage.Get(), {}, rightSize, false);
  Place(_rightSideRewardOutlineImage.Get(),
        {175.0f, static_cast<float>(NewWorkerClasses::GetPanelIllustrationOffsetYTwoChoice(right))}, rightSize, true);
  if (_leftSideWorkerData) {
    const engine::AssetReference* sprite = _leftSideWorkerData->GetAtlasSprite(left);
    for (auto* img : {_rewardImage.Get(), _leftSideRewardImage.Get(), _leftSideRewardOutlineImage.Get()})
      if (img) AddressableParser::Parse(img, sprite);
  }
  if (_rightSideWorkerData) {
    const engine::AssetReference* sprite = _rightSideWorkerData->GetAtlasSprite(right);
    for (auto* img : {_rightSideRewardImage.Get(), _rightSideRewardOutlineImage.Get()})
      if (img) AddressableParser::Parse(img, sprite);
  }
}

// Works out currency and price, then updates the price widgets. The two members it sets are what
// OnTradeButtonTap spends, so the shown price and the charged price are the same number.
void NewWorkerPanel::SetupCost() {
  Scriptable_Object_Holder* h = Holder();
  const Game_Database* db = Database();
  Save* save = SaveStatic::Save();
  // Only special offers cost gems. The amount starts at 0, and a branch that finds no price leaves
  // it there.
  _costType = _tradeType == TradeType::Special ? CurrencyType::Gem : CurrencyType::Food;
  _costAmount = 0;
  if (_tradeType == TradeType::Special) {
    // While the flag is unset the special hire stays at 0. A completed special trade sets the
    // flag, so later ones take the price from the hiring board row.
    if (save && save->isFreeSpecialHiringBoard && db) {
      Save::Data* d = WorldData();
      const T chosen = d ? (_selectSide == SelectSide::Left ? d->leftClassSpecial : d->rightClassSpecial) : T::None;
      const auto kind = NewWorkerClasses::GetSpecialHiringType(chosen);
      // The first row of the matching type wins, so a second row with the same specialType would
      // have no effect.
      for (const auto& row : db->HiringBoardList_().datas)
        if (row.specialType == kind) {
          _costAmount = row.cost;
          break;
        }
    }
  } else if (_tradeType == TradeType::Explorer) {
    _costAmount = h && h->GameSetting ? h->GameSetting->gameSettingData.explorerCost : 0;
  } else if (CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get()) {
    _costAmount = calc->cost;
  } else if (h) {
    // No calculator in the scene: the order table's price for the worker count.
    Save::Data* d = WorldData();
    const auto* row = CalculateNewWorkerClass::OrderRow(h->NewWorkerOrder(), d ? d->save_Workers.GetWorkerCount() : 0);
    _costAmount = row ? row->resource_Need : 0;
  }
  Save::Data* d = WorldData();
  // The free label and the price icon and text exclude each other: at 0 only the label shows, and
  // from 1 up only the icon and text.
  SetActive(_freeCostObject, _costAmount <= 0);
  // Missing world data counts as being unable to pay, in line with the trade tap, which refuses
  // without it.
  SetActive(_notEnoughCostObject, !d || !d->inventory.CanSpend(_costAmount, _costType));
  if (_costImage) {
    _costImage->gameObject().SetActive(_costAmount > 0);
    if (const Resources_Data* res = db ? db->GetResourcesDataByCurrencyType(_costType) : nullptr)
      _costImage->sprite = res->GetIcon(SettingConst::CurrentWorld(), icon_element::IconWeight::icon_20px);
  }
  if (_costText) {
    _costText->SetText(F0(_costAmount));
    _costText->gameObject().SetActive(_costAmount > 0);
  }
}

// Tests the branches in the same order as the creation code in OnTradeButtonTap: egg, explorer,
// then king. Keep the two in step, because that code uses the instances without testing them
// again.
bool NewWorkerPanel::CanCreate(S chosenSub) const {
  if (IsDinoEgg(chosenSub)) return static_cast<bool>(addDinoEgg.Get());
  if (_tradeType == TradeType::Explorer) return King_Explorer_Worker_Holder::Instance.Get() != nullptr;
  return King::Instance.Get() != nullptr;
}

// Runs the trade in a fixed order: refuse, pay, create, clear the offer, hide, notify. Nothing is
// spent or changed in the save before the checks have passed.
void NewWorkerPanel::OnTradeButtonTap() {
  // Comes before the checks, so a refused tap blocks further input for the same 1.5 seconds as a
  // successful one.
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(TRADE_TAP_BLOCK_SECONDS);
  Save::Data* d = WorldData();
  Save* save = SaveStatic::Save();
  if (_selectSide == SelectSide::None || !d || !save) return;
  const bool left = _selectSide == SelectSide::Left;
  const C chosen = left ? _leftSideClass : _rightSideClass;
  const S chosenSub = left ? _leftSideSubClass : _rightSideSubClass;
  const C other = left ? _rightSideClass : _leftSideClass;
  // Read now because the saved offer is reset further down, while the type is still needed for the
  // advanced and hero flags.
  const T chosenType = left ? GetLeftClass() : GetRightClass();
  if (chosen == C::Null) return;
  if (!d->inventory.CanSpend(_costAmount, _costType)) {
    ShowNeedMore();
    return;
  }
  if (!CanCreate(chosenSub)) {
    engine::Log::Warning("Hiring: nothing to create the chosen recruit with, trade refused");
    return;
  }
  // The real payment. CanSpend above only chose whether to show the message; if spending still
  // fails here, nothing is created and the offer stays open.
  if (!d->inventory.TrySpend(_costAmount, _costType)) return;

  if (IsDinoEgg(chosenSub)) {
    addDinoEgg.Get()(chosenSub, _spawnPosition);
  } else if (_tradeType == TradeType::Explorer) {
    Wandering_Worker::ReturnLatestTapWandererBubble();
    King_Explorer_Worker_Holder::Instance.Get()->AddExplorer(_spawnPosition);
  } else {
    Wandering_Worker::ReturnLatestTapWandererBubble();
    King* king = King::Instance.Get();
    const auto& newcomers = king->NewComerWorkers();
    const int workers = d->save_Workers.GetWorkerCount();
    Worker* replaced = nullptr;
    // Picks the newcomer that the hired worker replaces. With 0 workers and newcomers A and B it
    // is B; with 1 worker and A left it is A. In other cases, such as 0 workers and a single
    // newcomer, it stays null.
    if (workers == 0 && newcomers.size() >= 2)
      replaced = newcomers[1].Get();
    else if (workers == 1 && !newcomers.empty())
      replaced = newcomers[0].Get();
    const bool advanced = NewWorkerClasses::IsAdvanced(chosenType);
    const bool hero = NewWorkerClasses::IsHero(chosenType);
    king->AddWorker(chosen, nullptr, true, false, replaced, true, advanced, _spawnPosition, 0.0f, 0.0f, hero, chosenSub,
                    false);
  }

  // A used offer is cleared so it can't be taken twice. Special and normal offers have separate
  // fields, so trading one leaves the other in place, and an explorer trade clears neither.
  if (_tradeType == TradeType::Special) {
    d->leftClassSpecial = d->rightClassSpecial = T::None;
    save->isFreeSpecialHiringBoard = true;
  } else if (_tradeType == TradeType::Normal) {
    // Both the taken and the declined class are remembered. For a single offer the declined one is
    // Null.
    d->lastChooseType = chosen;
    d->lastNotChooseType = other;
    d->leftClassNormal = d->rightClassNormal = T::None;
    if (CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get()) calc->SetIsCalculate(false);
    if (HintTutorial* hints = HintTutorial::Instance.Get()) hints->DeleteHint(HintType::NewWorkerHireTap);
  }
  HidePanel();
  onSuccessTrade.Raise(_tradeType);
  saved_counter::Raise(save->requestOrder);
}

// Leads to the shop when in-app purchases are unlocked and both the spawner and the loader exist;
// otherwise a short text hint names the missing price and resource.
void NewWorkerPanel::ShowNeedMore() {
  Scriptable_Object_Holder* h = Holder();
  if (h && h->IsFeatureUnlock(Unlock_List::UnlockType::Iap) && PanelSpawner::Instance.Get() &&
      AddressableLoading::Instance.Get()) {
    PanelSpawner::Instance.Get()->Spawn(PanelSpawner::PanelType::Shop, [this] {
      // The callback passed to WaitForLoad captures nothing, so it doesn't depend on this panel,
      // which is hidden right after. It also tests that the shop has installed its opener.
      if (AddressableLoading* loading = AddressableLoading::Instance.Get())
        loading->WaitForLoad([] {
          if (const auto& open = openShopOnResourceNotEnough.Get()) open();
        });
      HidePanel();
    });
    return;
  }
  Not_Enough_Cost_Hint* hint = NotEnoughCostHint();
  if (!hint) return;
  const Game_Database* db = Database();
  const Resources_Data* res = db ? db->GetResourcesDataByCurrencyType(_costType) : nullptr;
  // The localization key uses the lowercased title, so "Food" would become
  // "inventory_resource_name_food". Without resource data the name is left empty and the hint
  // still appears.
  const std::string name =
      res ? Localization::GetTranslation("inventory_resource_name_" + Lower(res->title)) : std::string();
  hint->SetText(Localization::Format(Localization::GetTranslation("warning_need_more"), {F0(_costAmount), name}),
                NEED_MORE_HINT_SECONDS);
}

void NewWorkerPanel::OnCloseButtonTap() {
  HidePanel();
  ClearTutorial();
}

// Ends the two-choice hint for good. It returns early unless HintTutorial reports that hint, so
// selecting a side without it doesn't mark it as done.
void NewWorkerPanel::ClearTutorial() {
  HintTutorial* hints = HintTutorial::Instance.Get();
  if (!hints || !hints->IsAlreadyHadSameHintType(HintType::NewWorkerTwoChoice)) return;
  hints->DeleteHint(HintType::NewWorkerTwoChoice);
  MarkHintDone(HintType::NewWorkerTwoChoice);
}

}  // namespace thornveil
