#pragma once
// Beside a UI branch's animator: shows the state it plays on the branch. "Show", "Appear" and
// "Fade In" bring the branch in, "Hide", "Show Reverse" and "Fade Out" take it out (ending clear
// and closed to taps from the moment it starts to leave), "Pop", "Max" and "Stage Clear" bump its
// size once. The fade goes through a canvas group, the bump through the scale, the way in or out
// along a slide; each is optional. A state it does not know, or none, leaves the branch as the
// layout put it. Every late update it takes back what it gave the frame before, so what the code
// or the layout sets in between stays.
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class Panel_State_Look : public engine::Component {
 public:
  // The animation controller that gives the battle's panels their states.
  static constexpr const char* CONTROLLER = "anim_ui_panel";

  struct Look {
    float alpha = 1.0f;  // times the branch's own
    float scale = 1.0f;  // times the branch's own
    float out = 0.0f;    // share of the slide: 0 in place, 1 fully away
    bool tappable = true;
  };

  // What a state shows at a normalised time of its clip (clamped to [0, 1]); nothing for a state
  // without a look.
  static std::optional<Look> LookOf(std::string_view state, float normalizedTime);

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  // What scales and slides.
  engine::Handle<engine::RectTransform> rect;
  // Off for a branch whose size or spread is read by the code (cards measured on the screen).
  bool isScaling = true;
  // Where the branch sits when fully away, from its place, in canvas units (y down).
  glm::vec2 slide{0.0f};

  enum class Parts { Fade, FadeAndScale, Scale };
  // Gives an object the controller's animator and this look beside it: a canvas group for the
  // fade unless only the scale is asked for. The animator is handed back for its panel to hold.
  static engine::Animator* Attach(engine::GameObject& object, Parts parts, glm::vec2 slide = glm::vec2(0.0f));

  // The look of the animator's state now (the rest look without one).
  Look Current() const;

  void LateUpdate() override;

 private:
  Look applied_{};
  // What the branch had of its own under the look given, and what it was given, to tell a
  // change made by someone else from the look's own.
  float ownAlpha_ = 1.0f;
  float givenAlpha_ = 1.0f;
  glm::vec3 ownScale_{1.0f};
  glm::vec3 givenScale_{1.0f};
  bool ownInteractable_ = true;
  bool ownBlocksRaycasts_ = true;
  glm::vec2 slid_{0.0f};
};

}  // namespace thornveil
