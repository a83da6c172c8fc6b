#pragma once
// Would turn an idle group's request bubble into a watch-an-advert offer now and then. The
// feature is switched off: no bubble ever becomes an advert offer; only each world's saved
// countdown runs, started at the world's first start and restarted at 0 when the tuning asks.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker_Group;

class Rewarded_Request_Controller : public engine::Component {
 public:
  static constexpr bool IS_ACTIVE = false;
  static inline engine::InstanceSlot<Rewarded_Request_Controller> Instance;

  void Initialize();
  void TryToTurnToRewardedRequestBubble(Worker_Group* group);
  void FindAvailableBubble();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~Rewarded_Request_Controller() override { Instance.Release(this); }

 private:
  bool _isFound = false;
  std::vector<engine::Handle<Worker_Group>> _availableGroups;
  engine::Subscription init_;
};

}  // namespace thornveil
