#pragma once
// Scales the far-away backdrop of the throne's scene with the farthest land explored in the
// current world, never below a floor so it stays visible.
#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class KingFarAway : public engine::Component {
 public:
  static constexpr float MINIMUM_MULTIPLIER = 1.0f;
  static constexpr float FAR_AWAY_DIVIDER = 5.0f;
  static constexpr float MINIMUM_SCALE = 60.0f;
  static engine::InstanceSlot<KingFarAway> Instance;

  void RefreshFarAwayDistance();

  void Awake() override;
  void OnDestroy() override;
  ~KingFarAway() override { Instance.Release(this); }

 private:
  glm::vec3 _originalScale{1.0f};
  engine::Subscriptions subs_;
};

}  // namespace thornveil
