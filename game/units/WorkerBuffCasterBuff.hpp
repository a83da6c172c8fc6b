#pragma once
// The look of a buff caster's buff on a worker, and the saved caster buffs put back on the worker
// as live buffs for the time they have left (after a load, or when a cast ends).
#include "game/units/WorkerStatueBuff.hpp"

namespace thornveil {

class WorkerBuffCasterBuff : public WorkerStatueBuff {
 public:
  // Statues never switch the caster's look.
  void Statue_onStatueBuffFired(worker_group::Classes /*classes*/, bool /*active*/) override {}
  void Initialize(const GameSettingData* gameSettingData) override;
  void RefreshBuff(const GameSettingData* gameSettingData);

 protected:
  void MarkWorker(Worker& w, bool active) override;
};

}  // namespace thornveil
