#pragma once
// The queue of the king's announcements, for the whole save; the first is on show.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/king/Unlock_List_Notification.hpp"

namespace thornveil {

struct Dailyman_Text_Inventory {
  std::vector<unlock_list::Notification> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
