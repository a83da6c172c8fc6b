#pragma once
// What the run summary tells of the shop: the current world's gems, the bought products and
// this world's buy counts, the store's unacknowledged transactions, the saved granted ids with
// what each grant of this run gave, and the god-power stock.
#include <string>

namespace thornveil {

class Shop_Summary {
 public:
  // {gems, bought: [uid…], buyCounts: {uid: n…}, ledger: [{id, sku}…], grantedIds: [id…],
  //  granted: [{id, sku, uid, amount, what: {key: n…}}…], god: [{uid, amount, amountMax, cooldown,
  //  cooldownMax}…]}; every member empty without a save.
  static std::string ShopJson();
};

}  // namespace thornveil
