#pragma once
// A shop tile. So far the events raised after its purchases, on which the play scene saves, and
// the look-ups of the one grant: which record a product identifier names and how much a resource
// product gives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "game/presentation/BasePanelStyle2.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

class Game_Database;
class IAP_Gem_Data;
class IAP_Hiring_Board_Data;
class IAP_Other_Data;
class IAP_Resource_Data;
class Save_Workers;

using IAP_Pack_Data_Entry = IAP_Pack_Data::Data;

class IAP_Panel_Item {
 public:
  using AnalyticType = BasePanelStyle2::AnalyticType;

  static engine::Event<int, std::string>& onGemIAPSuccessBought();
  static engine::Event<AnalyticType>& onAdSuccess();
  // Raised after a money-priced product was granted, with its uid and sku.
  static engine::Event<const std::string&, const std::string&>& onMoneyIAPSuccessBought();
  // Raised by the grant of a special product, with its uid.
  static engine::Event<const std::string&>& onIAPOtherBought();

  // The one grant of a product by its identifier: every receiver is checked first, so a refusal
  // logs one FAIL line and changes nothing. On success uid is the record's uid and
  // grantedAmount what was granted (gems, resources, workers).
  static bool TryGrantBySku(std::string_view sku, std::string& uid, int& grantedAmount, bool isRestorePurchase = false);
  // Whether every receiver a list of reward entries needs is there; logs the first one missing.
  static bool ArePackEntriesGrantable(const std::vector<IAP_Pack_Data_Entry>* datas, std::string_view sku);

  // The record a product identifier names: at most one is set.
  struct ResolvedSku {
    const IAP_Hiring_Board_Data* hiring = nullptr;
    const IAP_Pack_Data* pack = nullptr;
    const IAP_Gem_Data* gem = nullptr;
    const IAP_Other_Data* other = nullptr;
    const IAP_Resource_Data* resource = nullptr;
  };
  // The first record with the sku, searching hiring board, packs, gems, special products and
  // resource products in that order. An empty sku names nothing.
  static bool TryResolveSku(const Game_Database* database, std::string_view sku, ResolvedSku& resolved);
  // A resource product's amount: the wiseman row of its currency grown with the workers of the
  // row's two classes in the world's roster. A row whose figures make no finite amount gives 0,
  // which the grant refuses, never a value outside the int range.
  static int ComputeResourceReward(const Game_Database& database, const Save_Workers* roster,
                                   const IAP_Resource_Data* record, std::string_view sku);
};

}  // namespace thornveil
