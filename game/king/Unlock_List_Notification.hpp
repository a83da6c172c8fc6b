#pragma once
// One announcement of the king: the row of the unlock table that is also queued in the save.
// Unlock_List.Data names it as its Notification.
// thornveil:record
#include <string>

#include "engine/json/Json.hpp"

namespace thornveil::unlock_list {

struct Notification {
  std::string notification;  // localisation key of the text
  std::string icon;
  std::string reward;        // uid of a droppable record; empty for none
  int quantity = 0;
  template <class V>
  void Fields(V& v) {
    v.Field("notification", notification).Field("icon", icon).Field("reward", reward).Field("quantity", quantity);
  }
  bool operator==(const Notification&) const = default;
};

}  // namespace thornveil::unlock_list
