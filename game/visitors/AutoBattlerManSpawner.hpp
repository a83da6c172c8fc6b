#pragma once
// The spawner of the four auto-battler pack sellers. The sellers are switched off, so none comes;
// declining a pack's offer still snoozes that pack's seller.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AutoBattlerManSpawner : public engine::Component {
 public:
  static inline engine::InstanceSlot<AutoBattlerManSpawner> Instance;

  int bubbleReductionCount = 0;

  // Packs 1 to 4 snooze their seller for the snooze table's time; any other pack does nothing
  // (the shop's own offer panel passes 0).
  void BubbleReduction(int pack);

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  ~AutoBattlerManSpawner() override { Instance.Release(this); }
};

}  // namespace thornveil
