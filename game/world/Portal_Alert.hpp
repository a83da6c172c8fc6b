#pragma once
// The red badge on the world-map button: the opened worlds not yet looked at on the map.
#include "engine/core/Event.hpp"
#include "game/presentation/panels/Base_Alert.hpp"

namespace thornveil {

class Portal_Alert : public Base_Alert {
 public:
  // Hidden at 0 or less; a plain dot for exactly one.
  void OnSeenChange(int unseenCount);

  void Awake() override;
  void OnDestroy() override;

 private:
  static void FireSavedCount();

  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
