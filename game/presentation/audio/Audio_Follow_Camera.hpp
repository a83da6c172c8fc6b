#pragma once
// Sits on the listener: keeps it over the point the player last tapped on the map, a little
// above the height the effects are placed at, so the height follows the camera's zoom.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {
class TouchCamera;
}

namespace thornveil {

class Audio_Follow_Camera : public engine::Component {
 public:
  static constexpr float HEIGHT_HELPER = 15.0f;

  // The touch camera whose zoom it follows; the main camera's when not set.
  engine::Handle<engine::TouchCamera> _touchCamera;

  void Awake() override;
  void OnDestroy() override;

  // Moves the listener over a world point (nothing without the effect player).
  void MoveTo(glm::vec3 point);
  // The same from the listener's own place: x and z stay, the height follows the zoom.
  void Recompute();

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
