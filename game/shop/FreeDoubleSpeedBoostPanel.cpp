/*
 * Sells one of two double-speed products, chosen from the saved offer record each time it is
 * needed. Showing the panel fills the reward slots, price and hint from that choice, and the buy
 * button passes the matching SKU to the shop. The purchase comes back as an event carrying the
 * product's uid, which closes the panel and queues the rewards to fly. The ad button instead leads
 * to the stack panel, where the free boost is handled.
 */
#include "game/shop/FreeDoubleSpeedBoostPanel.hpp"

#include <cctype>

#include "engine/loc/Localization.hpp"
#include "engine/loc/TextCase.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"

namespace thornveil {

using namespace engine;

namespace {

// Null while the data holder or its database is absent, so callers must test the result.
const Game_Database* Database() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

void Block(float seconds) {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(seconds);
}

}  // namespace

// A missing save, a missing record and a timed-out record all give the normal product. Contents
// and SKU both go through this choice, so the rule has to change here and not in one of them.
std::string FreeDoubleSpeedBoostPanel::ChosenUid(const Save* save) {
  const Base_Timer_Inventory::Data* offer =
      save ? save->iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID) : nullptr;
  return offer && !offer->isTimeOut ? SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID
                                    : SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID;
}

const IAP_Other_Data* FreeDoubleSpeedBoostPanel::GetIAPOtherData() {
  const Game_Database* db = Database();
  return db ? db->GetIAPOtherData(ChosenUid(SaveStatic::Save())) : nullptr;
}

// Compares the chosen uid to pick its SKU. The two are different identifiers: the database is
// searched by uid, while the shop is given the SKU.
std::string FreeDoubleSpeedBoostPanel::GetSku() {
  return ChosenUid(SaveStatic::Save()) == SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID
             ? SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU
             : SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU;
}

void FreeDoubleSpeedBoostPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  if (_buyButton) subs_ += _buyButton->AddListener([this] { OnBuyButtonTap(); });
  // The first close button is wired here; the list itself may be missing or empty.
  if (btnsClose && !btnsClose->empty())
    if (Button* close = btnsClose->front().Get()) subs_ += close->AddListener([this] { OnBackButtonTap(); });
  // The subscription captures this, so OnDestroy must clear subs_ before the panel goes away.
  subs_ += IAP_Panel_Item::onIAPOtherBought().Subscribe([this](const std::string& uid) { OnIAPOtherBought(uid); });
}

void FreeDoubleSpeedBoostPanel::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

void FreeDoubleSpeedBoostPanel::OnShowPanel() {
  BasePanelStyle2::OnShowPanel();
  const IAP_Other_Data* data = GetIAPOtherData();
  const Game_Database* db = Database();
  const Save* save = SaveStatic::Save();
  std::vector<Reward> rewards;
  // Every slot gets an entry, even without data. With two records, indexes 0 and 1 are filled and
  // the later slots receive a default Reward; records beyond the slot limit are not shown.
  for (int i = 0; i < MAX_REWARD_SLOTS; ++i) {
    Reward r;
    if (data && static_cast<std::size_t>(i) < data->datas.size()) {
      const IAP_Pack_Data::Data& entry = data->datas[static_cast<std::size_t>(i)];
      r.amount = entry.costOrReward;
      // The icon is looked up for the current world, or world 0 without a save. An entry with no
      // currency keeps its amount but gets no icon.
      if (entry.currency != CurrencyType::None && db)
        r.item = db->GetCurrencyIconAA(entry.currency, save ? save->currentWorld : 0);
    }
    rewards.push_back(r);
  }
  SetupItem(rewards);
  RefreshPrice();
  if (Text* hint = _hintText.Get())
    hint->SetText(engine::TextCase::ToUpper(
        Localization::Format(Localization::GetTranslation("free_double_speed_boost_duration_hint"),
                             {Get_Timer_By_Second::GetM(SettingConst::FREE_DOUBLE_SPEED_BOOST_TIMER)})));
}

void FreeDoubleSpeedBoostPanel::RefreshPrice() {
  Text* price = _priceText.Get();
  if (!price) return;
  // Cleared first, so a shop that is absent or has no label yet leaves a blank instead of an old
  // price.
  price->SetText("");
  std::string label;
  if (IAP_Controller* shop = IAP_Controller::Instance.Get(); shop && shop->TryGetBuyButtonLabel(GetSku(), label))
    price->SetText(label);
}

void FreeDoubleSpeedBoostPanel::OnRefreshIAPPrice() {
  BasePanelStyle2::OnRefreshIAPPrice();
  // A closed panel skips the update, since OnShowPanel refreshes the price anyway.
  if (IsAnyPanelOpen()) RefreshPrice();
}

void FreeDoubleSpeedBoostPanel::OnBuyButtonTap() {
  if (IAP_Controller* shop = IAP_Controller::Instance.Get()) shop->BuyConsumable(GetSku());
}

void FreeDoubleSpeedBoostPanel::OnIAPOtherBought(const std::string& uid) {
  // The event reports other products too, so anything but the two double-speed uids is ignored.
  if (uid != SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID && uid != SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID) return;
  // Sold elsewhere (the shop, the seller) while this panel is closed: that seller's own dialog
  // flies the rewards, and hiding a closed panel would bring the menu bar back over it.
  if (!IsAnyPanelOpen()) return;
  HidePanel(false, false, 0.5f);
  // Read after the grant: the record that was on sale is the one whose contents fly.
  const Game_Database* db = Database();
  // The uid comes from the event and not from ChosenUid, because the purchase may have changed
  // which product is now on sale.
  if (const IAP_Other_Data* data = db ? db->GetIAPOtherData(uid) : nullptr)
    ImportantRewardedPanel::rewardBurstDatas = data->datas;
}

// No ad starts here. This panel hides, and the stack panel with the actual ad button is spawned in
// its place.
void FreeDoubleSpeedBoostPanel::OnAdButtonTap() {
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  Block(Tap_Blocker::PANEL_TAP_YES_BLOCK_TIMER);
  HidePanel(false, false, 0.5f, false, false);
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::FreeDoubleSpeedStackPanel, [] {
    if (FreeDoubleSpeedBoostStackPanel* stack = FreeDoubleSpeedBoostStackPanel::Instance.Get()) {
      // Setup comes before ShowPanel, so the timer and the right button are in place when the
      // panel appears.
      stack->Setup();
      stack->ShowPanel();
    }
  });
}

// Shared ending for the back and no-ad buttons. The base handler does the closing, then the sound
// plays and taps are blocked for half a second.
void FreeDoubleSpeedBoostPanel::CloseWithDecline() {
  BasePanelStyle2::OnBackButtonTap();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  Block(0.5f);
}

void FreeDoubleSpeedBoostPanel::OnBackButtonTap() { CloseWithDecline(); }
void FreeDoubleSpeedBoostPanel::OnNoAdButtonTap() { CloseWithDecline(); }

}  // namespace thornveil
