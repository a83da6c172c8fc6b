#pragma once
// The drag of a fighter onto the battlefield: from a card, or a placed fighter picked up from the
// grid. A picture follows the finger, 95 px above it once the drag runs; the release places the
// fighter on the nearest allowed cell, or, over the cards, cancels and gives a picked-up fighter
// back to its card.
#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/presentation/effects/BouncyAnimation.hpp"
#include "game/presentation/panels/GodModePowerButtonAnimation.hpp"

namespace thornveil {

class AutoBattlerHandler;

class AutoBattlerDragger : public engine::Component {
 public:
  static constexpr float DRAG_OFFSET = 95.0f;
  // The card panel's elements are on this layer; a release over one of them is not on the field.
  static constexpr int CARD_PANEL_LAYER = 15;
  static inline engine::InstanceSlot<AutoBattlerDragger> Instance;

  // Set on the scene; each may be missing. The UI picture makes the drag screen-space.
  engine::Handle<engine::Image> _image;
  engine::Handle<BouncyAnimation> _bouncyAnimation;

  void Start() override;
  void Update() override;
  void OnDestroy() override { Instance.Release(this); }

  void OnDragStart(GodModePowerButtonAnimation* godModePowerButtonAnimation, const AutoBattlerData* autoBattlerData,
                   int subMode, engine::SpritePtr sprite, AutoBattlerHandler* autoBattlerHandler);
  void OnDragUpdate();
  // The release at the pointer.
  void OnDragStop();
  // The release at a screen point: over the cards it cancels, elsewhere it places.
  void OnDragStopAt(glm::vec2 screenPoint);
  void CancelPower();
  bool IsHoverOnUI() const;
  bool IsHoverOnUI(glm::vec2 screenPoint) const;
  bool IsDragging() const { return _isDragging; }
  glm::vec3 StopDragPosition() const { return _stopDragPosition; }
  // Where a finger left the field would put a fighter: the cell and whether it fights for the
  // player; no cell when none is allowed.
  struct Drop {
    engine::GameObject* cell = nullptr;
    bool isPlayerSide = true;
  };
  Drop ChooseCell(glm::vec2 screenPoint) const;

 private:
  static glm::vec2 PointerPosition();
  void PlacePicture(glm::vec2 screenPoint);
  void ShowPicture(bool isShown);

  engine::Handle<engine::RectTransform> _rectTransform;
  engine::Handle<GodModePowerButtonAnimation> _godModePowerButtonAnimation;
  engine::Handle<AutoBattlerHandler> _autoBattlerHandler;
  const AutoBattlerData* _autoBattlerData = nullptr;
  glm::vec3 _stopDragPosition{0.0f};
  bool _isDragging = false;
};

}  // namespace thornveil
