/*
 * Searches all rows by sku before trying the currency, so an unknown sku falls back to the
 * currency's first row.
 */
#include "game/data/Wiseman_Request_List.hpp"

namespace thornveil {

const Wiseman_Request_List::Data* Wiseman_Request_List::GetData(CurrencyType currencyType, std::string_view sku) const {
  if (!sku.empty())
    for (auto& d : datas)
      if (d.sku == sku) return &d;
  for (auto& d : datas)
    if (d.currencyType == currencyType) return &d;
  return nullptr;
}

}  // namespace thornveil
