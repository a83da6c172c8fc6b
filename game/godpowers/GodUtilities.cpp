/*
 * Grants every power that has a product and is not coming soon, writing its uid to the bought
 * list, the current world's purchase counts and the god-power stock.
 */
#include "game/godpowers/GodUtilities.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

void GodUtilities::GodPowersBought(Scriptable_Object_Holder* holder) {
  if (!holder || !holder->GameDatabase) return;
  Save& save = holder->Save();
  // May be null; the per-world count is then skipped while the save-wide records are still
  // written.
  Save::Data* world = save.GetWorldData(save.currentWorld);
  // Without game settings the period is 0, and an entry with that period refills to its maximum on
  // the first time that passes.
  float period = holder->GameSetting ? holder->GameSetting->gameSettingData.godModeTimeToRefillOneEnergy : 0.0f;
  for (const GodModeData& power : holder->GameDatabase->godModeDatas) {
    if (!power.iapOtherData || power.isComingSoon) continue;
    const std::string uid = power.iapOtherData->uid;
    save.iap_Inventory.MarkAsBought(uid);
    if (world) world->iap_Buy_Count_Per_Map_Inventory.Buy(uid);
    save.godModeInventory.Add(uid, period, false);
  }
}

}  // namespace thornveil
