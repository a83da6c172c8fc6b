#pragma once
// The run's state checksum, printed as "state" in the exit summary: FNV-1a 64 (engine/core/Fnv1a)
// over the save document as it would be written at that moment, its wall-clock stamps left out
// (they differ between any two runs), then over every scene object's position, roots in creation
// order and children depth-first in sibling order. Two runs with the same seed and inputs print
// the same value; a save member or a position that differs gives another.
#include <string>

#include "engine/core/Engine.hpp"

namespace thornveil {

class Save;

class State_Checksum {
 public:
  // The save's JSON text without its wall-clock members: every member whose name starts with
  // "dtOn" (the time stamps) and save_Time_Inventory's "day" (the day of month beside them).
  static std::string StampFreeSaveText(const Save& save);
  // One line per live scene object: depth, name and world position.
  static std::string PositionsText(const engine::Engine& engine);
  // Sixteen hexadecimal digits; without a save, the positions alone.
  static std::string Of(const Save* save, const engine::Engine& engine);
  // Contributes "state" to the run summary.
  static void RegisterSummary(const engine::Engine& engine);
};

}  // namespace thornveil
