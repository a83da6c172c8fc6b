#pragma once
// Turns the saved double-speed switch into the game speed, and counts the game time it gave.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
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
  // The speed toggle ends a free boost as it runs out; this mends a start after time away.
  static bool EndFreeBoostWhenOver(Save& save);
  // Either double-speed product is bought: the boost is the player's for good.
  static bool IsOwned(const Save& save);
  // Game seconds this run while a world ran: frame time times the game speed.
  static inline engine::RunValue<double> gameTimeAdvanced = 0.0;
  // The summary's "speed" block: the game speed, the switch, ownership, the free seconds left and
  // the game time advanced.
  static std::string SummaryJson();
  static void RegisterSummary();

 private:
  void OnWorldInit();

  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
