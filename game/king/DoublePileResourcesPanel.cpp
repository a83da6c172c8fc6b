/*
 * Offers the income lying at the throne for collection, plain or doubled by an ad. Open fills the
 * slots and clears the paid flag; the first button to succeed sets it and passes the collection on
 * to the king's tap, so SetupKingTap has to come before a choice for anything to be collected. The
 * amounts here are for display.
 */
#include "game/king/DoublePileResourcesPanel.hpp"

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King_Tap.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<DoublePileResourcesPanel> DoublePileResourcesPanel::Instance;

namespace {

const AssetReference* CurrencyIcon(CurrencyType currency) {
  // Without a save the icons of world 0 are used; without a database the slot gets a null icon.
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save* save = SaveStatic::Save();
  return holder && holder->GameDatabase
             ? holder->GameDatabase->GetCurrencyIconAA(currency, save ? save->currentWorld : 0)
             : nullptr;
}

}  // namespace

void DoublePileResourcesPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  // Closing without a choice collects nothing; the income keeps waiting.
  if (btnsClose && !btnsClose->empty())
    if (Button* close = btnsClose->front().Get()) subs_ += close->AddListener([this] { OnBackButtonTap(); });
}

void DoublePileResourcesPanel::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

void DoublePileResourcesPanel::SetupKingTap(King_Tap* kingTap) { _kingTap = Handle<King_Tap>(kingTap); }

void DoublePileResourcesPanel::Open(int food, int wood, int stone, int marble, int gem, int bean) {
  SetupItem({{CurrencyIcon(CurrencyType::Food), food},
             {CurrencyIcon(CurrencyType::Wood), wood},
             {CurrencyIcon(CurrencyType::Stone), stone},
             {CurrencyIcon(CurrencyType::Marble), marble},
             {CurrencyIcon(CurrencyType::Gem), gem},
             {CurrencyIcon(CurrencyType::Bean), bean}});
  // Re-arms both buttons, since the same panel object serves one offer after another.
  _isPaid = false;
  ShowPanel(1);
  SetupText(Localization::GetTranslation("double_pile_resources_title"),
            Localization::GetTranslation("double_pile_resources_desc"),
            Localization::GetTranslation("passive_income_panel_double_reward_btn"), "");
}

void DoublePileResourcesPanel::OnNoAdButtonTap() {
  if (_isPaid) return;
  // Set before the tap is called, so a second press or a late ad result collects nothing.
  _isPaid = true;
  if (King_Tap* tap = _kingTap.Get()) tap->OnTap(false);
  OnBackButtonTap();
}

void DoublePileResourcesPanel::OnAdSuccess(bool isSuccess) {
  BasePanelStyle2::OnAdSuccess(isSuccess);
  // A failed ad leaves the offer unpaid, and the player can still take the plain amount.
  if (!isSuccess || _isPaid) return;
  _isPaid = true;
  if (King_Tap* tap = _kingTap.Get()) tap->OnTap(true);
  HidePanel(false, false, 0.5f, false, true);
}

void DoublePileResourcesPanel::OnHidePanelCompleteAnimation() {
  BasePanelStyle2::OnHidePanelCompleteAnimation();
  // Runs after each completed hide, including one where nothing was collected.
  if (Save* save = SaveStatic::Save()) save->SaveGameProgress([] {});
}

}  // namespace thornveil
