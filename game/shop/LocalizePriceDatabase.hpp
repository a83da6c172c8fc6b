#pragma once
// The shop's own price texts by country and its product identifier table.
// thornveil:record
#include <string>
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

  template <class V>
  void Fields(V& v) {
    v.Field("localizePricingDatas", localizePricingDatas);
    v.Field("skuDatas", skuDatas);
  }
};

}  // namespace thornveil
