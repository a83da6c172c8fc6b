#pragma once
// The queue of the king's announcements, for the whole save; the first is on show. Other
// features poll it to hold back while the king has something to say.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/king/Unlock_List_Notification.hpp"

namespace thornveil {

struct Dailyman_Text_Inventory {
  static constexpr const char* HIRING_BOARD_WORDING_1 = "daily_unlock_hiring_board_king_speech_01";
  static constexpr const char* HIRING_BOARD_WORDING_2 = "daily_unlock_hiring_board_king_speech_02";

  std::vector<unlock_list::Notification> datas;

  void Add(const std::vector<unlock_list::Notification>& notifications) {
    datas.insert(datas.end(), notifications.begin(), notifications.end());
  }
  // Removes the first element equal to it, if any.
  void Remove(const unlock_list::Notification& notification);
  const unlock_list::Notification* GetFirstData() const { return datas.empty() ? nullptr : &datas.front(); }
  bool IsHadHiringBoardWording() const;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
