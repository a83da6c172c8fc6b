#pragma once
// The shop's own price texts by country and its product identifier table.
// thornveil:record
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct LocalizePriceDatabase {
  struct LocalizePricingData {
    bool isImport = false;
    int id = 0;
    std::string platform;
    std::string country;
    std::string countryCode;
    std::string currency;
    float displayPrice = 0.0f;

    template <class V>
    void Fields(V& v) {
      v.Field("isImport", isImport);
      v.Field("id", id);
      v.Field("platform", platform);
      v.Field("country", country);
      v.Field("countryCode", countryCode);
      v.Field("currency", currency);
      v.Field("displayPrice", displayPrice);
    }
  };
  struct SkuData {
    std::string referenceName;
    std::string sku;
    int id = 0;

    template <class V>
    void Fields(V& v) {
      v.Field("referenceName", referenceName);
      v.Field("sku", sku);
      v.Field("id", id);
    }
  };
  std::vector<LocalizePricingData> localizePricingDatas;
  std::vector<SkuData> skuDatas;

  // Only the store's rows are priced; the other platforms' rows are kept for the sheet's sake.
  static constexpr const char* PRICED_PLATFORM = "googleplay";
  // The price row of a product for a country. A product without a sku row looks up key 0,
  // which no row carries (the import check keeps 0 out of the sheets).
  const LocalizePricingData* GetOfflinePrice(std::string_view sku, std::string_view countryCode) const;

  template <class V>
  void Fields(V& v) {
    v.Field("localizePricingDatas", localizePricingDatas);
    v.Field("skuDatas", skuDatas);
  }
};

}  // namespace thornveil
