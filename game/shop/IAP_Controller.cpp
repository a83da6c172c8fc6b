/*
 * Carries a money purchase from the buy button to the acknowledged transaction. Buy checks
 * product, store and price and opens the store's confirmation. A confirmed answer goes to
 * ProcessTransaction, as do the pending transactions found at store start, world start or regained
 * focus; it grants, and the granted entry waits in awaiting_. Update acknowledges it once enough
 * save writes have completed. StartSetup must come before any purchase, since it hands the store
 * its product list. The price functions serve both the buttons and that list.
 */
#include "game/shop/IAP_Controller.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <exception>
#include "engine/assets/Assets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/HotspringPanel.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Rounding.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King_Spawn_From_Save.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/visitors/GemTotemUpgradePanel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<IAP_Controller> IAP_Controller::Instance;

// A function-local static, so the event exists from the first call on, even one made while other
// statics are being initialised.
engine::Event<>& IAP_Controller::onProductCatalogReady() {
  static engine::Event<> e;
  return e;
}

engine::Event<const std::string&>& IAP_Controller::onIAPPurchaseSuccess() { return Scene_Events::onIAPPurchaseSuccess; }

engine::Event<IAP_Controller::RestorePurchaseState>& IAP_Controller::onRestorePurchase() {
  static engine::Event<RestorePurchaseState> e;
  return e;
}

namespace {

// Serves as a report of this run only. Whether a transaction was granted before is decided by
// grantedTransactionIds in the save.
engine::RunValue<std::vector<IAP_Controller::GrantedTransaction>> grantedThisRun;

// Merges by key: entries of 100 and 50 of one currency become a single 150. Keys keep the order in
// which they first appeared.
void AddWhat(std::vector<std::pair<std::string, int>>& what, std::string key, int amount) {
  for (auto& [k, n] : what)
    if (k == key) {
      n += amount;
      return;
    }
  what.emplace_back(std::move(key), amount);
}

// An entry counts under the first kind it names: currency, then worker class, then subclass. A
// subclass entry adds 1 egg whatever its costOrReward says, so two of them give "Egg" 2. An entry
// naming none of the three adds nothing.
void AddPackWhat(std::vector<std::pair<std::string, int>>& what, const std::vector<IAP_Pack_Data::Data>& datas) {
  for (const IAP_Pack_Data::Data& e : datas) {
    if (e.currency != CurrencyType::None)
      AddWhat(what, std::string(engine::json::EnumToName(e.currency)), e.costOrReward);
    else if (e._class != worker_group::Classes::Null)
      AddWhat(what, std::string(engine::json::EnumToName(e._class)), e.costOrReward);
    else if (e.subClasses != worker_group::SubClasses::None)
      AddWhat(what, "Egg", 1);
  }
}

// What a granted product gave, from its record; a currency product gives its granted amount.
std::vector<std::pair<std::string, int>> WhatWasGranted(const Game_Database* database, std::string_view sku,
                                                        int grantedAmount) {
  std::vector<std::pair<std::string, int>> what;
  IAP_Panel_Item::ResolvedSku r;
  // An sku without a record gives an empty list, not an error.
  if (!IAP_Panel_Item::TryResolveSku(database, sku, r)) return what;
  if (r.hiring)
    AddWhat(what, std::string(engine::json::EnumToName(r.hiring->_class)), 1);
  else if (r.pack)
    AddPackWhat(what, r.pack->datas);
  else if (r.gem)
    AddWhat(what, std::string(engine::json::EnumToName(r.gem->currency)), grantedAmount);
  else if (r.other)
    AddPackWhat(what, r.other->datas);
  else if (r.resource)
    AddWhat(what, std::string(engine::json::EnumToName(r.resource->currency)), grantedAmount);
  return what;
}

}  // namespace

const std::vector<IAP_Controller::GrantedTransaction>& IAP_Controller::GrantedThisRun() { return grantedThisRun.Get(); }

// One event with the panels' relay: the panels sit below the shop and cannot name it.
engine::Event<>& IAP_Controller::onPendingPaymentsChanged() { return Base_Panel::onPendingPaymentsChanged(); }

void IAP_Controller::RestorePurchases() {
  ++restorePurchasesCount;
  auto* engine = engine::Engine::CurrentOrNull();
  if (!engine) return;
  // The sandbox store keeps no purchase history to restore.
  std::vector<RestorePurchaseState> answers = restoreAnswers.answers.value_or(std::vector<RestorePurchaseState>{
      engine::SandboxStore::IsReady() ? RestorePurchaseState::notSupport : RestorePurchaseState::notInit});
  // The posted lambda holds only the state and raises a static event, so an answer does not depend
  // on this controller still being alive.
  for (RestorePurchaseState state : answers) engine->Post([state] { onRestorePurchase().Raise(state); });
}

namespace {

template <class Records>
bool HasSku(const Records& records, std::string_view sku) {
  for (const auto& r : records)
    if (r.sku == sku) return true;
  return false;
}

const Game_Database* HolderDatabase() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}

// The fallback applies only when no data holder is loaded; a saved country code is passed on as it
// stands.
std::string HolderCountry() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->Save().countryCode : std::string("US");
}

}  // namespace

bool IAP_Controller::IsHadSKU(const Game_Database* database, std::string_view sku) {
  // The empty sku is refused first, since a record with no sku of its own would match it.
  if (!database || sku.empty()) return false;
  return HasSku(database->iap_Pack_Datas, sku) || HasSku(database->iap_Gem_Datas, sku) ||
         HasSku(database->iap_Other_Datas, sku) || HasSku(database->iap_Resource_Datas, sku);
}

// With a base of 10 and an increase of 0.25, one earlier buy adds 2.5, rounded to 2, for a price
// of 12; three add 7.5, rounded to 8, for a price of 18. A negative count is read as 0.
int IAP_Controller::GetHiringBoardGemPrice(const IAP_Hiring_Board_Data& record, int buyCount) {
  float rise =
      record.costIncreaseOrBonus * static_cast<float>(record.costOrReward) * static_cast<float>(std::max(buyCount, 0));
  long long price = static_cast<long long>(record.costOrReward) + Rounding::HalfEven(rise);
  return static_cast<int>(
      std::clamp<long long>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// to_chars writes the shortest text that reads back as the same float, and strtod turns that text
// into the nearest double. A plain cast of 1.99f would carry the float's error along, as about
// 1.9900000095. NaN and infinity become 0.
double IAP_Controller::ToDecimal(float value) {
  if (!std::isfinite(value)) return 0.0;
  std::array<char, 64> buf{};
  // One byte is held back because to_chars writes no terminator and strtod needs one.
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size() - 1, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buf.data(), nullptr);
}

std::string IAP_Controller::ToFormattedCurrencyString(double amount, std::string_view isoCurrencyCode,
                                                      const engine::Culture& culture) {
  if (culture.HasRegion() && culture.regionCurrency == isoCurrencyCode) return culture.Format(amount, "C");
  return std::string(isoCurrencyCode) + " " + culture.Format(amount, "N2");
}

// An empty result means there is no price: no database, or no offline row for this sku and
// country. Buy refuses on it, and StartSetup leaves such a product out of the store.
std::string IAP_Controller::GetIAPLocalizedPriceString(const Game_Database* database, std::string_view countryCode,
                                                       std::string_view sku, const engine::Culture& culture) {
  if (!database) return {};
  const auto* row = database->localizePriceDatabase.GetOfflinePrice(sku, countryCode);
  if (!row) return {};
  return ToFormattedCurrencyString(ToDecimal(row->displayPrice), row->currency, culture);
}

// A missing row gives 0 here, so this number alone cannot tell "no price" from a price of zero;
// the string form can.
double IAP_Controller::GetIAPLocalizedPrice(const Game_Database* database, std::string_view countryCode,
                                            std::string_view sku) {
  if (!database) return 0.0;
  const auto* row = database->localizePriceDatabase.GetOfflinePrice(sku, countryCode);
  return row ? ToDecimal(row->displayPrice) : 0.0;
}

bool IAP_Controller::IsHadSKU(std::string_view sku) const { return IsHadSKU(HolderDatabase(), sku); }

std::string IAP_Controller::GetIAPLocalizedPriceString(std::string_view sku) const {
  return GetIAPLocalizedPriceString(HolderDatabase(), HolderCountry(), sku, engine::Culture::Current());
}

double IAP_Controller::GetIAPLocalizedPrice(std::string_view sku) const {
  return GetIAPLocalizedPrice(HolderDatabase(), HolderCountry(), sku);
}

// True says only that the sku is sold for money. The label can still come back empty, when the
// saved country has no price row for it.
bool IAP_Controller::TryGetBuyButtonLabel(std::string_view sku, std::string& label) const {
  if (!IsHadSKU(sku)) {
    label.clear();
    return false;
  }
  label = GetIAPLocalizedPriceString(sku);
  return true;
}

void IAP_Controller::RefreshPriceLabels(const PriceSubject& subject, const PriceLabels& labels) const {
  RefreshPriceLabels(HolderDatabase(), HolderCountry(), engine::Culture::Current(), subject, labels);
}

void IAP_Controller::RefreshPriceLabels(const Game_Database* database, std::string_view countryCode,
                                        const engine::Culture& culture, const PriceSubject& subject,
                                        const PriceLabels& labels) {
  // This tells that the sku belongs to a money product, not that the country has a price for it.
  // Without a price row, price() still writes an empty text, while an sku not sold for money
  // leaves the cost label as it was.
  const bool priced = IsHadSKU(database, subject.sku);
  auto price = [&] { return GetIAPLocalizedPriceString(database, countryCode, subject.sku, culture); };
  // Gives a bare number with two decimals and no currency; a product that is not priced shows
  // zero.
  auto figure = [&](double times) {
    return culture.Format(priced ? times * GetIAPLocalizedPrice(database, countryCode, subject.sku) : 0.0, "f2");
  };
  // The "was" price beside a buy button reads like the buy price: in the device's currency format.
  auto doubledPrice = [&] {
    // The row itself is needed here, for its currency code as well as its price. Doubling comes
    // after ToDecimal, so 1.99f gives 3.98.
    const auto* row = priced ? database->localizePriceDatabase.GetOfflinePrice(subject.sku, countryCode) : nullptr;
    if (!row) return culture.Format(0.0, "f2");
    return ToFormattedCurrencyString(2.0 * ToDecimal(row->displayPrice), row->currency, culture);
  };
  switch (subject.surface) {
    case PriceSurface::CountedTile:
      // The first rule that fits decides: an ad tile shows the free text even if it has a gem
      // price, and a gem price of 1 or more goes before a money price.
      if (!labels.cost) break;
      if (subject.isAdTile)
        *labels.cost = engine::Localization::GetTranslation("free_btn");
      else if (subject.gemPrice >= 1)
        *labels.cost = culture.Format(subject.gemPrice, "f0");
      else if (priced)
        *labels.cost = price();
      break;
    case PriceSurface::OnceTile:
      if (labels.cost && priced) *labels.cost = price();
      if (labels.increasedPrice) *labels.increasedPrice = figure(1.0);
      if (labels.sale) {
        // The starter pack takes a fixed text, so its discount is not shown. The other tiles put
        // the percentage into a translated pattern.
        if (subject.uid == SettingConst::STARTER_PACK_UID()) {
          *labels.sale = engine::Localization::GetTranslation("get_now");
        } else {
          const char* key = subject.uid == SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID ? "percent_sale" : "sale_off";
          // The discount is a fraction: 0.25 is shown as 25. A value that is not finite is shown
          // as 0.
          double percent = static_cast<double>(subject.discountPercentage) * 100.0;
          *labels.sale = engine::Localization::Format(engine::Localization::GetTranslation(key),
                                                      {culture.Format(std::isfinite(percent) ? percent : 0.0, "f0")});
        }
      }
      break;
    case PriceSurface::OfferPanel:
    case PriceSurface::OfferPanelHighPrice:
      if (labels.cost && priced) *labels.cost = price();
      if (subject.surface == PriceSurface::OfferPanelHighPrice && labels.highPrice) *labels.highPrice = doubledPrice();
      break;
  }
}

void IAP_Controller::BuyConsumable(std::string_view sku) { Buy(sku, "BuyConsumable"); }

void IAP_Controller::BuyProductID(std::string_view sku) { Buy(sku, "BuyProductID"); }

// The first check that fails logs its reason and returns with openSku_ and isIAPDisplaying
// untouched. The method argument is used only in that log line, so both public entries behave
// alike.
void IAP_Controller::Buy(std::string_view sku, const char* method) {
  const std::string product(sku);
  auto refuse = [&](const std::string& why) {
    engine::Log::Warning("IAP_Controller >> " + std::string(method) + ": FAIL. " + why + ", nothing opened.");
    // A start point left behind would send a later grant's flight from this button.
    IAP_Panel::flyEffectPosition = glm::vec3(0.0f);
  };
  if (!IsHadSKU(sku)) return refuse("Sku '" + product + "' is not sold for money");
  if (!engine::SandboxStore::IsReady()) return refuse("The store is not ready for sku '" + product + "'");
  if (GetIAPLocalizedPriceString(sku).empty()) return refuse("Sku '" + product + "' has no price");
  // openSku_ is checked besides the store's own state because it stays set until
  // OnPurchaseAnswered clears it, even if the store has already settled the purchase.
  if (engine::SandboxStore::IsPurchaseOpen() || !openSku_.empty())
    return refuse("A purchase is already open, sku '" + product + "'");
  // The callback looks the controller up when the answer arrives and does not capture this,
  // because the component may have been destroyed in between.
  const bool opened = engine::SandboxStore::Purchase(sku, [](const engine::StorePurchaseResult& result) {
    if (IAP_Controller* controller = Instance.Get()) controller->OnPurchaseAnswered(result);
  });
  if (!opened) return refuse("The store does not sell sku '" + product + "'");
  // A standing answer may already have settled it; the answer itself comes in a later frame.
  isIAPDisplaying = true;
  openSku_ = product;
  onPendingPaymentsChanged().Raise();
}

void IAP_Controller::OnPurchaseAnswered(const engine::StorePurchaseResult& result) {
  // The open state is cleared before the answer is acted on, so listeners run by the grant no
  // longer see this purchase as the open one.
  isIAPDisplaying = false;
  openSku_.clear();
  const std::string& sku = result.transaction.sku;
  switch (result.answer) {
    case engine::StoreAnswer::Confirm:
      // The start point is left alone on this path: the presentation that follows a grant still
      // needs it, and clears it afterwards.
      ProcessTransaction(result.transaction);
      break;
    case engine::StoreAnswer::Cancel:
      engine::Log::Info("IAP_Controller >> BuyProductID: FAIL. The purchase of sku '" + sku +
                        "' was cancelled, nothing granted.");
      IAP_Panel::flyEffectPosition = glm::vec3(0.0f);
      break;
    case engine::StoreAnswer::Fail:
      engine::Log::Warning("IAP_Controller >> BuyProductID: FAIL. The purchase of sku '" + sku + "' failed (" +
                           result.error + "), nothing granted.");
      IAP_Panel::flyEffectPosition = glm::vec3(0.0f);
      break;
  }
  // Raised after the switch, so a grant refused just now is already in refusedGrants_ when
  // listeners ask IsPaymentPending.
  onPendingPaymentsChanged().Raise();
}

void IAP_Controller::StartSetup() {
  ++startSetupCount;
  // From here on, TryInitialize and the world start take up transactions and do not start the
  // store again.
  storeStarted_ = true;
  const Game_Database* database = HolderDatabase();
  const std::string country = HolderCountry();
  std::vector<engine::StoreProduct> products;
  auto add = [&](const auto& records) {
    for (const auto& r : records) {
      if (r.sku.empty()) continue;
      // The first record with an sku wins, across the four tables in the order they are added
      // below, so the store is given no sku twice.
      bool known = false;
      for (const auto& p : products) known = known || p.sku == r.sku;
      if (known) continue;
      // The price text is built once, with the country and culture of this moment, and the store
      // keeps that text for its product.
      std::string price = GetIAPLocalizedPriceString(database, country, r.sku, engine::Culture::Current());
      if (price.empty()) continue;
      // The store names the product by its name's text key, which the confirmation translates
      // when it opens (in the language of that moment); the uid only when no name exists.
      const bool named = !r.title.empty() && engine::Localization::HasTerm(r.title);
      products.push_back({r.sku, named ? r.title : r.uid, std::move(price)});
    }
  };
  if (database) {
    add(database->iap_Pack_Datas);
    add(database->iap_Gem_Datas);
    add(database->iap_Other_Datas);
    add(database->iap_Resource_Datas);
    // The sprite is requested only while none is loaded. Until it arrives, SetBuyButtonPendingLook
    // cannot show the pending look.
    if (!buyButtonLockedSprite &&
        engine::AssetService::Resolves(database->iapBuyButtonLockedSprite, engine::AssetService::Kind::Sprite))
      engine::AssetService::LoadSprite(database->iapBuyButtonLockedSprite,
                                       [](engine::SpritePtr sprite) { buyButtonLockedSprite = std::move(sprite); });
  }
  engine::SandboxStore::Initialize(std::move(products), [] {
    if (IAP_Controller* controller = Instance.Get()) controller->OnStoreReady();
  });
}

void IAP_Controller::OnStoreReady() {
  // Catalogue listeners run before any unfinished purchase is granted, so they are done by the
  // time the grant events are raised.
  onProductCatalogReady().Raise();
  TakeUpTransactions();
}

void IAP_Controller::AwakeSetup() {
  Instance.Claim(this);
  ++awakeSetupCount;
  // The panels reach the shop through these function slots. Each call looks the controller up
  // again, so a hook that outlives it returns false or does nothing.
  GemTotemUpgradePanel::buyButtonLabel = [](std::string_view sku, std::string& label) {
    IAP_Controller* shop = Instance.Get();
    return shop && shop->TryGetBuyButtonLabel(sku, label);
  };
  GemTotemUpgradePanel::buyProduct = [](const std::string& sku) {
    if (IAP_Controller* shop = Instance.Get()) shop->BuyConsumable(sku);
  };
  HotspringPanel::priceLabel = [](std::string_view sku, std::string& label) {
    IAP_Controller* shop = Instance.Get();
    return shop && shop->TryGetBuyButtonLabel(sku, label);
  };
  HotspringPanel::buyProduct = [](const std::string& sku) {
    if (IAP_Controller* shop = Instance.Get()) shop->BuyProductID(sku);
  };
  HotspringPanel::buyButtonLook = [](engine::Image& image, std::string_view sku, engine::SpritePtr& normal) {
    SetBuyButtonPendingLook(image, sku, normal);
  };
  // The store starts before the world: a worker pack paid then waits for the king, who stands
  // in the village once its zones are spawned.
  worldStart_ = World_Controller::onZoneSpawnDone().Subscribe([this] {
    // If the store was not started yet, nothing is lost by skipping: OnStoreReady does the take-up
    // later.
    if (storeStarted_) TakeUpTransactions();
  });
}

void IAP_Controller::TryInitialize() {
  ++tryInitializeCount;
  if (!storeStarted_)
    StartSetup();
  else
    TakeUpTransactions();
}

void IAP_Controller::NotifyAppFocusRegained() {
  ++focusRegainedCount;
  TakeUpTransactions();
}

void IAP_Controller::TakeUpTransactions() {
  // A call that comes too early is dropped, not remembered; a later trigger has to bring the next
  // one. Only the wait for the village restore below is noted, in takeUpPending_, for Update to
  // resume.
  if (!engine::SandboxStore::IsReady() || !DataHolder::Data() || Scriptable_Object_Holder::isSaveLoading) return;
  // The restore spawns every saved worker record it finds, a granted worker's new one included:
  // granting meanwhile would put that worker in the village twice.
  if (King_Spawn_From_Save::isSpawningFromSave) {
    takeUpPending_ = true;
    return;
  }
  takeUpPending_ = false;
  // The list is rebuilt from nothing, as ProcessTransaction adds back what is still refused. The
  // old size is kept so that listeners also hear of the last refusal going away: 1 to 0 raises the
  // event, 0 to 0 does not.
  const std::size_t refusedBefore = refusedGrants_.size();
  refusedGrants_.clear();
  for (const engine::StoreTransaction& t : engine::SandboxStore::PendingTransactions()) {
    // A transaction granted in this run can stay in the store's list until it is acknowledged;
    // Update finishes those.
    bool awaiting = false;
    for (const auto& a : awaiting_) awaiting = awaiting || a.transactionId == t.id;
    if (!awaiting) ProcessTransaction(t);
  }
  if (refusedBefore != 0 || !refusedGrants_.empty()) onPendingPaymentsChanged().Raise();
}

void IAP_Controller::ProcessTransaction(const engine::StoreTransaction& transaction) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) return;
  auto& granted = holder->Save().grantedTransactionIds;
  if (std::find(granted.begin(), granted.end(), transaction.id) != granted.end()) {
    // Granted and saved with its id: only the store was not told. One granted in this run waits
    // for its save to reach the disk first.
    for (const auto& a : awaiting_)
      if (a.transactionId == transaction.id) return;
    engine::SandboxStore::Acknowledge(transaction.id);
    return;
  }
  IAP_Panel_Item::ResolvedSku resolved;
  // An sku without a record is not put into refusedGrants_, so its button does not look pending,
  // though later take-ups try the transaction again.
  if (!IAP_Panel_Item::TryResolveSku(HolderDatabase(), transaction.sku, resolved)) {
    engine::Log::Warning("IAP_Controller >> BuyProductID: FAIL. No reward data for sku '" + transaction.sku +
                         "'; the transaction stays with the store.");
    return;
  }
  if (!GrantConfirmedPurchase(transaction.sku, transaction.id)) {
    // Paid but not grantable yet (its receivers are missing): it stays pending for a later visit.
    refusedGrants_.push_back(transaction);
    return;
  }
  // The entry is queued before the save is asked for and starts as not dispatched, so a save that
  // cannot start now is tried again by Update.
  awaiting_.push_back({transaction.id, 0, false});
  DispatchSave(awaiting_.back());
}

void IAP_Controller::DispatchSave(AwaitingAcknowledgement& entry) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) return;
  std::int64_t count = 0;
  // The count is kept only when the save was accepted. It is the mark that Update compares with
  // the number of completed writes.
  if (holder->Save().SaveNow(count, false, nullptr)) {
    entry.writeCount = count;
    entry.dispatched = true;
  }
}

void IAP_Controller::Update() {
  if (takeUpPending_ && !King_Spawn_From_Save::isSpawningFromSave) TakeUpTransactions();
  if (awaiting_.empty()) return;
  // Read once before the sweep, so all entries are judged by the same count.
  const std::int64_t completed = Save::CompletedSaveWriteCount();
  std::erase_if(awaiting_, [&](AwaitingAcknowledgement& a) {
    if (!a.dispatched) {
      DispatchSave(a);
      return false;
    }
    // A refused write leaves the count where it was: a later save, which holds the id too, moves it.
    if (completed <= a.writeCount) return false;
    // Reached only when the completed count has passed the noted one: with 7 noted, 7 still waits
    // and 8 acknowledges.
    engine::SandboxStore::Acknowledge(a.transactionId);
    return true;
  });
}

// A purchase that is granted but not yet acknowledged does not count as pending: awaiting_ is not
// consulted, so the button is free again right after the grant.
bool IAP_Controller::IsPaymentPending(std::string_view sku) {
  if (sku.empty()) return false;
  if (IAP_Controller* controller = Instance.Get()) {
    if (controller->openSku_ == sku) return true;
    for (const auto& t : controller->refusedGrants_)
      if (t.sku == sku) return true;
  }
  return false;
}

void IAP_Controller::SetBuyButtonPendingLook(engine::Image& buttonImage, std::string_view sku,
                                             engine::SpritePtr& normalSprite) {
  if (IsPaymentPending(sku) && buyButtonLockedSprite) {
    // Only a sprite other than the locked one is remembered. Without this test, a second call
    // during the same wait would store the locked sprite as the normal one, and the button could
    // not change back.
    if (buttonImage.sprite != buyButtonLockedSprite) normalSprite = buttonImage.sprite;
    buttonImage.sprite = buyButtonLockedSprite;
  } else if (buttonImage.sprite == buyButtonLockedSprite && normalSprite) {
    // Reached only from the locked look, so a sprite that other code gave the button is kept.
    buttonImage.sprite = normalSprite;
  }
}

bool IAP_Controller::GrantConfirmedPurchase(std::string_view sku, std::string_view transactionId) {
  const std::string product(sku);
  std::string uid;
  int grantedAmount = 0;
  // The grant comes first because it fills the uid and amount used below, and a refusal here
  // leaves no id and no record behind.
  if (!IAP_Panel_Item::TryGrantBySku(sku, uid, grantedAmount)) {
    engine::Log::Warning("IAP_Controller >> BuyProductID: FAIL. Product '" + product + "' was not granted.");
    return false;
  }
  // Without a transaction id, neither the save nor GrantedThisRun records the grant, but the log
  // line and the events still follow.
  if (!transactionId.empty()) {
    if (Scriptable_Object_Holder* holder = DataHolder::Data())
      holder->Save().grantedTransactionIds.emplace_back(transactionId);
    grantedThisRun.Get().push_back({std::string(transactionId), product, uid, grantedAmount,
                                    WhatWasGranted(HolderDatabase(), sku, grantedAmount)});
  }
  engine::Log::Info("IAP_Controller >> BuyProductID: PASS. Granted " + std::to_string(grantedAmount) + " of sku '" +
                    product + "' (uid '" + uid + "').");
  // From here on the grant stands, so the result is true whatever a listener throws. An exception
  // getting out would keep ProcessTransaction from queueing the entry for its save and
  // acknowledgement.
  auto guarded = [&](const char* step, auto&& run) {
    try {
      run();
    } catch (const std::exception& e) {
      engine::Log::Warning("IAP_Controller >> BuyProductID: FAIL. " + std::string(step) + " of product '" + product +
                           "' threw: " + e.what());
    } catch (...) {
      engine::Log::Warning("IAP_Controller >> BuyProductID: FAIL. " + std::string(step) + " of product '" + product +
                           "' threw.");
    }
  };
  guarded("onIAPPurchaseSuccess", [&] { onIAPPurchaseSuccess().Raise(product); });
  guarded("The free-gem totems", [&] { FreeGem::onProductGranted.Raise(product); });
  guarded("The hotspring", [&] { Hotspring::onProductGranted.Raise(product); });
  guarded("onMoneyIAPSuccessBought", [&] { IAP_Panel_Item::onMoneyIAPSuccessBought().Raise(uid, product); });
  guarded("The presentation", [&] { PresentGrantedAtFlyEffectPosition(product); });
  return true;
}

void IAP_Controller::PresentGrantedAtFlyEffectPosition(std::string_view sku) {
  const glm::vec3 start = IAP_Panel::flyEffectPosition;
  // The zero vector stands for "no start point"; refused, cancelled and failed purchases reset to
  // it.
  if (start == glm::vec3(0.0f)) return;
  IAP_Panel_Item::ResolvedSku resolved;
  FlyEffectController* fly = FlyEffectController::Instance.Get();
  if (fly && IAP_Panel_Item::TryResolveSku(HolderDatabase(), sku, resolved)) {
    // Only packs and special products have entries to fly. For the other kinds the list stays
    // empty, and the start point is still cleared at the end.
    const std::vector<IAP_Pack_Data::Data>* datas = resolved.pack    ? &resolved.pack->datas
                                                    : resolved.other ? &resolved.other->datas
                                                                     : nullptr;
    // A copy: a fly effect may reach the catalogue again while it starts.
    const std::vector<IAP_Pack_Data::Data> entries = datas ? *datas : std::vector<IAP_Pack_Data::Data>{};
    for (const IAP_Pack_Data::Data& e : entries) {
      // Worker and egg entries have no currency, so nothing flies for them.
      if (e.currency == CurrencyType::None) continue;
      fly->FireParticle(start, static_cast<float>(e.costOrReward), e.currency, false, 0, nullptr, false, false, false,
                        true);
    }
  }
  // Cleared even when nothing flew, so that a later grant does not start its flight from this
  // button.
  IAP_Panel::flyEffectPosition = glm::vec3(0.0f);
}

}  // namespace thornveil
