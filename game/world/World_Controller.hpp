#pragma once
// The world scene's controller. So far its start-up phases, raised one frame apart once the
// start of the game is done, and the load progress the loading bar adds; zone spawning fills
// in later.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class World_Controller : public engine::Component {
 public:
  static engine::InstanceSlot<World_Controller> Instance;
  // The world's load progress in percent.
  static inline engine::RunValue<float> loadTime = 0.0f;
  static engine::Event<>& onResourcesInit();
  static engine::Event<>& onInit();
  static engine::Event<>& onInitPhase2();
  static engine::Event<>& onZoneSpawnDone();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
};

}  // namespace thornveil
