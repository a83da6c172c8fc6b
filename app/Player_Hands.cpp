#include "app/Player_Hands.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
constexpr float FOCUS_SOUTH_OFFSET = 1.5f;

// Where the object takes taps: the object itself, moved as far as its first shown collider (its
// own, else one under it, such as a bubble's face) has been nudged off its object. A bubble kept
// clear of its neighbours takes taps where it is drawn.
glm::vec3 TapPoint(const GameObject& o) {
  const Collider* c = o.GetComponent<Collider>();
  if (!c || !c->IsActiveAndEnabled()) {
    c = nullptr;
    for (const Collider* under : o.GetComponentsInChildren<Collider>())
      if (under->IsActiveAndEnabled()) {
        c = under;
        break;
      }
  }
  const glm::vec3 at = o.transform().Position();
  if (!c || c->Center() == glm::vec3(0.0f)) return at;
  return at + c->transform().TransformPoint(c->Center()) - c->transform().Position();
}

}  // namespace

TapObjectResult TapAt(GameObject* o) {
  Camera* cam = Camera::Main();
  if (!o || !o->ActiveInHierarchy() || o->IsDestroyPending() || !cam) return TapObjectResult::Missing;
  const glm::vec3 p = cam->WorldToScreenPoint(TapPoint(*o));
  const glm::vec2 screen = Canvas::ScreenSize();
  if (p.x < 0.0f || p.y < 0.0f || p.x > screen.x || p.y > screen.y) return TapObjectResult::OffScreen;
  Input::InjectTap({p.x, p.y});
  return TapObjectResult::Tapped;
}

TapObjectResult TapObject(Engine& engine, const std::string& path) { return TapAt(engine.Find(path)); }

// A pan's size in pixels moves the camera by a different distance in each window size and leaves
// it coasting for as long as the frames take, which no script can foresee.
bool FocusOn(GameObject* o) {
  Camera* cam = Camera::Main();
  if (!o || !o->ActiveInHierarchy() || o->IsDestroyPending() || !cam) return false;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get()) glide->StopAll();
  if (Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get()) follow->UnfollowTarget();
  if (TouchCamera* touch = cam->gameObject().GetComponent<TouchCamera>()) touch->StopMomentum();
  const glm::vec3 at = o->transform().Position();
  glm::vec3 p = cam->transform().Position();
  p.x = at.x;
  p.z = at.z + FOCUS_SOUTH_OFFSET;
  cam->transform().SetPosition(p);
  return true;
}

Button* ShownButtonNamed(GameObject& root, const std::string& name) {
  for (GameObject* child : root.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name)
      if (auto* button = child->GetComponent<Button>()) return button;
    if (Button* deeper = ShownButtonNamed(*child, name)) return deeper;
  }
  return nullptr;
}

std::vector<std::string> CloseOpenWindows(Engine& engine, const std::vector<std::string>& preferred,
                                          const std::vector<const Base_Panel*>& leave) {
  std::vector<std::string> shut;
  for (Base_Panel* panel : engine.FindObjectsOfType<Base_Panel>()) {
    if (std::find(leave.begin(), leave.end(), panel) != leave.end()) continue;
    if (!panel->IsShown()) continue;
    Button* close = nullptr;
    for (const std::string& name : preferred)
      if ((close = ShownButtonNamed(panel->gameObject(), name))) break;
    if (!close && panel->btnsClose)
      for (const auto& b : *panel->btnsClose)
        if (Button* button = b.Get(); button && button->gameObject().ActiveInHierarchy()) {
          close = button;
          break;
        }
    if (!close) close = ShownButtonNamed(panel->gameObject(), "Close");
    if (close && close->OnClick()) shut.push_back(panel->gameObject().Name());
  }
  return shut;
}

}  // namespace thornveil::app
