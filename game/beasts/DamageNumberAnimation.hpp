#pragma once
// The pop-up of a damage number: the first clip fades it in, the last skips the fade (ability
// names that are already on screen).
#include <vector>

#include "engine/anim/Animation.hpp"
#include "game/presentation/effects/WorldAnimation.hpp"

namespace thornveil {

class DamageNumberAnimation : public WorldAnimation {
 public:
  std::vector<engine::AnimationClipPtr> _clips;
  bool isSkipFadeIn = false;

  engine::AnimationClipPtr GetAnimationClip() override;
};

}  // namespace thornveil
