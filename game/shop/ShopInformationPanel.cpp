/*
 * Shows the detail panel of one special product with its price and, for a limited offer, a
 * countdown. Setup chooses the product and fills the panel; ShowPanel is a separate call that
 * comes after it. From then on Update, the inventory's time-out event, a purchase of the same
 * product or the close button can hide it. The buy button hands the sku to the shop controller and
 * leaves closing to the purchase event. The current product pointer is shared by all these paths,
 * and most of them do nothing while it is null.
 */
#include "game/shop/ShopInformationPanel.hpp"

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Other_Data.hpp"

namespace thornveil {

namespace {

constexpr const char* DOUBLE_SPEED_UID = "IAP_018";
constexpr const char* DOUBLE_SPEED_LATE_UID = "IAP_023";
constexpr const char* DOUBLE_ADS_PAYOUT_SKU = "thornveil_double_ads_payout";
constexpr const char* ALL_GOD_POWER_SKU = "thornveil_all_god_power";

void SetActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (engine::GameObject* g = o.Get()) g->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  // A label that isn't wired up is skipped, so a layout may leave out any of the texts.
  if (engine::Text* t = text.Get()) t->SetText(value);
}

const Game_Database* Database() {
  auto* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

void BlockTaps() {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
}

}  // namespace

engine::InstanceSlot<ShopInformationPanel> ShopInformationPanel::Instance;

engine::Event<ShopInformationPanel::Type>& ShopInformationPanel::onDoubleSpeedManClose() {
  return Scene_Events::onDoubleSpeedManClose;
}

engine::Event<const std::string&, const std::string&, const std::string&>& ShopInformationPanel::onAnalyticsEvent() {
  static engine::Event<const std::string&, const std::string&, const std::string&> e;
  return e;
}

void ShopInformationPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  // Cleared first so that a repeated Awake doesn't leave two listeners on one button, which would
  // run each tap twice.
  _subscriptions.Clear();
  if (engine::Button* b = _closeButton.Get()) _subscriptions += b->AddListener([this] { OnCloseButtonTap(); });
  if (engine::Button* b = _buyButton.Get()) _subscriptions += b->AddListener([this] { OnBuyButtonTap(); });
  _subscriptions +=
      IAP_Controller::onIAPPurchaseSuccess().Subscribe([this](const std::string& sku) { OnIAPPurchaseSuccess(sku); });
  _subscriptions += IAP_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data data) { OnTimeOut(data); });
}

void ShopInformationPanel::OnDestroy() {
  // The listeners capture this, and some are on events that outlive the panel, so they have to go
  // before it does.
  _subscriptions.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void ShopInformationPanel::Start() {
  Base_Panel::Start();
  // If Setup ran before Start, this decides again by the time left: a timer of 0 or less leaves
  // the countdown off even when Setup was told to have one.
  _isUpdating = _timer > 0.0f;
}

void ShopInformationPanel::Setup(const IAP_Other_Data* iapOtherData, float timer, bool isHadTimer) {
  _iapOtherData = iapOtherData;
  if (engine::GameObject* t = _timerObject.Get()) t->SetActive(isHadTimer);
  // Exactly -1 means "use the saved time": a record with 120 seconds left makes the timer 120.
  // Without a save or a record it stays -1. Any other value is taken as given.
  if (timer == -1.0f && iapOtherData) {
    if (Save* save = SaveStatic::Save())
      if (const Base_Timer_Inventory::Data* record = save->iap_Inventory.GetData(iapOtherData->uid))
        timer = record->timeLeft;
  }
  _timer = timer;
  // With no product only the timer changes; texts and pictures keep what the last product left
  // there.
  if (iapOtherData) {
    const std::string& sku = iapOtherData->sku;
    if (engine::Image* icon = _iconImage.Get()) {
      if (GetAsset* loader = GetAsset::Instance.Get();
          loader && iapOtherData->shopInformationSpriteAA.RuntimeKeyIsValid())
        loader->Load(icon, &iapOtherData->shopInformationSpriteAA);
      // The double advert payout is shown by its own objects instead of the icon. The flag is set
      // both ways, so the icon returns when the panel is reused for another product.
      icon->gameObject().SetActive(sku != DOUBLE_ADS_PAYOUT_SKU);
    }
    // Each group is switched on or off on every Setup, since the panel is reused and would
    // otherwise keep the previous product's objects. The last two groups are opposites, so one of
    // them is always chosen.
    SetActive(_doubleSpeedObjects, sku == "thornveil_double_speed_late" || sku == "thornveil_double_speed");
    SetActive(_doubleAdRewardsObjects, sku == DOUBLE_ADS_PAYOUT_SKU);
    SetActive(_godPowersObjects, sku == ALL_GOD_POWER_SKU);
    SetActive(_notGodPowersObjects, sku != ALL_GOD_POWER_SKU);
    SetText(_typeText, engine::Localization::GetTranslation("special_offer"));
    SetText(_titleText, engine::Localization::GetTranslation(iapOtherData->title));
    // The description's text key is the title key plus "_desc", so a new product needs both
    // translations.
    SetText(_descriptionText, engine::Localization::GetTranslation(iapOtherData->title + "_desc"));
    RefreshCost();
    FireEvent("iapPanelView");
  }
  _isUpdating = isHadTimer;
}

void ShopInformationPanel::ShowDoubleSpeedPanel() {
  Save* save = SaveStatic::Save();
  const Game_Database* database = Database();
  if (!save || !database) return;
  const IAP_Other_Data* offer = database->GetIAPOtherData(DOUBLE_SPEED_UID);
  const IAP_Other_Data* late = database->GetIAPOtherData(DOUBLE_SPEED_LATE_UID);
  const Base_Timer_Inventory::Data* record = save->iap_Inventory.GetData(DOUBLE_SPEED_UID);
  // The timed offer wins while its record exists and hasn't timed out. Otherwise, also when there
  // is no record at all, the late product is shown without a countdown. If that isn't in the
  // database either, the panel stays closed.
  if (record && !record->isTimeOut && offer)
    Setup(offer, record->timeLeft, true);
  else if (late)
    Setup(late, 0.0f, false);
  else
    return;
  ShowPanel(1, false, false);
}

void ShopInformationPanel::RefreshCost() {
  if (!_iapOtherData) return;
  IAP_Controller* shop = IAP_Controller::Instance.Get();
  engine::Text* price = _priceText.Get();
  engine::Text* high = _priceHighText.Get();
  // The shop's one rule for offer panels: the label only for a priced product, else the text stays.
  std::string cost = price ? price->text() : std::string();
  // The cost starts from the label's current text and so survives when nothing is written to it,
  // but the high price starts from a fixed text: with no shop controller its label reads "0.00".
  std::string doubled = "0.00";
  if (shop)
    shop->RefreshPriceLabels(
        {IAP_Controller::PriceSurface::OfferPanelHighPrice, _iapOtherData->sku, _iapOtherData->uid},
        {price ? &cost : nullptr, nullptr, nullptr, &doubled});
  if (price) price->SetText(cost);
  if (high) high->SetText(doubled);
}

// Tells listeners of the close event which product was dismissed. Both double-speed products count
// as one type, and every product not named here gives None.
ShopInformationPanel::Type ShopInformationPanel::GetCurrentType() const {
  if (!_iapOtherData) return Type::None;
  const std::string& uid = _iapOtherData->uid;
  if (uid == DOUBLE_SPEED_LATE_UID || uid == DOUBLE_SPEED_UID) return Type::DoubleSpeedMan;
  if (uid == SettingConst::STARTER_PACK_UID()) return Type::StarterPackMan;
  return Type::None;
}

void ShopInformationPanel::Update() {
  if (!_isUpdating) return;
  _timer = TimerUpdate::UpdateWithoutSpeedMultiplier(_timer);
  // The panel needs both time left and a timer text to stay in this branch; otherwise it goes on
  // to close.
  if (_timer > 0.0f && _timerText) {
    SetText(_timerText, Get_Timer_By_Second::GetTimerBySecond(_timer, true, false));
    return;
  }
  // Switched off before hiding, so the following frames return at the top and don't hide the panel
  // again.
  _isUpdating = false;
  HideWithMenuBar();
}

void ShopInformationPanel::HideWithMenuBar() { HidePanel(false, false, 0.5f, false, true, false); }

// Compares skus because purchases of other products raise the same event. It hides directly rather
// than through HideWithMenuBar, with the fifth flag false.
void ShopInformationPanel::OnIAPPurchaseSuccess(const std::string& sku) {
  if (_iapOtherData && sku == _iapOtherData->sku && IsAnyPanelOpen())
    HidePanel(false, false, 0.5f, false, false, false);
}

void ShopInformationPanel::OnTimeOut(const Base_Timer_Inventory::Data& data) {
  if (!_iapOtherData || data.uid != _iapOtherData->uid) return;
  // The countdown stops even if the panel is closed, so it isn't still running when the panel is
  // next shown without a new Setup.
  _isUpdating = false;
  if (IsAnyPanelOpen()) HideWithMenuBar();
}

void ShopInformationPanel::OnRefreshIAPPrice() {
  Base_Panel::OnRefreshIAPPrice();
  if (IsAnyPanelOpen()) RefreshCost();
}

void ShopInformationPanel::OnCloseButtonTap() {
  BlockTaps();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  HideWithMenuBar();
  // Raised on each close tap, with None for products that have no type of their own. The purchase
  // and time-out handlers hide the panel without raising it.
  onDoubleSpeedManClose().Raise(GetCurrentType());
}

void ShopInformationPanel::OnBuyButtonTap() {
  BlockTaps();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  // Sent on the tap, before any purchase is tried, so it counts attempts and not grants.
  FireEvent("iapPanelPurchaseWithCurrencyAccept");
  if (!_iapOtherData) return;
  // Copied because the spawn callback may run later, when the panel may show another product or be
  // gone.
  const std::string sku = _iapOtherData->sku;
  // The shop window's tile of the product presents the grant, so the window has to exist first.
  auto buy = [sku] {
    if (IAP_Controller* shop = IAP_Controller::Instance.Get()) {
      shop->BuyConsumable(sku);
    } else if (ToastMessage* toast = ToastMessage::Instance.Get()) {
      toast->Show(engine::Localization::GetTranslation("network_error_warning"));
    }
  };
  // Without a spawner the purchase is tried at once. In both cases a missing shop controller leads
  // to the network warning instead of a purchase.
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get())
    spawner->Spawn(PanelSpawner::PanelType::Shop, buy);
  else
    buy();
}

// Does nothing without a product, so callers may fire before checking for one, as the buy button
// does.
void ShopInformationPanel::FireEvent(const char* eventName) const {
  if (_iapOtherData) onAnalyticsEvent().Raise(eventName, _iapOtherData->uid, _iapOtherData->sku);
}

}  // namespace thornveil
