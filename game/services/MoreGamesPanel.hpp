#pragma once
// The panel of the maker's other games. So far only its opening.
#include "engine/core/Singleton.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class MoreGamesPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<MoreGamesPanel> Instance;

  void Awake() override;
  void OnDestroy() override;
  ~MoreGamesPanel() override { Instance.Release(this); }
};

}  // namespace thornveil
