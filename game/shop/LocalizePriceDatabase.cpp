/*
 * Finds a product's own price in two passes over the tables: the sku gives a numeric id, then id,
 * country code and priced platform together pick the row; null when none matches.
 */
#include "game/shop/LocalizePriceDatabase.hpp"

namespace thornveil {

const LocalizePriceDatabase::LocalizePricingData* LocalizePriceDatabase::GetOfflinePrice(
    std::string_view sku, std::string_view countryCode) const {
  int key = 0;
  for (const SkuData& row : skuDatas) {
    if (row.sku == sku) {
      key = row.id;
      break;
    }
  }
  for (const LocalizePricingData& row : localizePricingDatas) {
    if (row.countryCode == countryCode && row.id == key && row.platform == PRICED_PLATFORM) return &row;
  }
  return nullptr;
}

}  // namespace thornveil
