#pragma once
// The panel where a worker group's order is accepted. So far its events: the accept
// (workerType, requestContents, requestOrder, currentWorkerAmount) and the three orders it hands
// the king once a request is accepted.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Beast;
class Object_Resources;
class Worker_Group;

class Request_Panel {
 public:
  static inline Scene_Events::OnRequest& onRequestPanelAccept = Scene_Events::onRequestPanelAccept;

  // (workerGroup, objectResources, isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing,
  // isAutomaticAfterClean, afterCleanObjectResources, eta, isFromLogin)
  using OnOrderOnResources =
      engine::Event<Worker_Group*, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
                    const std::vector<Object_Resources*>&, float, bool>;
  // (workerGroup, beasts, eta)
  using OnOrderOnBeasts = engine::Event<Worker_Group*, const std::vector<Beast*>&, float>;

  static inline OnOrderOnResources onOrderOnResources;
  static inline OnOrderOnResources onHealing;
  static inline OnOrderOnBeasts onOrderOnBeasts;
};

}  // namespace thornveil
