#pragma once
// A portal on the map: a node under the fog leading to another world. Seen once the fog shows
// it (the world's row is added then); paid through the entrance panel, which readies the portal
// feature and grants a token; then open, its bubble opening the world map.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Of_War_Object_SetActive;
class NotEnoughCostBubble;
class Object_Resources;
class Portal_Data;

class Portal : public engine::Component {
 public:
  // The not-enough bubble stands this far above the portal.
  static constexpr float HEIGHT_OFFSET = 4.0f;

  // Scene data.
  const Portal_Data* portalData = nullptr;
  engine::Handle<Object_Resources> object_Resources;
  engine::Handle<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
  engine::Handle<engine::GameObject> objTakedown, objPortal, objLocked, objUnlocked;

  // Read from the save each time.
  bool IsSeen() const;
  bool IsUnlocked() const;
  bool IsCompleted() const;
  bool IsPortalUnlocked() const;
  // False until seen; before the museum feature, also toasts that the museum is missing.
  bool IsTapable() const;

  const Portal_Data* PortalData() const { return portalData; }
  Object_Resources* ObjectResources() const { return object_Resources.Get(); }
  int PortalWorldIndex() const;

  void OnTap(engine::GameObject* tapped);
  void OnBought();
  void OnPortalEntrancePanelButtonTap(bool isSuccess);
  void RefreshBubble();
  void RefreshSprite();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<NotEnoughCostBubble> _notEnoughCostBubble;
  engine::Handle<engine::GameObject> _notEnoughCostBubbleObject;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
