#pragma once
// Shows the purchases found to restore. So far only its opening; the grant comes with the shop.
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Restore_Purchase_Panel : public Base_Panel {
 public:
  static engine::InstanceSlot<Restore_Purchase_Panel> Instance;

  void FoundToRestore();
  int foundToRestoreCount = 0;

  void Awake() override;
  void OnDestroy() override;
  ~Restore_Purchase_Panel() override { Instance.Release(this); }
};

}  // namespace thornveil
