#pragma once
// The special products the rewards dialog presents after their grant, each with the text key of
// its title; its description is the same key followed by "_confirm".
// thornveil:record
#include <string_view>

namespace thornveil {

struct Important_Rewarded_List {
  struct Entry {
    std::string_view uid;
    std::string_view titleKey;
  };
  static constexpr Entry ENTRIES[] = {
      {"IAP_018", "important_double_speed"},  {"IAP_023", "important_double_speed_late"},
      {"IAP_030", "important_rainfall"},      {"IAP_031", "important_thunder"},
      {"IAP_032", "important_zombie"},        {"IAP_036", "important_meteor"},
      {"IAP_037", "important_all_god_power"}, {"IAP_044", "important_double_ads_payout"},
  };
  static constexpr std::string_view CONFIRM_SUFFIX = "_confirm";

  static const Entry* Find(std::string_view uid) {
    for (const Entry& e : ENTRIES)
      if (e.uid == uid) return &e;
    return nullptr;
  }
};

}  // namespace thornveil
