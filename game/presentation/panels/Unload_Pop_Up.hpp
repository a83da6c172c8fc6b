#pragma once
// The pop-up that shows the amounts unloaded at the throne.
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/World_Pop_Up.hpp"

namespace thornveil {

class Unload_Pop_Up : public World_Pop_Up {
 public:
  static inline engine::InstanceSlot<Unload_Pop_Up> Instance;

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
