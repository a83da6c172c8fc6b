#pragma once
// Until the units' own art exists, shows an actor's animator state on its placeholder sprite:
// each state draws in its own tint (idle and no state untinted), so "peck" reads apart from
// "Idle" on screen. Only the colour channels change: fades keep their alpha.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Animator_State_Tint : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  // The tint a state draws with: white for idle or none, else a colour of its name.
  static glm::vec3 TintOf(std::string_view state);

  void LateUpdate() override;
  void Start() override { LateUpdate(); }

 private:
  std::string shown_;
  bool applied_ = false;
};

}  // namespace thornveil
