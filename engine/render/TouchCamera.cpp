/*
 * Turns each frame's touch, pan and pinch input into movement and zoom of the camera on the same
 * object. Update ends any drag and stops there while input is ignored; otherwise two fingers zoom,
 * and with fewer a delta pans or leftover momentum carries the camera on. Panning and zooming both
 * change the camera first and then apply the limits, so their events report the limited result.
 */
#include "engine/render/TouchCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil::engine {

Camera* TouchCamera::Cam() const { return gameObject().GetComponent<Camera>(); }

float TouchCamera::CurrentMaxZoom() const { return unlimitedMaxZoom ? 1e6f : maxZoom_; }

void TouchCamera::SetupZoom(const AnimationCurve& curve, float fraction) {
  // With the default minimum 8 and range 30, a curve value of 0.5 gives 8 + 0.5 x 30 = 23.
  maxZoom_ = minZoom + std::clamp(curve.Evaluate(fraction), 0.0f, 1.0f) * zoomRange;
  ApplyLimits();
}

void TouchCamera::ApplyLimits() {
  Camera* cam = Cam();
  if (!cam) return;
  // A maximum below the minimum is lifted to it, since std::clamp is undefined when its low end
  // exceeds its high end.
  float hi = std::max(minZoom, CurrentMaxZoom());
  cam->orthographicSize = std::clamp(cam->orthographicSize, minZoom, hi);
  if (useBounds) {
    glm::vec3 p = transform().Position();
    p.x = std::clamp(p.x, std::min(boundsMin.x, boundsMax.x), std::max(boundsMin.x, boundsMax.x));
    p.z = std::clamp(p.z, std::min(boundsMin.y, boundsMax.y), std::max(boundsMin.y, boundsMax.y));
    transform().SetPosition(p);
  }
}

void TouchCamera::Pan(glm::vec2 screenDelta, float dt) {
  Camera* cam = Cam();
  if (!cam) return;
  float worldPerPixel = 2.0f * cam->orthographicSize / static_cast<float>(cam->PixelHeight());
  // The map follows the finger; screen y runs down, world z up.
  glm::vec2 move = glm::vec2(-screenDelta.x, screenDelta.y) * worldPerPixel;
  glm::vec3 before = transform().Position();
  transform().SetPosition(before + glm::vec3(move.x, 0.0f, move.y));
  ApplyLimits();
  glm::vec3 after = transform().Position();
  // Measured after the limits, so pushing against a bound builds no momentum on that axis.
  glm::vec2 moved{after.x - before.x, after.z - before.z};
  if (dt > 0.0f) momentum_ = moved / dt;
  onDrag.Raise(moved);
}

void TouchCamera::ZoomBy(float factor) {
  Camera* cam = Cam();
  // The negated comparison turns away NaN along with zero and negative factors.
  if (!cam || !(factor > 0.0f) || factor == 1.0f) return;
  cam->orthographicSize /= factor;
  ApplyLimits();
  onZoom.Raise(cam->orthographicSize);
}

void TouchCamera::Update() {
  float dt = static_cast<float>(Owner().UnscaledDeltaTime());
  bool ignored = isInputIgnored && isInputIgnored();
  if (ignored) {
    if (dragging_) {
      dragging_ = false;
      onDragEnd.Raise();
    }
    pinchDistance_ = 0.0f;
    StopMomentum();
    return;
  }
  if (Input::AnyTouchBeganThisFrame()) {
    StopMomentum();
    onFingerDown.Raise();
  }
  std::vector<const Touch*> down;
  for (auto& t : Input::Touches())
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) down.push_back(&t);

  if (down.size() >= 2) {
    float d = glm::length(down[0]->position - down[1]->position);
    // The first frame with two fingers only records their distance. After that the ratio zooms:
    // from 100 to 150 pixels is a factor of 1.5, so size 15 becomes 10.
    if (pinchDistance_ > 0.0f && d > 0.0f) ZoomBy(d / pinchDistance_);
    pinchDistance_ = d;
    if (dragging_) {
      dragging_ = false;
      onDragEnd.Raise();
    }
    StopMomentum();
  } else {
    pinchDistance_ = 0.0f;
    glm::vec2 delta = Input::PanDelta();
    if (down.size() == 1) delta += down[0]->deltaPosition;
    bool released = down.empty() && dragging_;
    if (delta.x != 0.0f || delta.y != 0.0f) {
      if (!dragging_) {
        dragging_ = true;
        onDragStart.Raise();
      }
      Pan(delta, dt);
    } else if (released || (dragging_ && Input::PanDelta() == glm::vec2(0.0f) && down.empty())) {
      dragging_ = false;
      onDragEnd.Raise();
    } else if (dragging_ && down.size() == 1) {
      // A finger held still keeps the map still.
      momentum_ = {0.0f, 0.0f};
    } else if (!dragging_ && (momentum_.x != 0.0f || momentum_.y != 0.0f)) {
      glm::vec3 p = transform().Position();
      transform().SetPosition(p + glm::vec3(momentum_.x, 0.0f, momentum_.y) * dt);
      ApplyLimits();
      // The decay follows elapsed time, not the number of frames: with damping 4, half a second
      // leaves exp(-2), about 14%.
      momentum_ *= std::exp(-momentumDamping * dt);
      if (glm::length(momentum_) < minMomentum) StopMomentum();
    }
  }
  float factor = Input::PinchFactor();
  if (factor != 1.0f) ZoomBy(factor);
}

}  // namespace thornveil::engine
