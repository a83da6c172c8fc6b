#pragma once
// A ring on the ground that marks an area for a few seconds of game time.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Range_Hint : public engine::Component {
 public:
  static engine::InstanceSlot<Range_Hint> Instance;
  static constexpr float DEFAULT_TIMER = 4.0f;

  engine::Handle<engine::GameObject> obj;
  engine::Handle<engine::GameObject> objMain;

  void OnHintArea(glm::vec3 center, float range, float lerpTimer);
  void SetRingByRange(glm::vec3 center, float range, float timer);

  void Awake() override;
  void OnDestroy() override;
  ~Range_Hint() override { Instance.Release(this); }

 private:
  engine::Routine Show(float timer);
  engine::RoutineHandle show_;
};

}  // namespace thornveil
