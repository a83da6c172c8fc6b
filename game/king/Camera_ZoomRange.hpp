#pragma once
// The curve from the explored share of the world to how far the player may zoom out.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/AnimationCurve.hpp"

namespace thornveil::engine {
class TouchCamera;
}

namespace thornveil {

class Camera_ZoomRange : public engine::Component {
 public:
  static engine::InstanceSlot<Camera_ZoomRange> Instance;  // the first one stays

  engine::AnimationCurve camZoomCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Sets the touch camera's zoom-out limit from the explored fraction (0..1).
  static void SetupZoom(engine::TouchCamera& touchCamera, float exploredFraction);
  // The same with the king's explored share of the current world; nothing without the king
  // or his discovery.
  static void SetupZoom(engine::TouchCamera& touchCamera);

  void Awake() override;
  void OnDestroy() override;
  ~Camera_ZoomRange() override { Instance.Release(this); }

 private:
  engine::Subscription refresh_;
};

}  // namespace thornveil
