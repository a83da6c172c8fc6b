#pragma once
// The shop controller: its one-time set-up, the store start, purchases over the sandbox store
// and the restore of earlier purchases. A confirmed purchase is granted once per transaction:
// the transaction's id is saved with the grant, and the store is told only once the save holding
// it is on disk, so neither a crash nor a refused grant loses or doubles a purchase.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/loc/Culture.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Game_Database;
class IAP_Hiring_Board_Data;

class IAP_Controller : public engine::Component {
 public:
  enum class RestorePurchaseState : int { notInit = 0, notSupport = 1, restoring = 2, restored = 3 };

  static engine::InstanceSlot<IAP_Controller> Instance;
  static inline engine::RunValue<bool> isIAPDisplaying = false;
  static engine::Event<RestorePurchaseState>& onRestorePurchase();

  // Asks the store to restore earlier purchases; the answers come in a later frame, in order.
  // The sandbox store has none to restore: notSupport once it is ready, notInit before.
  void RestorePurchases();
  // Tests: answers to give in place of the store's, once set (an empty list gives none).
  struct RestoreAnswerQueue {
    std::optional<std::vector<RestorePurchaseState>> answers;
    RestoreAnswerQueue& operator=(std::initializer_list<RestorePurchaseState> list) {
      answers.emplace(list);
      return *this;
    }
    RestoreAnswerQueue& operator=(const std::vector<RestorePurchaseState>& list) {
      answers = list;
      return *this;
    }
  } restoreAnswers;
  int restorePurchasesCount = 0;

  // Claims the instance and listens for the world start, where unfinished purchases whose
  // receivers (the king) were missing at the store start are taken up again.
  void AwakeSetup();
  // Starts the store over the money-priced products that have a price for the saved country;
  // it is ready a frame later (onProductCatalogReady), and then takes up unfinished purchases.
  void StartSetup();
  static engine::Event<>& onProductCatalogReady();
  // Raised whenever a product's payment starts or stops pending; every panel's hook listens.
  static engine::Event<>& onPendingPaymentsChanged();
  // Whether a payment for the sku waits: its confirmation is open, or it was paid and its grant
  // waits for its receivers.
  static bool IsPaymentPending(std::string_view sku);
  // The buy button's look: the locked sprite while the sku's payment is pending, else the
  // normal one. normalSprite remembers the button's own sprite across the pending look.
  static void SetBuyButtonPendingLook(engine::Image& buttonImage, std::string_view sku,
                                      engine::SpritePtr& normalSprite);
  // The pending look's sprite, loaded at the store start.
  static inline engine::SpritePtr buyButtonLockedSprite;
  // Raised after every product grant, with the product identifier.
  static engine::Event<const std::string&>& onIAPPurchaseSuccess();

  // The buy entry of every panel that sells a product for money. Only a purchase the store
  // confirmed grants; without a store every buy is refused with its line and nothing opens.
  void BuyConsumable(std::string_view sku);
  // Opens the store's confirmation. Refused with a FAIL line, nothing opening, when the sku is
  // not sold for money, has no price, the store is not ready or a purchase is already open.
  void BuyProductID(std::string_view sku);
  // What a confirmed purchase runs: the grant, then the success events and the presentation,
  // each guarded so a throwing listener leaves the later steps to run. False when the grant was
  // refused (nothing changed). A store transaction's id joins the saved granted ids before the
  // events, whose listener saves, so every save holding the grant holds the id.
  bool GrantConfirmedPurchase(std::string_view sku, std::string_view transactionId = {});
  // A purchase made from an offer panel flies its pack or special product's resources from the
  // panel's buy button, once: a shop tile that presented it cleared the start point first.
  static void PresentGrantedAtFlyEffectPosition(std::string_view sku);
  // World start: starts the store if it never was, else takes up unfinished purchases.
  void TryInitialize();
  // The app is back in front: unfinished purchases are taken up.
  void NotifyAppFocusRegained();
  int tryInitializeCount = 0;
  int focusRegainedCount = 0;
  // The store's unacknowledged transactions: one already granted is only acknowledged, any
  // other is granted. One whose grant is refused, or whose product the catalogue lacks, stays
  // in the ledger for a later take-up.
  void TakeUpTransactions();
  // Acknowledges granted transactions once a save holding them is on disk, and runs a take-up
  // that waited for the village's saved workers to be restored.
  void Update() override;
  void OnDestroy() override {
    worldStart_.Reset();
    Instance.Release(this);
  }
  // Granted transactions waiting for their save to reach the disk.
  struct AwaitingAcknowledgement {
    std::string transactionId;
    std::int64_t writeCount = 0;
    bool dispatched = false;
  };
  const std::vector<AwaitingAcknowledgement>& AwaitingAcknowledgements() const { return awaiting_; }

  // A store transaction granted in this run and what its grant gave: amounts by currency, worker
  // counts by class, "Egg" for dino eggs.
  struct GrantedTransaction {
    std::string transactionId;
    std::string sku;
    std::string uid;
    int amount = 0;
    std::vector<std::pair<std::string, int>> what;
  };
  static const std::vector<GrantedTransaction>& GrantedThisRun();

  // Price texts. The members read the loaded database, the saved country and the device's
  // culture; the static forms take them as arguments.
  bool IsHadSKU(std::string_view sku) const;
  std::string GetIAPLocalizedPriceString(std::string_view sku) const;
  double GetIAPLocalizedPrice(std::string_view sku) const;
  bool TryGetBuyButtonLabel(std::string_view sku, std::string& label) const;

  // A product sold for money: the sku of a pack, gem, special or resource product. Hiring-board
  // skus are sold for gems.
  static bool IsHadSKU(const Game_Database* database, std::string_view sku);
  static std::string GetIAPLocalizedPriceString(const Game_Database* database, std::string_view countryCode,
                                                std::string_view sku, const engine::Culture& culture);
  static double GetIAPLocalizedPrice(const Game_Database* database, std::string_view countryCode, std::string_view sku);
  // The culture's own currency format when its region pays in that currency, else the code
  // before the amount ("USD 1,99"); a culture without a region always takes the code form.
  static std::string ToFormattedCurrencyString(double amount, std::string_view isoCurrencyCode,
                                               const engine::Culture& culture);
  // A hiring-board worker's gem price after buyCount earlier buys in this world: the base plus
  // the rise, rounded half to even. A corrupted count can not make it wrap: the price is clamped
  // to the int range.
  static int GetHiringBoardGemPrice(const IAP_Hiring_Board_Data& record, int buyCount);
  // A sheet's single-precision price as the decimal it was written as (1.99f is 1.99).
  static double ToDecimal(float value);

  // Where a buy button's labels sit, for the one refresh every tile and offer panel calls.
  enum class PriceSurface {
    CountedTile,         // a hiring-board, gem or resource tile
    OnceTile,            // a pack or special-product tile
    OfferPanel,          // a panel with a buy button
    OfferPanelHighPrice  // the same with a crossed-out high price beside it
  };
  struct PriceSubject {
    PriceSurface surface = PriceSurface::CountedTile;
    std::string_view sku;
    std::string_view uid;
    bool isAdTile = false;
    int gemPrice = 0;
    float discountPercentage = 0.0f;
  };
  // The labels a surface has; a null one is left alone, as is a label no rule fills.
  struct PriceLabels {
    std::string* cost = nullptr;
    std::string* increasedPrice = nullptr;
    std::string* sale = nullptr;
    std::string* highPrice = nullptr;
  };
  void RefreshPriceLabels(const PriceSubject& subject, const PriceLabels& labels) const;
  static void RefreshPriceLabels(const Game_Database* database, std::string_view countryCode,
                                 const engine::Culture& culture, const PriceSubject& subject,
                                 const PriceLabels& labels);

  int awakeSetupCount = 0;
  int startSetupCount = 0;

 private:
  void Buy(std::string_view sku, const char* method);
  void OnStoreReady();
  void OnPurchaseAnswered(const engine::StorePurchaseResult& result);
  void ProcessTransaction(const engine::StoreTransaction& transaction);
  void DispatchSave(AwaitingAcknowledgement& entry);
  std::vector<AwaitingAcknowledgement> awaiting_;
  bool storeStarted_ = false;
  engine::Subscription worldStart_;
  bool takeUpPending_ = false;  // a take-up waits for the village's saved workers to be restored
  std::string openSku_;         // the purchase asked for and not answered yet
  // Paid transactions whose grant was refused, by sku: their payment stays pending.
  std::vector<engine::StoreTransaction> refusedGrants_;
};

}  // namespace thornveil
