#pragma once
// The game's rules over the player's touch camera: when drags and pinches are ignored, what a
// finger put down stops, and the zoom and pan limits of the battle and the museum interior.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {
class TouchCamera;
}

namespace thornveil {

class Player_Touch_Camera : public engine::Component {
 public:
  static constexpr float BATTLE_ZOOM_WITHOUT_CONTROLLER = 18.0f;
  static constexpr float MUSEUM_PAN_MIN_X = 8.5f;
  static constexpr float MUSEUM_PAN_MAX_X = 243.5f;

  static bool IsInputIgnored();

  void Awake() override;
  void Update() override;

 private:
  void ApplyContextLimits();

  engine::Handle<engine::TouchCamera> touch_;
  engine::Subscription fingerDown_;
  // The package's own limits, restored when no special context holds.
  float ownMin_ = 0.0f, ownMax_ = 0.0f;
  bool ownBounds_ = false;
  glm::vec2 ownBoundsMin_{0.0f}, ownBoundsMax_{0.0f};
  bool overridden_ = false;
};

}  // namespace thornveil
