/*
 * Projects a target onto the canvas and finds where the line from the centre of the usable area
 * leaves an inset rectangle. The arrow is put at that point and turned along the line, and both
 * results are kept for the getters. Initialize has to come first, since without a target, camera
 * and canvas no position is worked out.
 */
#include "game/presentation/hud/TargetIndicator.hpp"

#include <cmath>

#include "engine/ui/Button.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"

namespace thornveil {

using namespace engine;

float TargetIndicator::Height() const {
  if (!_canvas) return _heightOffset;
  float s = _canvas->ScaleFactor();
  return _canvas->ScreenRect().height / (s > 0 ? s : 1.0f) + _heightOffset;
}

void TargetIndicator::Initialize(GameObject* target, Camera* mainCamera, Canvas* mainCanvas) {
  _target = Handle<GameObject>(target);
  _camera = Handle<Camera>(mainCamera);
  _canvas = Handle<Canvas>(mainCanvas);
  _rectTransform = Handle<RectTransform>(RectTransform::Of(gameObject()));
  if (_btnAlert)
    if (auto* b = _btnAlert->GetComponent<Button>()) alertClick_ = b->AddListener([this] { OnAlertTap(); });
}

void TargetIndicator::SetIndicatorPosition() {
  // The controller may destroy this very arrow during the clean-up, so the method returns straight
  // after the call.
  if (!_target) {
    if (auto* c = TargetIndicatorController::Instance.Get()) c->RemoveAllNullTargetIndicator();
    return;
  }
  if (!_camera || !_canvas) return;
  Rect canvasRect = _canvas->ScreenRect();
  float s = _canvas->ScaleFactor();
  if (!(s > 0.0f)) s = 1.0f;
  const float sy = s;
  // Work from the bottom-left corner, y up, in canvas pixels.
  glm::vec3 sp = _camera->WorldToScreenPoint(_target->transform().Position());
  float kx = canvasRect.width / static_cast<float>(_camera->PixelWidth());
  float ky = canvasRect.height / static_cast<float>(_camera->PixelHeight());
  glm::vec3 p{sp.x * kx, canvasRect.height - sp.y * ky, sp.z};
  if (p.z < 0.0f) p = -p;
  float W = canvasRect.width / s, H = Height(), o = _outOfSightOffset;
  // The centre is that of the usable area, not of the canvas. With y up, a 1920-high canvas at
  // scale 1 and an offset of -320 gives H = 1600 and a centre at 800, which leaves the top 320
  // free.
  glm::vec2 M{W / 2 * s, H / 2 * sy};
  glm::vec2 d = glm::vec2(p.x, p.y) - M;
  // A target at the very centre gives no direction: show no arrow rather than divide by zero.
  bool showable = d.x != 0.0f || d.y != 0.0f;
  if (_indicatorRectTransform && _indicatorRectTransform.Get() != _rectTransform.Get())
    _indicatorRectTransform->gameObject().SetActive(showable);
  if (!showable) return;
  glm::vec2 r;
  float halfW = W / 2 - o, halfH = H / 2 - o;
  // The smaller ratio tells which edge the line meets first. With half sizes 520 and 780 and d =
  // (1000, 500), 0.52 is below 1.56, so the side edge wins and the point lies 520 across and 260
  // up from M. A zero d.x or d.y makes its own ratio infinite, so the branch that would divide by
  // it is not taken.
  if (halfW / std::fabs(d.x) < halfH / std::fabs(d.y)) {
    float dx = (d.x > 0 ? 1.0f : -1.0f) * halfW * s;
    r = {M.x + dx, M.y + d.y / d.x * dx};
  } else {
    float dy = (d.y > 0 ? 1.0f : -1.0f) * halfH * sy;
    r = {M.x + d.x / d.y * dy, M.y + dy};
  }
  glm::vec2 dir = r - M;
  // Swapping the arguments and negating x puts zero at straight up: a target to the right gives
  // -90. Straight down can come out as -180, which the next line turns into 180.
  rotation_ = std::atan2(-dir.x, dir.y) * 180.0f / 3.14159265358979f;
  if (rotation_ <= -180.0f) rotation_ += 360.0f;
  if (_indicatorRectTransform) _indicatorRectTransform->rotation = rotation_;
  if (_staticImageRectTransform) _staticImageRectTransform->rotation = 0.0f;
  screenPosition_ = {canvasRect.x + r.x, canvasRect.y + canvasRect.height - r.y};
  if (_rectTransform) {
    _rectTransform->anchorMin = _rectTransform->anchorMax = {0.0f, 0.0f};
    // The y axis is flipped back to run down from the top, and dividing by s turns pixels into
    // canvas units.
    _rectTransform->anchoredPosition = glm::vec2(r.x, canvasRect.height - r.y) / s;
  }
}

void TargetIndicator::OnAlertTap() {
  auto* follow = Camera_Follow_Target::Instance.Get();
  if (follow && _target) follow->BringIntoView(_target.Get());
}

}  // namespace thornveil
