#pragma once
// Starts its animator at the current game speed.
#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class AnimatorSpeed : public engine::Component {
 public:
  engine::Handle<engine::Animator> _animator;

  void Fetch() { _animator = gameObject().GetComponent<engine::Animator>(); }
  void Awake() override;
};

}  // namespace thornveil
