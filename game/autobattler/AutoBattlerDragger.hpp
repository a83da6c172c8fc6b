#pragma once
// The drag of a fighter onto the battlefield: from a card, or a placed fighter picked up from the
// grid. A picture follows the finger; the release places the fighter on the nearest free cell,
// or, over the cards, gives a picked-up fighter back to its card.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/presentation/panels/GodModePowerButtonAnimation.hpp"

namespace thornveil {

class AutoBattlerHandler;

class AutoBattlerDragger : public engine::Component {
 public:
  static constexpr float DRAG_OFFSET = 95.0f;
  static inline engine::InstanceSlot<AutoBattlerDragger> Instance;

  void Start() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }

  void OnDragStart(GodModePowerButtonAnimation* godModePowerButtonAnimation, const AutoBattlerData* autoBattlerData,
                   int subMode, const engine::AssetReference* sprite, AutoBattlerHandler* autoBattlerHandler);
  void OnDragUpdate();
  void OnDragStop();
  void CancelPower();
  bool IsHoverOnUI() const;
  bool IsDragging() const { return _isDragging; }

 private:
  bool _isDragging = false;
};

}  // namespace thornveil
