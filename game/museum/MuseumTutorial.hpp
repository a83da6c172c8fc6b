#pragma once
// Asks the tutorial for the museum pointer once the world has spawned or an explorer is hired,
// while the museum is still under fog and the world has an explorer.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class MuseumTutorial : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void CheckMuseum();

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
