#pragma once
// The press animation of a power card (and of a battle card): idle, held while dragged, and a
// release clip that plays once before the card goes back to idle.
#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class GodModePowerButtonAnimation : public engine::Component {
 public:
  static constexpr const char* KEY = "key";
  static constexpr int POWER_BUTTON_IDLE_KEY = 0;
  static constexpr int POWER_BUTTON_DRAG_KEY = 1;
  static constexpr int POWER_BUTTON_RELEASE_KEY = 2;
  static constexpr float RELEASE_CLIP_LENGTH = 1.0f;
  static constexpr const char* ON_IDLE = "OnIdle";

  engine::Handle<engine::Animator> _animator;

  void PlayIdle();
  void PlayDrag();
  void PlayRelease();
  void OnIdle();

  void Start() override;

 private:
  void SetKey(int key);
};

}  // namespace thornveil
