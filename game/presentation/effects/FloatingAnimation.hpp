#pragma once
// A pop clip once each time the object shows, then the floating clip on a loop.
#include "game/presentation/effects/WorldAnimation.hpp"

namespace thornveil {

class FloatingAnimation : public WorldAnimation {
 public:
  bool _isPopOnEnable = true;
  engine::AnimationClipPtr _floatingClip;
  engine::AnimationClipPtr _popClip;
  bool _isPopPlayed = false;

  engine::AnimationClipPtr GetAnimationClip() override;
  void OnPopPlayed();

  void OnEnable() override;
};

}  // namespace thornveil
