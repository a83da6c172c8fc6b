#pragma once
// Fills the tuning record from the settings sheet: one "Key" and "Value" per row.
#include <string>
#include <vector>

#include "game/data/GameSettingData.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/SheetFile.hpp"

namespace thornveil {

class GameSettingsImport {
 public:
  // Replaces totalResourcesAmountTiers; every other field keeps its value unless a row names it.
  static void Run(const SheetFile& sheet, GameSettingData& data, ImportLog& log, bool echo);
  // Recognised keys whose field the record does not declare (a mismatch between the two lists).
  static std::vector<std::string> UnboundKeys();
  static std::size_t KeyCount();
};

}  // namespace thornveil
