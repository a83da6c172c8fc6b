#pragma once
// Takes the sound event of an animation clip ("PlayActionSfx") on the animated object, so a
// sound lands on the clip's key frame without code in the feature. The base plays nothing.
#include <string_view>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class AnimationSfxEvent : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view PLAY_ACTION_SFX = "PlayActionSfx";

  bool IsMuted() const { return isMuted_; }
  void SetIsMuted(bool value) { isMuted_ = value; }

  virtual void PlayActionSfx() {}

  bool OnAnimationEvent(std::string_view functionName) override;

 private:
  bool isMuted_ = false;
};

}  // namespace thornveil
