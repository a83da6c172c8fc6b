#pragma once
// Fills the stamina table from its sheet: named scalars ("Key", "Value"), stamina levels and the
// per-class stamina box sizes, which may share a row.
#include "game/data/ImportLog.hpp"
#include "game/data/SheetFile.hpp"
#include "game/data/Stamina_List.hpp"

namespace thornveil {

class StaminaListImport {
 public:
  // Rebuilds the levels and box sizes; a scalar whose key no row names keeps its value.
  static void Run(const SheetFile& sheet, Stamina_List& list, ImportLog& log, bool echo);
};

}  // namespace thornveil
