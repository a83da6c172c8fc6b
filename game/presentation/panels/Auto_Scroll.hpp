#pragma once
// Glides a scroll view to one of its ends in real time, or jumps there.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace thornveil {

class Auto_Scroll : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> scrollRect;
  float lerpTimer = 0.5f;
  float currentLerpTimer = 0.0f;
  int autoScrollType = 0;  // 1 top, 2 bottom, 3 left edge, 4 right edge
  bool isScrolling = false;
  float currentPos = 0.0f;

  engine::ScrollRect* m_ScrollRect() const { return scrollRect.Get(); }
  void AutoScrollToTop() { Begin(1); }
  void AutoScrollToBottom() { Begin(2); }
  void AutoScrollToLeft() { Begin(3); }
  void AutoScrollToRight() { Begin(4); }
  void ForceToTop();
  void ForceToBottom();

  void Update() override;

 private:
  void Begin(int type);
};

}  // namespace thornveil
