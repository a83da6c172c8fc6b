/*
 * Starts a group's job record over nodes or beasts and ends it again, using the uid of the first
 * target as the key of the saved entry.
 */
#include "game/units/Work.hpp"

#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

std::string Work_Data::GetWorkUID() const {
  if (!resources.empty() && resources.front()) return resources.front()->UID();
  if (!beasts.empty() && beasts.front()) return beasts.front()->UID();
  return {};
}

void Work::AddWork(worker_group::Classes classes, const std::vector<engine::Handle<Object_Resources>>& resources) {
  // The whole record is reset first, so a job over nodes keeps no beasts from the job before it,
  // whose uid GetWorkUID could otherwise return.
  _workData = {};
  _workData.isJobDone = false;
  _workData.classes = classes;
  _workData.resources = resources;
}

void Work::AddWork(worker_group::Classes classes, const std::vector<engine::Handle<Fight_Target>>& beasts) {
  _workData = {};
  _workData.isJobDone = false;
  _workData.classes = classes;
  _workData.beasts = beasts;
}

void Work::ClearWork(Worker_Group_Work_Holder* holder, bool isSkipDelete, bool isForceDelete, bool isFromDead) {
  if (!holder) return;
  using C = worker_group::Classes;
  if (_workData.classes != C::Hunter) {
    if (holder->GetObjectResourcesUnfinishedCount() > 0 && !isForceDelete) return;
    // Plots grow again only after a farm job that was neither cleaning nor healing and did not end
    // by a death; a forced clear gets here with plots unfinished too.
    if (!isFromDead && !holder->IsCleaning() && !holder->IsHealing() && _workData.classes == C::Farmer)
      for (const auto& h : holder->Resources())
        if (Object_Resources* plot = h.Get()) plot->Revive(true);
  } else if (holder->GetBeastsUnfinishedCount() > 0 && !isForceDelete) {
    return;
  }
  if (!isSkipDelete)
    if (Save* save = SaveStatic::Save())
      if (Save::Data* world = save->GetWorldData(-1)) world->save_Work_Lists.DeleteWork(_workData.GetWorkUID());
  holder->CleanUp();
}

}  // namespace thornveil
