#pragma once
// Shows or hides an object's pictures as the fog of war uncovers it: a worker walking in, a
// shown neighbour close by, or a feature asking. A one-time reveal keeps them shown for good.
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Fog_Of_War_Revealer;
class Object_Resources;

class Fog_Of_War_Object_SetActive : public engine::Component, public engine::TriggerListener {
 public:
  using NoArg = void();
  // Objects hide at their start only in a scene that lays out the fog; a world without fog
  // shows everything.
  static inline engine::RunValue<bool> isFogLaidOut = false;
  // Radius of the nearby check at spawn.
  static constexpr float NEARBY_REVEALED_RADIUS = 1.5f;
  // The layer mask of the fog objects' triggers that reveals look for.
  static constexpr engine::LayerMask FOG_OBJECT_MASK = 512;

  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
  engine::Handle<Fog_Of_War_Revealer> fog_Of_War_Revealer;
  // Pop-in played on show, if any.
  std::function<void()> resource_Scale_Animation;
  bool isForceHide = false;
  bool isTemporaryRevealable = true;
  bool isSpecialBonusReveal = false;
  bool isOneTimeReveal = false;
  bool isDetectNearbyRevealedWhenSpawned = false;
  bool isTurnRevealFoWOnlyWhenTargeted = false;

  // Raised on each show.
  engine::Event<> onShow;

  bool IsRevealed() const { return _isRevealed; }
  bool IsActived() const;
  Object_Resources* ObjectResource() const;

  // Nothing for a force-hidden or already revealed object.
  void SetRendererActive(bool isActive, bool isTurnOnOneTimeReveal);
  void DetectNearbyRevealed();
  // Shows unless only targeting may; a special-bonus object spreads the reveal to the fog
  // objects within its reach, each once.
  void RevealIfNeed();
  void PlayScaleAnimation();
  void ReviveFromDead();
  void TemporaryReveal(bool isActive);

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnResetFog();

  bool _isRevealed = false;
  engine::Subscription resetFog_;
};

}  // namespace thornveil
