#pragma once
// A building the level gives for free: raised at start-up without builders, events, gems or
// counters.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Free_Building : public engine::Component {
 public:
  // Raised, but left out of the build order and the first-house choice.
  bool isNotAffectBuildingOrder = false;
  engine::Handle<Object_Resources> objRes;

  void Awake() override;
  void OnDestroy() override;
  void OnInit();

 private:
  engine::Subscription _onInit;
};

}  // namespace thornveil
