#pragma once
// The museum unlocked, as a built museum leaves a village: the feature's row in the database and
// its key in the save.
#include "game/data/Game_Database.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"

namespace thornveil::testing {

inline void UnlockMuseum(Game_Database& database, Save& save) {
  Unlock_List::Data row;
  row.unlockFeature = Unlock_List::MUSEUM;
  database.unlock_List.datas.push_back(row);
  save.unlockedFeatures.push_back(Unlock_List::MUSEUM);
}

}  // namespace thornveil::testing
