#pragma once
// The hotspring: a resting place bought once per world. Its site's ground is cleared at once when
// its zone starts, markers on it included, instead of waiting for workers. Until bought it shows
// a buy bubble and its queue refuses every worker; buying plays the building-up scene, after
// which its queue takes workers first of every healing place.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

class BaseSpecialWorkerAnim;
class Fog_Of_War_Revealer;
class Object_Resources;

class Hotspring : public engine::Component, public Building_Node_Part {
 public:
  Kind PartKind() const override { return Kind::Hotspring; }
  static constexpr float TAP_HOTSPRING_HEIGHT_OFFSET = 2.0f;
  // How long the camera takes to glide over to a tapped hotspring.
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  static constexpr int BUILDER_COUNT = 5;
  static constexpr float BUILD_SECONDS = 4.0f;
  // Where the puffs go up around the finished hotspring.
  static constexpr glm::vec3 POOF_OFFSETS[] = {
      {0.0f, 0.0f, 2.0f}, {-4.0f, 0.0f, 4.0f}, {4.0f, 0.0f, 4.0f}, {-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};

  // Raised by the store with every granted product; the hotspring listens for its own.
  static inline engine::Event<std::string> onProductGranted;
  // A claimed mail that delivers a product, with its sku (the mail box raises it; it is declared
  // here so the hotspring hears it without reaching ahead).
  static inline engine::Event<std::string> onMailProductDelivered;
  // Raised when the building-up scene ends and the hotspring takes workers: the healing places
  // re-sort so it comes first.
  static inline engine::Event<> onHotspringOpened;

  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::SpritePtr hotspringNotBuilt;
  engine::SpritePtr hotspringBuilt;
  engine::Handle<Object_Resources> object_Resources;
  engine::Handle<engine::GameObject> objBuyBubble;
  engine::Handle<Fog_Of_War_Revealer> fog_Of_War_Revealer;
  engine::Handle<BaseSpecialWorkerAnim> baseSpecialWorkerAnim;
  bool isBoughtAnimationStillUsing = false;

  // The current world's purchase record holds the hotspring, or the older list holds its node.
  bool IsBought() const;
  bool IsBubbleShowable() const;
  bool IsBubbleShown() const { return objBuyBubble && objBuyBubble->ActiveSelf(); }

  void RefreshSprite();
  void RefreshBubble();
  void OnHotspringTap(engine::GameObject* tapObject);
  // The hotspring's product has been granted: record it and build. A second report while built
  // or building only refreshes.
  void OnBought();
  void OnBoughtAnimationEnd();
  // A mail delivered the hotspring: it comes out of the fog for good first, then is bought.
  void OnMailRestoreIAP(const std::string& sku);
  // The stamina feature unlocked: once the king has no announcement left to make, the hotspring
  // comes out of the fog, once per save.
  void OnUnlockStamina();
  void RevealWhenAnnouncementsAreOver();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscriptions subs_;
  // Stands open: bought when the world started, or its building-up scene has ended. The shop marks
  // the product bought before it reports the grant, so the record alone cannot tell a first
  // report from a repeated one.
  bool isOpened_ = false;
};

}  // namespace thornveil
