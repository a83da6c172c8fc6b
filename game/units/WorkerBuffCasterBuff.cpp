/*
 * Puts a worker's saved caster buffs back as live ones and sets the caster look to match.
 * Initialize runs RefreshBuff first and only then asks the worker whether it is buffed, so the
 * look is read after the saved buffs are back. RefreshBuff can also be called alone, and then it
 * leaves isActive as it was.
 */
#include "game/units/WorkerBuffCasterBuff.hpp"

#include "game/data/GameSettingData.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

void WorkerBuffCasterBuff::MarkWorker(Worker& w, bool active) { w.isBuffCasterVisualActive = active; }

void WorkerBuffCasterBuff::Initialize(const GameSettingData* gameSettingData) {
  RefreshBuff(gameSettingData);
  Worker* w = TheWorker();
  const bool active = w && w->IsBuffCasterBuffed(WorkerBuffsInventory::BuffType::None);
  isActive = active;
  FollowActive(active);
}

void WorkerBuffCasterBuff::RefreshBuff(const GameSettingData* gameSettingData) {
  Worker* w = TheWorker();
  if (!w || w->IsDestroyPending() || !gameSettingData) return;
  Object_Buff* buffs = w->ObjectBuff();
  Save_Workers::Data* record = w->SaveData();
  if (!buffs || !record) return;
  using B = WorkerBuffsInventory::BuffType;
  // The const view picks the GetData overload that does not drop empty entries, so reading here
  // leaves the saved list unchanged.
  const auto& inventory = std::as_const(record->workerBuffsInventory);
  if (const WorkerBuffsInventory::Data* damage = inventory.GetData(B::BuffCasterDamage))
    buffs->AddDamageBuff(Object_Buff::BuffType::BuffCasterDamage, gameSettingData->damageBuffCasterDamageMultiplier,
                         damage->timeLeft, false, true);
  if (const WorkerBuffsInventory::Data* speed = inventory.GetData(B::BuffCasterSpeed))
    buffs->AddMovementSpeedBuff(Object_Buff::BuffType::BuffCasterSpeed,
                                gameSettingData->speedBuffCasterMovementSpeedMultiplier, speed->timeLeft, false, false,
                                true);
  // Reached even when neither buff was saved.
  w->SetEnabled(true);
}

}  // namespace thornveil
