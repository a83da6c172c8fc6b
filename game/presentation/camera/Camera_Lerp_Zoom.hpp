#pragma once
// Eases the map camera's orthographic size to a value, in real time. On narrow screens the
// asked size is widened so the same width of the map stays in view.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil {

class Camera_Lerp_Zoom : public engine::Component {
 public:
  static engine::InstanceSlot<Camera_Lerp_Zoom> Instance;
  static constexpr float DEFAULT_ZOOM = 17.0f;
  static constexpr float MAXIMUM_ZOOM = 38.0f;
  static constexpr float MUSEUM_ZOOM = 11.5f;
  // Screens narrower than 9:16 get a wider view.
  static constexpr float NARROW_ASPECT = 0.5625f;

  engine::Handle<engine::Camera> m_Camera;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  float m_InitialCameraZoom() const { return _initialZoom; }

  void Zoom(float zoomAmount, float lerpTimer, float overrideStartZoomAmount = 0.0f, bool isForce = false);
  void ZoomWithCallback(float zoomAmount, float lerpTimer, std::function<void()> callback);
  void OnEndCutscene();
  bool IsZooming() const { return IsRunning(zoom_); }

  void Awake() override;
  void OnDestroy() override;
  ~Camera_Lerp_Zoom() override { Instance.Release(this); }

 private:
  // The touch camera's current maximum zoom; unlimited without a touch camera.
  float MaxZoom() const;
  engine::Routine ZoomRoutine(float target, float lerpTimer);

  float _initialZoom = DEFAULT_ZOOM;
  std::function<void()> _zoomCallback;
  engine::RoutineHandle zoom_;
  engine::Subscriptions cutscene_;
};

}  // namespace thornveil
