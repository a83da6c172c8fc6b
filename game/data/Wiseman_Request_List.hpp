#pragma once
// Reward rows of the wiseman and of the shop's resource products.
// thornveil:record
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Wiseman_Request_List {
 public:
  struct Data {
    CurrencyType currencyType = CurrencyType::Wood;
    float baseAmount = 0.0f;
    worker_group::Classes classes1 = worker_group::Classes::Null;
    worker_group::Classes classes2 = worker_group::Classes::Null;
    float basePow = 0.0f;
    std::string sku;
    float divider = 1.0f;
    float multiplier = 1.0f;

    template <class V>
    void Fields(V& v) {
      v.Named("currencyType", currencyType);
      v.Field("baseAmount", baseAmount);
      v.Named("classes1", classes1);
      v.Named("classes2", classes2);
      v.Field("basePow", basePow);
      v.Field("sku", sku);
      v.Field("divider", divider);
      v.Field("multiplier", multiplier);
    }
  };
  virtual ~Wiseman_Request_List() = default;
  // The row of a non-empty sku, else the first row of the currency.
  const Data* GetData(CurrencyType currencyType, std::string_view sku) const;

  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
