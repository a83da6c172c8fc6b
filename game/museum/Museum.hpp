#pragma once
// The museum building on the map. So far the flags around its interior, its fog of war, the
// point above its take-down bubble and the built event that the guidance follows.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/tutorial/Museum_Landmark.hpp"

namespace thornveil {

class Fog_Of_War_Object_SetActive;

class Museum : public Museum_Landmark {
 public:
  static inline engine::InstanceSlot<Museum> Instance;
  // From the tap on the museum until its interior has been left.
  static inline auto& isUsing = Scene_Modes::isMuseumUsing;
  // Set by the feature that enters the interior, before the loading scene loads.
  static inline auto& isWentToMuseumInside = Scene_Modes::isWentToMuseumInside;
  static inline engine::Event<> onMuseumBuilt;

  engine::Handle<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
  engine::Handle<engine::GameObject> takeDownBubble;
  // Where carriers hand in boss-piece chests; may be missing.
  engine::Handle<engine::GameObject> deliveryPosition;

  // A museum without fog has nothing left to uncover.
  bool IsRevealed() const;
  void RevealFogOfWar() override;
  glm::vec3 TakeDownBubblePosition() const override;
  void CheckMuseumTutorial();
  void OnRevealed();
  // An explorer was sent to take the museum's exhibit down. The trip comes with the museum's
  // explorers; for now the take-downs are counted.
  void ExplorerTakeDown() { ++explorerTakeDownCount; }
  int explorerTakeDownCount = 0;

  // Also tells carriers where boss-piece chests go, and the request panel whom to send an
  // accepted museum trip to.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace thornveil
