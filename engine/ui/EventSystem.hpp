#pragma once
// Routes the primary pointer to the UI. A press and a release over the same control click it.
// Hits are tested from the top of the drawing down, and the first graphic that takes hits
// stops the search, so a panel (or its backdrop) covers whatever lies beneath it. A press over a
// scroll view also drags it; once the finger has travelled more than a few pixels the drag owns
// the press, and the control pressed is not clicked on the release.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class Engine;
class Graphic;
class ScrollRect;
class Selectable;

// Where a press landed, for the handler told of it.
struct PointerEventData {
  glm::vec2 position{0.0f};
};

// A component told when the primary pointer goes down over its object's graphic (or a child's),
// before any press of a control; the nearest one above the hit graphic takes it.
class PointerDownHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class EventSystem : public Component {
 public:
  static EventSystem* current;
  // How far a finger dragging a scroll view may travel and still click the control it pressed.
  static constexpr float DRAG_THRESHOLD = 10.0f;

  // One element under a screen point, with the layer of its object.
  struct RaycastResult {
    GameObject* gameObject = nullptr;
    int layer = 0;
  };

  void Awake() override;
  // Lets go of a scroll view it was dragging: no release would reach it.
  void OnDisable() override;
  void OnDestroy() override;
  ~EventSystem() override {
    if (current == this) current = nullptr;
  }

  // The top graphic that takes hits at a screen point, or null.
  static Graphic* HitGraphic(const Engine& engine, glm::vec2 point);
  // Every graphic that takes hits at a screen point, from the top of the drawing down; unlike a
  // tap, an element does not hide the ones beneath it.
  static std::vector<RaycastResult> RaycastAll(const Engine& engine, glm::vec2 point);
  // The control a tap at a point would press (the hit graphic's nearest control), or null.
  static Selectable* HitSelectable(const Engine& engine, glm::vec2 point);
  // True when a tap at the point lands on the UI rather than the world beneath.
  static bool IsPointerOverUI(const Engine& engine, glm::vec2 point) { return HitGraphic(engine, point) != nullptr; }

  // Runs in the engine's UI pointer phase.
  void Dispatch();

 private:
  void BeginScrollDrag(glm::vec2 point);

  std::size_t hook_ = 0;
  Handle<Component> pressed_;
  Handle<ScrollRect> dragging_;
  glm::vec2 pressPoint_{0.0f};
};

}  // namespace thornveil::engine
