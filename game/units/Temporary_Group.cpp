/*
 * Ties a split-off group and its record together in both directions; a null group leaves the
 * record reset and pointing at nothing.
 */
#include "game/units/Temporary_Group.hpp"

#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

void Temporary_Group::Initialize(const std::vector<engine::Handle<Worker>>& workers, Worker_Group* workerGroup,
                                 const std::shared_ptr<Temporary_Group>& self) {
  isFinish = false;
  _workerGroup = engine::Handle<Worker_Group>(workerGroup);
  if (!workerGroup) return;
  workerGroup->_isTemporaryGroup = true;
  // The first member speaks for the whole group, so the members should share class and kind. An
  // empty list skips this step.
  if (!workers.empty())
    if (const Worker* first = workers.front().Get())
      workerGroup->Initialize(first->Classes(), first->SubClasses(), first->IsHero(), first->IsDinoWorkers());
  workerGroup->SetWorkers(workers);
  workerGroup->SetIdlePosition(nullptr);
  workerGroup->temporaryGroup = self;
}

}  // namespace thornveil
