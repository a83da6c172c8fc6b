#pragma once
// The battle scene's controller. So far only what the village reads of it: the flag set while
// the game is away at (or returning from) a battle, and the battle camera's zoom.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AutoBattlerController : public engine::Component {
 public:
  static engine::InstanceSlot<AutoBattlerController> Instance;
  static inline engine::RunValue<bool> isWentToAutoBattler = false;
  // After a battle the village camera first looks at the invader.
  static inline engine::RunValue<bool> isFocusInvader = false;
  // Raised once the battle scene is set up; the HUD's currency widgets refresh on it.
  static inline engine::Event<> onAutoBattlerInit;

  AutoBattlerController() { Instance.Claim(this); }
  ~AutoBattlerController() override { Instance.Release(this); }

  // The battle camera's zoom: 16 in the battle's state 2, 18 otherwise; 19 and 21 on tall screens.
  float GetCameraHigh() const;
  int state = 0;
  bool isTallScreen = false;
};

}  // namespace thornveil
