/*
 * Turns presses, moves and releases of the primary pointer into pointer-down calls, scroll drags
 * and clicks. Awake hooks Dispatch into the UI pointer phase. A press records the control and the
 * scroll view under the finger, later frames feed the drag, and the release clicks if the same
 * control is hit again. The hit tests are static and walk the draw order backwards, so they need
 * no instance.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace thornveil::engine {

EventSystem* EventSystem::current = nullptr;

void EventSystem::Awake() {
  current = this;
  hook_ = Owner().AddPhaseHook(FramePhase::UiPointer, [this] {
    if (IsActiveAndEnabled()) Dispatch();
  });
}

void EventSystem::OnDisable() {
  if (ScrollRect* scroll = dragging_.Get()) scroll->EndDrag();
  dragging_.Reset();
  pressed_.Reset();
}

void EventSystem::OnDestroy() {
  // The hook's callback captures this, so it must not outlive the component.
  if (hook_) Owner().RemovePhaseHook(hook_);
  hook_ = 0;
  // A later Awake may have put another instance here, and that one must stay.
  if (current == this) current = nullptr;
}

namespace {

bool TakesHitAt(Graphic& g, glm::vec2 point) {
  if (!g.raycastTarget) return false;  // a see-through blocker still blocks
  if (!CanvasGroup::BlocksRaycasts(g.gameObject())) return false;
  auto* rt = g.gameObject().GetComponent<RectTransform>();
  if (!rt || !rt->ScreenRect().Contains(point)) return false;
  // What a scroll view hides outside its viewport is not there to be tapped either.
  Rect clip;
  return !(UiDrawList::ClipOf(g.gameObject(), clip) && !clip.Contains(point));
}

}  // namespace

Graphic* EventSystem::HitGraphic(const Engine& engine, glm::vec2 point) {
  auto graphics = Canvas::GraphicsInDrawOrder(engine);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if (TakesHitAt(**it, point)) return *it;
  return nullptr;
}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(const Engine& engine, glm::vec2 point) {
  std::vector<RaycastResult> hits;
  auto graphics = Canvas::GraphicsInDrawOrder(engine);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if (TakesHitAt(**it, point)) hits.push_back({&(*it)->gameObject(), (*it)->gameObject().Layer()});
  return hits;
}

Selectable* EventSystem::HitSelectable(const Engine& engine, glm::vec2 point) {
  Graphic* g = HitGraphic(engine, point);
  if (!g) return nullptr;
  auto* s = g->gameObject().GetComponentInParent<Selectable>();
  // Only the nearest control counts: if it cannot be used the answer is null, and a control
  // further out does not get the tap.
  return s && s->IsInteractable() ? s : nullptr;
}

void EventSystem::BeginScrollDrag(glm::vec2 point) {
  if (ScrollRect* previous = dragging_.Get()) previous->EndDrag();
  dragging_.Reset();
  Graphic* g = HitGraphic(Owner(), point);
  if (!g) return;
  // The nearest view above the hit that takes the finger; a disabled one lets an outer one take it.
  for (GameObject* o = &g->gameObject(); o; o = o->Parent())
    if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->BeginDrag(point)) {
      dragging_ = Handle<ScrollRect>(scroll);
      return;
    }
}

void EventSystem::Dispatch() {
  glm::vec2 p;
  if (Input::PrimaryPressedThisFrame(&p)) {
    if (Graphic* g = HitGraphic(Owner(), p))
      if (auto* handler = g->gameObject().GetComponentInParent<PointerDownHandler>();
          handler && handler->IsActiveAndEnabled())
        handler->OnPointerDown(PointerEventData{p});
    // Hit again rather than reusing the graphic above, since the handler may have changed what
    // lies under the finger.
    Selectable* s = HitSelectable(Owner(), p);
    pressed_ = Handle<Component>(s);
    pressPoint_ = p;
    BeginScrollDrag(p);
  } else if (const Touch* finger = Input::FindTouch(0); finger && dragging_) {
    // Moved before it is released, so a finger that moves and lifts in one frame still scrolls.
    ScrollRect* scroll = dragging_.Get();
    scroll->Drag(finger->position);
    // The distance is a straight line from the press point: from (100, 100) to (106, 108) is
    // exactly 10 and still clicks, one pixel more does not. Moving back does not restore the
    // press. IsDragging is asked after Drag because listeners run by the move may have disabled
    // the view.
    if (scroll->IsDragging() && glm::length(finger->position - pressPoint_) > DRAG_THRESHOLD) pressed_.Reset();
  }
  // Not an else branch, so a press and release within one frame still click.
  if (Input::PrimaryReleasedThisFrame(&p)) {
    if (ScrollRect* scroll = dragging_.Get()) scroll->EndDrag();
    dragging_.Reset();
    Selectable* s = HitSelectable(Owner(), p);
    Component* pressed = pressed_.Get();
    // Emptied before OnClick, so nothing the click sets off finds the old press.
    pressed_.Reset();
    if (s && pressed == s) s->OnClick();
  }
}

}  // namespace thornveil::engine
