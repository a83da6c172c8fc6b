#pragma once
// Until the units' own art exists, shows an actor's animator state on its placeholder sprite:
// each state of its controller draws in its own tint (the first state, idle, and no state
// untinted), so "peck" reads apart from "Idle" on screen. Only the colour channels change:
// fades keep their alpha.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Animator_State_Tint : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  // The tint a state of the graph draws with: white for its first state, for none and for a
  // state the graph does not have; the others spread over hues and shades by their place.
  static glm::vec3 TintOf(const engine::AnimatorGraph* graph, std::string_view state);

  void LateUpdate() override;
  void Start() override { LateUpdate(); }

 private:
  std::string shown_;
  bool applied_ = false;
};

}  // namespace thornveil
