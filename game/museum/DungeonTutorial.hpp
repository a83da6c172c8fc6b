#pragma once
// Once the museum is built, points at the dungeon nearest the world origin and uncovers it.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class DungeonTutorial : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnMuseumBuilt();

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
