#pragma once
// A portal on the map: a node under the fog leading to another world. Seen once the fog shows
// it (the world's row is added then); paid through the entrance panel, which readies the portal
// feature and grants a token; then open, its bubble opening the world map.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Fog_Of_War_Object_SetActive;
class NotEnoughCostBubble;
class Object_Resources;
class Portal_Data;

class Portal : public engine::Component {
 public:
  // The not-enough bubble stands this far above the portal.
  static constexpr float HEIGHT_OFFSET = 4.0f;
  // The text of the toast a tap gives before the museum is built.
  static constexpr const char* MUSEUM_NOT_AVAILABLE_KEY = "musuem_not_available";
  // Set by the progression while it runs: makes the portal feature ready to unlock (nothing
  // when it already waits or is unlocked).
  static inline engine::RunValue<std::function<void()>> readyToUnlockPortal;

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

  // The not-enough bubble in use, if any.
  NotEnoughCostBubble* NotEnoughBubble() const { return _notEnoughCostBubble.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnWorldStart();
  void OnSeen();
  void ListenToFog();
  void ReturnNotEnoughCostBubble();

  engine::Subscription onShow_;
  bool isListeningToFog_ = false;
  engine::Handle<NotEnoughCostBubble> _notEnoughCostBubble;
  engine::Handle<engine::GameObject> _notEnoughCostBubbleObject;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
