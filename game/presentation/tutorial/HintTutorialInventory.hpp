#pragma once
// Hint kinds already done; no hint of these kinds shows again.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/presentation/tutorial/HintTutorial_Types.hpp"

namespace thornveil {

struct HintTutorialInventory {
  std::vector<hint_tutorial::HintType> doneHintTypes;
  template <class V>
  void Fields(V& v) {
    v.Field("doneHintTypes", doneHintTypes);
  }
};

}  // namespace thornveil
