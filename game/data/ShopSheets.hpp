#pragma once
// The shop catalogue, read tolerantly and merged into the product records already in the
// database, and the two price tables that are rebuilt from their sheets.
#include <vector>

#include "game/data/ImportLog.hpp"
#include "game/data/SheetFile.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Pack_Data.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/LocalizePriceDatabase.hpp"

namespace thornveil {

class ShopSheets {
 public:
  struct Products {
    std::vector<IAP_Hiring_Board_Data*> hiringBoard;
    std::vector<IAP_Pack_Data*> packs;
    std::vector<IAP_Gem_Data*> gems;
    std::vector<IAP_Other_Data*> others;
    std::vector<IAP_Resource_Data*> resources;
  };

  static void IAP(const SheetFile& sheet, const Products& products, ImportLog& log, bool echo);
  static void LocalizePricing(const SheetFile& sheet, LocalizePriceDatabase& prices, ImportLog& log);
  static void Sku(const SheetFile& sheet, LocalizePriceDatabase& prices, ImportLog& log);
};

}  // namespace thornveil
