#pragma once
// A worker group's stamina over the world's saved stamina records: spent by accepted requests,
// given back a little by each joining worker, refilled by rest and by a new day. A temporary
// group reads and spends the record of its members' main group.
#include "game/king/Stamina_Inventory.hpp"
#include "game/units/Worker_Group_Stamina.hpp"

namespace thornveil {

class Worker_Group;

class Stamina : public Worker_Group_Stamina {
 public:
  static constexpr int DEFAULT_STAMINA = 5;
  // Saved stamina and every maximum stay within this, except the refill of a new day.
  static constexpr int MAX_STAMINA = 9;
  static constexpr int HERO_STAMINA = 5;
  static constexpr int LOWEST_STAMINA = 3;

  void CompleteRequest() override;
  void Rest(bool isFromWiseman) override;
  float GetStaminaLeftFillAmount() const override;
  bool HasSaveData() const override { return SaveDatabase() != nullptr; }
  // The saved record of the group (of the main group for a temporary one), or null.
  Stamina_Inventory::Data* SaveDatabase() const;

  // Boxes the group can hold: 5 for a hero group, else its class's boxes kept within 3..9.
  // Falls back to 3 (not remembered) while the stamina table is missing.
  int MaxStamina() const;
  // A worker was added: the group's record is made full the first time; a later new worker
  // brings boxes back. Then the record is kept within the group's maximum.
  void Initialize(bool isAddNewWorker);
  void AddingNewWorker();
  void UnexpectedStaminaOversizeCheck(bool isHero);

 private:
  Worker_Group* Group() const;
  Worker_Group* MainGroup() const;

  mutable int _maxStamina = 0;
};

}  // namespace thornveil
