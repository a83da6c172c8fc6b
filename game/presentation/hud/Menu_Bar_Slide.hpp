#pragma once
// Beside the menu's animator: moves the bars with its "Show" and "Hide" states, the upper bar
// in from above the screen's top and the lower bar from below its bottom, eased over the state's
// clip. Other states, or none, leave the bars where the layout put them.
#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class Menu_Bar_Slide : public engine::Component {
 public:
  // The animation controller that gives the menu its two states.
  static constexpr const char* CONTROLLER = "anim_hud_main_menu";
  // How far past its edge a hidden bar sits, in canvas units.
  float distance = 260.0f;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::RectTransform> upperBar;
  engine::Handle<engine::RectTransform> lowerBar;

  // How far out the bars are now: 0 in place, 1 fully out.
  float Out() const;

  void LateUpdate() override;

 private:
  // The offset given last, taken back before the next: what the layout (or a screen fit) set in
  // between stays.
  float applied_ = 0.0f;
};

}  // namespace thornveil
