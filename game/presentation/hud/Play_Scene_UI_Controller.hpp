#pragma once
// Fits the play scene's HUD to the screen: extra objects on tall screens, and the main canvas
// matching width on tall screens and height on the others.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace thornveil {

class Play_Scene_UI_Controller : public engine::Component {
 public:
  static inline engine::InstanceSlot<Play_Scene_UI_Controller> Instance;

  engine::Handle<engine::CanvasScaler> mainCanvasScaler;
  std::vector<engine::Handle<engine::GameObject>> iPhoneObjects;

  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
