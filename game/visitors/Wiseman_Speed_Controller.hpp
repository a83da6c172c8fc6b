#pragma once
// The speed wiseman's visits, one controller per world scene: when "wisemanSpeedTimer" runs out
// the timer is armed again at once, and a roll decides whether he walks to the throne. He never
// comes while another speed wiseman or a resource wiseman is on the map, or before the first
// tutorial is done.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

class Worker;

class Wiseman_Speed_Controller : public engine::Component {
 public:
  static constexpr const char* WISEMAN_SPEED_UID = "wisemanSpeedTimer";
  static inline engine::InstanceSlot<Wiseman_Speed_Controller> Instance;
  using OnWisemanSpeedBubbleTap = void(Worker* w);
  // Declared for the speed panel; nothing raises it yet.
  static inline engine::Event<Worker*> onWisemanSpeedBubbleTap;

  void Awake() override;
  void OnDestroy() override;

  static Deck_Data::Step SpeedStep();
  void OnSpeedTimerTimeOut(const Base_Timer_Inventory::Data& data);
  void SpawnWisemanSpeed();
  // A speed wiseman is among the king's wisemen.
  static bool IsSpeedWisemanPresent();

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
