#pragma once
// A developer's view of the save: loads, clears or deletes it for inspection. Only the editor
// may use it; elsewhere each action logs that and does nothing, except the day change cheat.
#include "game/foundation/Save.hpp"

namespace thornveil {

class SaveViewer {
 public:
  Save save;

  void DebugYourSave();
  void ClearSaveViewer();
  void DeleteSaveData();
  void CheatDayChange();

 private:
  bool InEditor(const char* action) const;
};

}  // namespace thornveil
