#pragma once
// Product identifiers that can be restored locally.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Restore_Purchase {
  std::vector<std::string> readyToRestoreSkus;
  template <class V>
  void Fields(V& v) {
    v.Field("readyToRestoreSkus", readyToRestoreSkus);
  }
};

}  // namespace thornveil
