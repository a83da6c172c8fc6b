#pragma once
// The player's hand on the map camera: one finger (or a right drag) pans, and the pan coasts on
// with momentum after release; two fingers (or the wheel) pinch-zoom. Zoom and position stay
// within limits and bounds. A finger put down stops the coasting. The game decides when input
// is ignored and adjusts limits through the members below. Runs in real time.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"

namespace thornveil::engine {

class Camera;

class TouchCamera : public Component {
 public:
  float minZoom = 8.0f;
  // Span from the minimum zoom that a full zoom set-up opens.
  float zoomRange = 30.0f;
  bool unlimitedMaxZoom = false;
  // Pan bounds of the camera's x and z (min.y/max.y hold z).
  bool useBounds = false;
  glm::vec2 boundsMin{0.0f}, boundsMax{0.0f};
  // How fast the coasting dies away (per second), and the speed below which it stops.
  float momentumDamping = 4.0f;
  float minMomentum = 0.05f;
  // True while the game ignores the player's drags and pinches.
  std::function<bool()> isInputIgnored;

  Event<> onFingerDown;
  Event<> onDragStart;
  Event<glm::vec2> onDrag;  // world x/z moved this frame
  Event<> onDragEnd;
  Event<float> onZoom;      // new orthographic size

  float MaxZoom() const { return maxZoom_; }
  float CurrentMaxZoom() const;
  void SetMaxZoom(float value) { maxZoom_ = value; }
  // Maximum zoom = minimum + curve(fraction) x range; the curve's answer is clamped to 0..1.
  void SetupZoom(const AnimationCurve& curve, float fraction);
  void StopMomentum() { momentum_ = {0.0f, 0.0f}; }
  glm::vec2 Momentum() const { return momentum_; }
  bool IsDragging() const { return dragging_; }
  // Puts size and position back inside the limits.
  void ApplyLimits();

  void Update() override;

 private:
  Camera* Cam() const;
  void Pan(glm::vec2 screenDelta, float dt);
  void ZoomBy(float factor);

  float maxZoom_ = 38.0f;
  glm::vec2 momentum_{0.0f};
  bool dragging_ = false;
  float pinchDistance_ = 0.0f;
};

}  // namespace thornveil::engine
