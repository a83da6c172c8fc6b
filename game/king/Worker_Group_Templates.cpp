/*
 * Registers a builder function under the template key and, when it runs, assembles a worker group
 * from its components on the given object.
 */
#include "game/king/Worker_Group_Templates.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "game/king/Auto_Order.hpp"
#include "game/king/Stamina.hpp"
#include "game/units/Work.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Ads.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Request_Accept_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"

namespace thornveil {

void Worker_Group_Templates::RegisterTemplates() {
  engine::TemplateLibrary::Register(WORKER_GROUP_TEMPLATE, BuildWorkerGroup);
}

void Worker_Group_Templates::BuildWorkerGroup(engine::GameObject& root) {
  // Stamina finds its saved record by the object's name, so groups that kept this shared name
  // would also share one record.
  root.SetName("Worker Group");
  // The group comes first because the parts added after it are stored in its fields.
  auto* group = root.AddComponent<Worker_Group>();
  group->_work = root.AddComponent<Work>();
  group->_workerGroupWorkHolder = root.AddComponent<Worker_Group_Work_Holder>();
  group->_workerGroupHover = root.AddComponent<Worker_Group_Hover>();
  group->_stamina = root.AddComponent<Stamina>();
  auto* accept = root.AddComponent<Worker_Group_Request_Accept_Hover>();
  // The accept mark and the group point at each other, so both links have to be set.
  accept->worker_Group = group;
  group->_acceptHover = accept;
  group->_workerGroupAds = root.AddComponent<Worker_Group_Ads>();
  group->_workerGroupBubbleSkin = root.AddComponent<WorkerGroupBubbleSkin>();
  // This link runs one way: the group holds no pointer to its Auto_Order.
  root.AddComponent<Auto_Order>()->_workerGroup = group;
}

}  // namespace thornveil
