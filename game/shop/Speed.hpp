#pragma once
// Turns the saved double-speed switch into the game speed. Until the speed toggle takes over the
// end of a free boost, it also switches off a free boost whose time has run out, so an unowned
// boost never stays on for good.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Save;

class Speed : public engine::Component {
 public:
  static inline engine::InstanceSlot<Speed> Instance;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The game speed from the saved switch: the boost's multiplier while on, else 1.
  void SpeedCalculate();
  // Switches the boost off when it runs only on free time and none is left; true when it did.
  static bool EndFreeBoostWhenOver(Save& save);
  // Either double-speed product is bought: the boost is the player's for good.
  static bool IsOwned(const Save& save);
  // The summary's "speed" block: the game speed, the switch and the free seconds left.
  static std::string SummaryJson();
  static void RegisterSummary();

 private:
  void OnWorldInit();

  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
