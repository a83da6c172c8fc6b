#pragma once
// Scratch group of the imports that gather rows under a uid: the hit states of a resource kind,
// or the announcements of a feature key.
// thornveil:record
#include <string>
#include <vector>

#include "game/data/Resource_State_Data.hpp"
#include "game/king/Unlock_List_Notification.hpp"

namespace thornveil::google_sync {

struct SyncData {
  std::string uid;
  std::vector<Resource_State_Data> datas;
  std::vector<unlock_list::Notification> datas2;
};

}  // namespace thornveil::google_sync
