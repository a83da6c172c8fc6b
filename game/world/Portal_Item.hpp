#pragma once
// One world on the world map: current, open with its discovery, new, or locked.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Item.hpp"

namespace thornveil {

class Portal_Data;

class Portal_Item : public Base_Item {
 public:
  using OnPortalMinimapTap = engine::Event<const Portal_Data*, bool>;
  // (portalData, isLocked)
  static OnPortalMinimapTap& onPortalMinimapTap();

  // Scene data.
  const Portal_Data* portalData = nullptr;
  engine::Handle<engine::GameObject> objCurrentWorld, objLocked, objNew, objUnlocked;
  std::vector<engine::Handle<engine::Text>> _discoveryPercentageTexts;

  // Below 0: the save's current world.
  void Refresh(int currentWorld);
  void OnButtonTap();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription click_;
};

}  // namespace thornveil
