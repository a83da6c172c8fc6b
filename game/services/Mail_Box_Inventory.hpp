#pragma once
// Server mail claimed, and the size of the last fetched list.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Mail_Box_Inventory {
  std::vector<int> claimed;
  int mailCount = 0;
  template <class V>
  void Fields(V& v) {
    v.Field("claimed", claimed).Field("mailCount", mailCount);
  }
};

}  // namespace thornveil
