#pragma once
// Shop offers and whether the player has seen them.
// thornveil:record
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct IAP_Seen_Inventory {
  struct Data {
    std::string uid;
    bool isSeen = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("isSeen", isSeen);
    }
  };
  std::vector<Data> datas;

  // Raised when the count of unseen offers may have changed; the shop button's badge listens.
  static engine::Event<>& onAmountChange();
  // A new offer is added unseen; one already listed is left as it is, with no event.
  void AddData(std::string_view uid);
  void SeenAll();
  int GetUnseenAmount() const;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
