#pragma once
// The shop controller. So far its one-time set-up, the store start and the restore of earlier
// purchases. No store is configured: a restore answers with the states queued in restoreAnswers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/loc/Culture.hpp"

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
  void RestorePurchases();
  // What the store answers to a restore; without a store it is not ready.
  std::vector<RestorePurchaseState> restoreAnswers{RestorePurchaseState::notInit};
  int restorePurchasesCount = 0;

  void AwakeSetup() {
    Instance.Claim(this);
    ++awakeSetupCount;
  }
  void StartSetup() { ++startSetupCount; }
  static engine::Event<>& onProductCatalogReady();
  // Raised after every product grant, with the product identifier.
  static engine::Event<const std::string&>& onIAPPurchaseSuccess();

  // The buy entry of every panel that sells a product for money. Only a purchase the store
  // confirmed grants; without a store every buy is refused with its line and nothing opens.
  void BuyConsumable(std::string_view sku);
  // What a confirmed purchase runs: the grant, then the success events and the presentation,
  // each guarded so a throwing listener leaves the later steps to run. False when the grant was
  // refused (nothing changed).
  bool GrantConfirmedPurchase(std::string_view sku);
  // A purchase made from an offer panel flies its pack or special product's resources from the
  // panel's buy button, once: a shop tile that presented it cleared the start point first.
  static void PresentGrantedAtFlyEffectPosition(std::string_view sku);
  // Retries the store start when an earlier one failed; no store is configured yet.
  void TryInitialize() { ++tryInitializeCount; }
  // The app is back in front: pending checks are armed again.
  void NotifyAppFocusRegained() { ++focusRegainedCount; }
  int tryInitializeCount = 0;
  int focusRegainedCount = 0;
  void OnDestroy() override { Instance.Release(this); }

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
};

}  // namespace thornveil
