#pragma once
// One off-screen arrow: every frame it sits where the line from the screen's centre to its
// target crosses the edge (inset a little, below the HUD's top band) and turns towards it.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class TargetIndicator : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> _indicatorRectTransform;
  engine::Handle<engine::RectTransform> _staticImageRectTransform;
  engine::Handle<engine::GameObject> _btnAlert;
  float _outOfSightOffset = 20.0f;
  float _heightOffset = -320.0f;

  float OutOfSightOffsetX() const { return _outOfSightOffset; }
  float OutOfSightOffsetY() const { return _outOfSightOffset; }
  // Usable canvas height: the canvas's height plus the (negative) height offset.
  float Height() const;

  void Initialize(engine::GameObject* target, engine::Camera* mainCamera, engine::Canvas* mainCanvas);
  void UpdateTargetIndicator() { SetIndicatorPosition(); }
  void SetIndicatorPosition();
  engine::GameObject* Target() const { return _target.Get(); }
  // Where the arrow stands, in screen pixels from the top-left corner, and its turn in degrees
  // (counter-clockwise from pointing up).
  glm::vec2 ScreenPosition() const { return screenPosition_; }
  float Rotation() const { return rotation_; }

  // The arrow's button: the camera follows the target.
  void OnAlertTap();

 private:
  engine::Handle<engine::GameObject> _target;
  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::RectTransform> _rectTransform;
  engine::Handle<engine::Canvas> _canvas;
  engine::Subscription alertClick_;
  glm::vec2 screenPosition_{0.0f};
  float rotation_ = 0.0f;
};

}  // namespace thornveil
