#pragma once
// Turns a press and a release on the map into one tap: a ray from the map camera through the
// tapped point, the collider whose tag has the highest priority wins, and that tag's static
// event is raised with the tapped object (then onAnyTap with the world point). It sits on the
// full-screen surface behind the HUD and panels, so a touch that lands on other UI never gets
// here.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil {

class Touch_Tap : public engine::Component {
 public:
  enum class ButtonState { None = 0, Down = 1, Up = 2 };
  using OnTap = engine::Event<engine::GameObject*>;
  using OnAnyTap = engine::Event<glm::vec3>;

  static constexpr float CHECK_TAP_DISTANCE = 50.0f;
  static constexpr float TAP_COOLDOWN = 0.4f;
  static constexpr float RAYCAST_DISTANCE = 500.0f;
  // No tag chosen yet.
  static constexpr int NO_PRIORITY = -99;

  static inline OnTap onAutoBattlerTap, onDecorationBonusBubbleTap, onWorkerGroupBubbleTap, onShopManTap,
      onAutoBattlerPackManTap, onFarmerManTap, onBuilderPackManTap, onGodBubbleTap, onFreeGemBubbleTap, onPinkBeanTap,
      onCommanderTap, onAttackBossTap, onUnboxTap, onHotspringTap, onBossCompleteBubbleTap, onPortalEntranceTap,
      onMuseumTakedownBubbleTap, onMuseumExitBubbleTap, onDailyTextBubbleTap, onFakeRewardConfirmTap, onPetBubbleTap,
      onWisemanHealBubbleTap, onWisemanWorkerBubbleTap, onExplorerWorkerBubbleTap, onIAPWorkerBubbleTap,
      onWanderingWorkerBubbleTap, onKingTap, onPortalTap, onHiringBoardObjectSpecialTap, onHiringBoardObjectTap,
      onMuseumTap, onDoubleSpeedManTap, onAutoBattlerBubbleTap, onDungeonTap, onDecorationBonusTap, onStatueTap,
      onDinoEggTap, onEntranceRewardTap, onArtifactTap, onWorkerTap;
  static inline OnAnyTap onAnyTap;

  // The tag's priority, NO_PRIORITY for a tag that takes no taps.
  static int PriorityOf(std::string_view tag);

  engine::Handle<engine::Camera> _camera;

  void OnPointerDown();
  void OnPointerUp();
  void Tap(bool isPointerDown);
  void DoRay(glm::vec3 tapPosition, bool isPointerDown);

  float TapCooldown() const { return _tapCooldown; }
  ButtonState State() const { return _buttonState; }

  void Update() override;

 private:
  engine::Camera* Cam() const;
  // Whether a touch at the point lands on this surface rather than on UI over it.
  bool ReachesSurface(glm::vec2 point) const;
  static glm::vec2 PointerPosition();
  void Dispatch(int priority, engine::GameObject* tapped);

  glm::vec3 _lastTapPosition{0.0f};
  ButtonState _buttonState = ButtonState::None;
  float _tapCooldown = 0.0f;
};

}  // namespace thornveil
