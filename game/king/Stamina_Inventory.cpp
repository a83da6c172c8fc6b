/*
 * Keeps the stamina records in a plain list and finds them by the group's name with a linear
 * search. Changes go straight into the stored record.
 */
#include "game/king/Stamina_Inventory.hpp"

namespace thornveil {

// The pointer leads into the vector, so a later AddData may invalidate it.
Stamina_Inventory::Data* Stamina_Inventory::GetData(const std::string& workerGroupName) {
  for (auto& d : datas)
    if (d.workerGroupName == workerGroupName) return &d;
  return nullptr;
}

// Does not look for an existing name; a duplicate would stay hidden behind the first, so callers
// check GetData beforehand.
Stamina_Inventory::Data& Stamina_Inventory::AddData(const std::string& workerGroupName, int stamina) {
  Data d;
  d.workerGroupName = workerGroupName;
  d.stamina = stamina;
  datas.push_back(std::move(d));
  return datas.back();
}

void Stamina_Inventory::HealOnNewDay() {
  for (auto& d : datas) d.stamina = NEW_DAY_STAMINA;
}

void Stamina_Inventory::StoreWorkToReOrder(const Deck_Data::Step& step, const std::string& workerGroupName, int tier,
                                           bool isCleanUpStump, int farmTier, bool isHealing, int beastLv,
                                           const std::string& hint, bool isUpgrade, bool isMarble) {
  Data* data = GetData(workerGroupName);
  if (!data) return;
  // The values fill the fields by position, so their order must match the declaration of
  // ReLogin_ReOrder_Data.
  data->reLogin_ReOrder_Data =
      ReLogin_ReOrder_Data{step, tier, isCleanUpStump, farmTier, isHealing, beastLv, hint, isUpgrade, isMarble};
}

}  // namespace thornveil
