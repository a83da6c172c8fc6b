/*
 * Looks the holder up afresh on each call and returns a plain pointer into its data, so callers
 * test for null and do not keep the result beyond the holder's data.
 */
#include "game/presentation/flow/Presentation_Database.hpp"

#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

const Game_Database* Presentation_Database::Get() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}

const GameSettingData* Presentation_Database::Settings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

}  // namespace thornveil
