/*
 * Prices the exploring of a portal, shows the matching yes button and passes the player's answer
 * back to whoever opened the panel. RefreshPanel fixes the price in _cost and the button taps work
 * from that stored value. Each tap handler ends its part through Answer, which calls the callback
 * and hides the panel. The paying handler is the one that touches the inventory, and its answer
 * depends on whether the payment went through.
 */
#include "game/world/Portal_Entrance_Panel.hpp"

#include <cmath>
#include <string>

#include "engine/loc/Localization.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/IconWeight.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"

namespace thornveil {

engine::InstanceSlot<Portal_Entrance_Panel> Portal_Entrance_Panel::Instance;

namespace {

constexpr const char* TITLE_KEY = "action_panel_explorer_title_old";

// Looked up again at each use, so the refresh and the later payment each work on the data the
// holder has at that moment.
Save::Data* WorldData() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

const Game_Database* Database() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

void SetShown(const engine::Handle<engine::Button>& button, bool isShown) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(isShown);
}

void BlockTaps() {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
}

SFX_Controller* Sfx() { return SFX_Controller::Instance.Get(); }

}  // namespace

void Portal_Entrance_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  engine::ListenToClicks(subscriptions_, btnNo, this, &Portal_Entrance_Panel::OnNoButtonTap);
  engine::ListenToClicks(subscriptions_, btnYes, this, &Portal_Entrance_Panel::OnYesButtonTap);
  engine::ListenToClicks(subscriptions_, btnYesFree, this, &Portal_Entrance_Panel::OnYesFreeButtonTap);
  engine::ListenToClicks(subscriptions_, btnYesNotEnough, this, &Portal_Entrance_Panel::OnYesNotEnoughButtonTap);
}

void Portal_Entrance_Panel::OnDestroy() {
  // The click listeners were given a plain this, so they are dropped before the rest is taken
  // down.
  subscriptions_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void Portal_Entrance_Panel::OpenPanel(std::function<void(bool)> callback) {
  // A new opening replaces the earlier callback, and the contents are settled before the panel is
  // shown.
  _callback = std::move(callback);
  RefreshPanel();
  ShowPanel();
}

void Portal_Entrance_Panel::RefreshPanel() {
  // The three yes buttons are all hidden before one is chosen, so the choice of an earlier opening
  // cannot stay beside the new one.
  SetShown(btnNo, true);
  SetShown(btnYes, false);
  SetShown(btnYesFree, false);
  SetShown(btnYesNotEnough, false);

  const Game_Database* db = Database();
  _cost = db ? db->Costs_().GetCost(worker_group::Classes::Explorer, Costs::Action::ExplorePortal, 1.0f, 0.0f)
             : Deck_Data::Cost{};
  const Save::Data* world = WorldData();
  // A price of 0 never asks the inventory. With a price of 30 the inventory decides between paying
  // and the shop, and a missing world record counts as not enough.
  if (_cost.costAmount <= 0)
    SetShown(btnYesFree, true);
  else if (world && world->inventory.IsEnough(_cost.costAmount, _cost.currencyType))
    SetShown(btnYes, true);
  else
    SetShown(btnYesNotEnough, true);

  if (const Resources_Data* res = db ? db->GetResourcesDataByCurrencyType(_cost.currencyType) : nullptr)
    for (auto& img : imgsCurrencyCost)
      if (img) img->sprite = res->GetIcon(SettingConst::CurrentWorld(), icon_element::IconWeight::icon_20px);
  // Only the label is rounded; the check and the payment use costAmount itself.
  const std::string amount = std::to_string(std::llround(static_cast<double>(_cost.costAmount)));
  for (auto& text : _costTexts)
    if (text) text->SetText(amount);
  if (engine::Text* title = _titleText.Get())
    title->SetText(engine::Localization::Format(engine::Localization::GetTranslation(TITLE_KEY), {""}));
}

void Portal_Entrance_Panel::OnNoButtonTap() {
  BlockTaps();
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestDecline();
  Answer(false);
}

void Portal_Entrance_Panel::OnYesButtonTap() {
  BlockTaps();
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestAccept();
  // Paid before the portal hears yes, so a storage emptied since the refresh opens nothing.
  Save::Data* world = WorldData();
  const bool isPaid = world && world->inventory.TrySpend(_cost.costAmount, _cost.currencyType, false);
  Answer(isPaid);
}

void Portal_Entrance_Panel::OnYesFreeButtonTap() {
  BlockTaps();
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestAccept();
  Answer(true);
}

void Portal_Entrance_Panel::OnYesNotEnoughButtonTap() {
  BlockTaps();
  if (SFX_Controller* sfx = Sfx()) sfx->PlayButtonTap();
  // The portal hears no and this panel starts to hide before the shop is asked for, so a purchase
  // there does not answer this request.
  Answer(false);
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Shop, [] {
    auto open = [] {
      if (const auto& o = openShopOnResourceNotEnough.Get()) o();
    };
    // With a loading object the opening waits for it; without one it runs at once.
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(open);
    else
      open();
  });
}

void Portal_Entrance_Panel::Answer(bool isAccepted) {
  // Taken first: the callback may open another window over this one.
  std::function<void(bool)> callback = _callback;
  // Calling an empty std::function throws, so a panel opened without a listener just hides.
  if (callback) callback(isAccepted);
  HidePanel(false, false, 0.5f, false, true, false);
}

}  // namespace thornveil
