#pragma once
// Turns a request bubble into a watch-an-advert offer. Switched off: the offer does nothing.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker_Group;

class Rewarded_Request_Controller : public engine::Component {
 public:
  static inline engine::InstanceSlot<Rewarded_Request_Controller> Instance;

  void TryToTurnToRewardedRequestBubble(Worker_Group* group);
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
