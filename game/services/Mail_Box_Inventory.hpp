#pragma once
// Server mail claimed, and the size of the last fetched list.
// thornveil:record
#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Mail_Box_Inventory {
  std::vector<int> claimed;
  int mailCount = 0;

  // Marks a mail as claimed once; a second claim of the same mail changes nothing.
  void Claim(int mailId) {
    if (!IsClaimed(mailId)) claimed.push_back(mailId);
  }
  bool IsClaimed(int mailId) const { return std::find(claimed.begin(), claimed.end(), mailId) != claimed.end(); }
  template <class V>
  void Fields(V& v) {
    v.Field("claimed", claimed).Field("mailCount", mailCount);
  }
};

}  // namespace thornveil
