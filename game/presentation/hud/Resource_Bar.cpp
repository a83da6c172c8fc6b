/*
 * Keeps the question-mark covers of four currencies and the fold-out currency rows up to date.
 * World start, a save reset and the last landing of a resource flight lead to Refresh, which reads
 * the save and the inventory and records newly found currencies. The button and the first extra
 * gain go through SetActiveAdditionalCurrencyBar, which moves the rows, the arrow, the height and
 * the layout together.
 */
#include "game/presentation/hud/Resource_Bar.hpp"

#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"
#include "game/presentation/effects/Cut_In_Resources_Fly.hpp"

namespace thornveil {

void Resource_Bar::Awake() {
  Instance.Claim(this);
  subscriptions_ += Save::onResetSave.Subscribe([this] { Refresh(); });
  subscriptions_ += Cut_In_Resources_Fly::onAnyLastUIFlyEffectArrived().Subscribe([this] { Refresh(); });
  subscriptions_ += Scene_Events::onWorldInit.Subscribe([this] { OnWorldControllerInitial(); });
  subscriptions_ += Scene_Events::onAutoBattlerInit.Subscribe([this] { OnWorldControllerInitial(); });
}

void Resource_Bar::Start() {
  if (btnOpenCloseAdditionalCurrencyBar)
    subscriptions_ += btnOpenCloseAdditionalCurrencyBar->onClick.Subscribe([this] { OnToggle(); });
}

void Resource_Bar::OnWorldControllerInitial() {
  Refresh();
  // Every world starts with the extra rows folded, whatever was open before.
  SetActiveAdditionalCurrencyBar(false);
}

void Resource_Bar::Refresh() {
  Save* save = Currency_Lerp_Helper::CurrentSave();
  Inventory* inventory = Currency_Lerp_Helper::CurrentInventory();
  if (!save) return;
  struct Row {
    CurrencyType currency;
    // A reference into the save, so setting row.seen below marks the currency in the save itself.
    bool& seen;
    engine::Handle<engine::GameObject>& mystery;
  } rows[] = {{CurrencyType::Stone, save->isStoneIconSeen, stoneMystery},
              {CurrencyType::Marble, save->isMarbleIconSeen, copperMystery},
              {CurrencyType::Gem, save->isGemIconSeen, gemMystery},
              {CurrencyType::Bean, save->isBeanIconSeen, beanMystery}};
  for (Row& row : rows) {
    bool had = inventory && inventory->GetStorageAmount(row.currency) > 0;
    // Once seen, a currency stays uncovered: spending a stock of 5 down to 0 does not bring the
    // cover back. With no inventory, only the saved flags decide.
    if (had || row.seen) {
      row.seen = true;
      if (row.mystery) row.mystery->SetActive(false);
    } else if (row.mystery) {
      row.mystery->SetActive(true);
    }
  }
}

void Resource_Bar::OnToggle() {
  // The first row speaks for the whole list. An empty list counts as closed, so the press asks to
  // open.
  bool open = !objAdditionalCurrencyBars.empty() && objAdditionalCurrencyBars.front() &&
              objAdditionalCurrencyBars.front()->ActiveSelf();
  SetActiveAdditionalCurrencyBar(!open);
}

void Resource_Bar::SetActiveAdditionalCurrencyBar(bool isActive) {
  for (auto& row : objAdditionalCurrencyBars)
    if (row) row->SetActive(isActive);
  // The closed marker is the opposite of the rows, so exactly one of the two states shows.
  if (objDropdownClosed) objDropdownClosed->SetActive(!isActive);
  if (rt) rt->sizeDelta.y = isActive ? EXPANDED_HEIGHT : COLLAPSE_HEIGHT;
  // Off and on again rebuilds the layout at once.
  if (verticalLayoutGroup) {
    verticalLayoutGroup->SetEnabled(false);
    verticalLayoutGroup->SetEnabled(true);
  }
}

void Resource_Bar::OnAdditionalCurrencyBarGain() {
  Save* save = Currency_Lerp_Helper::CurrentSave();
  // Opens the rows by itself just once per save; after that the flag leaves folding to the player
  // and to world starts.
  if (!save || save->additioncalCurrenctHasOpened == 1) return;
  save->additioncalCurrenctHasOpened = 1;
  SetActiveAdditionalCurrencyBar(true);
}

}  // namespace thornveil
