/*
 * Changes the camera's orthographic size over time. Zoom, called directly or by a cut-scene event,
 * adjusts the requested size for narrow screens, stops the running routine and starts a new one,
 * which eases to the target and then runs the stored callback. OnEndCutscene skips the easing and
 * sets the default size directly.
 */
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Camera_Lerp_Zoom> Camera_Lerp_Zoom::Instance;

void Camera_Lerp_Zoom::Awake() {
  Instance.Claim(this);
  cutscene_ += Cutscene::onCameraZoom().Subscribe(
      [this](float amount, float lerp, float overrideStart, bool isForce) { Zoom(amount, lerp, overrideStart, isForce); });
  cutscene_ += Cutscene::onEndCutscene().Subscribe([this] { OnEndCutscene(); });
}
void Camera_Lerp_Zoom::OnDestroy() {
  cutscene_.Clear();
  Instance.Release(this);
}

float Camera_Lerp_Zoom::MaxZoom() const {
  TouchCamera* touch = m_Camera ? m_Camera->gameObject().GetComponent<TouchCamera>() : nullptr;
  if (!touch) touch = Owner().FindObjectOfType<TouchCamera>();
  // Without a touch camera there is no practical upper limit.
  return touch ? touch->CurrentMaxZoom() : std::numeric_limits<float>::max();
}

void Camera_Lerp_Zoom::Zoom(float zoomAmount, float lerpTimer, float overrideStartZoomAmount, bool isForce) {
  if (!isForce && Scene_Modes::isWentToAutoBattler) return;
  // The visible width is proportional to size times aspect, so a narrower screen needs a larger
  // size: at half of NARROW_ASPECT the amount doubles, up to MaxZoom.
  if (m_Camera && m_Camera->Aspect() < NARROW_ASPECT)
    zoomAmount = std::clamp(NARROW_ASPECT / m_Camera->Aspect() * zoomAmount, 0.0f, MaxZoom());
  // Zero or less means starting from the current size.
  if (overrideStartZoomAmount > 0.0f && m_Camera)
    m_Camera->orthographicSize = std::clamp(overrideStartZoomAmount, 0.0f, MaxZoom());
  // A zoom that replaces a running one keeps its callback for when the new one ends.
  StopRoutine(zoom_);
  if (!gameObject().ActiveInHierarchy()) return;
  zoom_ = StartRoutine(ZoomRoutine(zoomAmount, lerpTimer));
}

void Camera_Lerp_Zoom::ZoomWithCallback(float zoomAmount, float lerpTimer, std::function<void()> callback) {
  // Stored before Zoom, since the routine takes it from the member when it ends.
  _zoomCallback = std::move(callback);
  Zoom(zoomAmount, lerpTimer, 0.0f, false);
}

Routine Camera_Lerp_Zoom::ZoomRoutine(float target, float lerpTimer) {
  auto finish = [this] {
    // Emptied before the call, so a callback that starts another zoom with its own callback does
    // not lose it.
    auto cb = std::exchange(_zoomCallback, {});
    if (cb) cb();
  };
  if (!m_Camera) {
    finish();
    co_return;
  }
  float start = m_Camera->orthographicSize;
  float elapsed = 0.0f;
  // A timer of zero or less goes straight to the target size.
  while (elapsed < lerpTimer) {
    elapsed += Game_Clock::RealDelta();
    if (!m_Camera) break;
    m_Camera->orthographicSize = start + (target - start) * std::clamp(animationCurve.Evaluate(elapsed / lerpTimer), 0.0f, 1.0f);
    co_await WaitFrame{};
  }
  if (m_Camera) m_Camera->orthographicSize = target;
  finish();
}

void Camera_Lerp_Zoom::OnEndCutscene() {
  if (!m_Camera) return;
  m_Camera->orthographicSize = DEFAULT_ZOOM;
  _initialZoom = DEFAULT_ZOOM;
  Camera* main = Camera::Main();
  float aspect = main ? main->Aspect() : m_Camera->Aspect();
  if (aspect < NARROW_ASPECT) m_Camera->orthographicSize = DEFAULT_ZOOM * NARROW_ASPECT / aspect;
}

}  // namespace thornveil
