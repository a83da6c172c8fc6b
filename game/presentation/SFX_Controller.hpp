#pragma once
// Plays the game's sound effects. So far only the panel-open sound, counted.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class SFX_Controller : public engine::Component {
 public:
  static engine::InstanceSlot<SFX_Controller> Instance;
  static inline int requestPanelOpenCount = 0;

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  void PlayRequestPanelOpen() { ++requestPanelOpenCount; }
  static inline int stateChangeCount = 0;
  void PlayStateChange(glm::vec3 /*position*/) { ++stateChangeCount; }
};

}  // namespace thornveil
