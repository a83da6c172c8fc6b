#include "game/king/Stamina_Inventory.hpp"

namespace thornveil {

Stamina_Inventory::Data* Stamina_Inventory::GetData(const std::string& workerGroupName) {
  for (auto& d : datas)
    if (d.workerGroupName == workerGroupName) return &d;
  return nullptr;
}

Stamina_Inventory::Data& Stamina_Inventory::AddData(const std::string& workerGroupName, int stamina) {
  Data d;
  d.workerGroupName = workerGroupName;
  d.stamina = stamina;
  datas.push_back(std::move(d));
  return datas.back();
}

void Stamina_Inventory::HealOnNewDay() {}

}  // namespace thornveil
