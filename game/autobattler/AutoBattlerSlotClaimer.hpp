#pragma once
// Sits under a large fighter (a boss) and claims the battlefield cells its trigger covers, so
// no unit is placed under its body; the cells it covers take its side's colour.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class AutoBattlerSlot;

class AutoBattlerSlotClaimer : public engine::Component, public engine::TriggerListener {
 public:
  static constexpr const char* SLOT_TAG = "AutoBattlerSlot";

  bool isPlayer = false;

  const std::vector<engine::Handle<AutoBattlerSlot>>& Slots() const { return _slots; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Lets go of every cell it holds, recoloured as on leaving, and removes its object.
  void Destroy();

 private:
  // Outside placement the claimed colours are the reverse of those during it.
  static bool IsActive();
  void Release(AutoBattlerSlot& slot);

  std::vector<engine::Handle<AutoBattlerSlot>> _slots;
};

}  // namespace thornveil
