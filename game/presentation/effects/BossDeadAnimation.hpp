#pragma once
// A boss or pet leaves behind a copy of itself that plays its last animation and fades away,
// so the real object can be reused or removed at once.
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class BossDeadAnimation : public engine::Component {
 public:
  bool _isDestroyWhenDone = false;
  bool _isCopySpeed = false;
  bool _isCopyCurrentAnimationTime = false;
  bool _isPlayFadeIn = false;
  bool isPlayPoofParticle = false;
  float poofParticleScale = 1.0f;
  engine::Handle<engine::GameObject> poofTransform;
  // Built for every copy; it carries an animator, a sprite renderer and a Fade_Animation.
  engine::TemplatePtr copierTemplate;
  engine::Handle<engine::GameObject> currentCopier;
  engine::Handle<engine::GameObject> currentPropCopier;
  engine::Handle<engine::Animator> animatorToCopy;
  engine::Handle<engine::SpriteRenderer> propToCopy;
  float timeBeforeFadeOut = 0.0f;

  void PlayNow(const std::string& animationName, bool isSkipFade);
  void PropPlayNow(bool isSkipFade);
};

}  // namespace thornveil
