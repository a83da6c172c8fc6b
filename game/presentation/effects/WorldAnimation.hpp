#pragma once
// Plays a clip of the legacy clip player on its object; subclasses choose the clip.
#include "engine/anim/Animation.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class WorldAnimation : public engine::Component {
 public:
  bool _isPlayOnAwake = false;
  engine::Handle<engine::Animation> _animation;

  void AssignClip();
  void ForcePlay();
  void ForceStop();
  virtual engine::AnimationClipPtr GetAnimationClip() { return nullptr; }

  void Awake() override;
};

}  // namespace thornveil
