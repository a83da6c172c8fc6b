#pragma once
// A worker group's stamina over the world's saved stamina records: spent by accepted requests,
// refilled by rest. A temporary group reads and spends the record of its members' main group.
#include "game/king/Stamina_Inventory.hpp"
#include "game/units/Worker_Group_Stamina.hpp"

namespace thornveil {

class Worker_Group;

class Stamina : public Worker_Group_Stamina {
 public:
  // Saved stamina never leaves 0..MAX_STAMINA, except the refill of a new day.
  static constexpr int MAX_STAMINA = 9;

  void CompleteRequest() override;
  void Rest(bool isFromWiseman) override;
  float GetStaminaLeftFillAmount() const override;
  bool HasSaveData() const override { return SaveDatabase() != nullptr; }
  // The saved record of the group (of the main group for a temporary one), or null.
  Stamina_Inventory::Data* SaveDatabase() const;

 private:
  Worker_Group* Group() const;
  Worker_Group* MainGroup() const;
  int MaximumStamina() const;
};

}  // namespace thornveil
