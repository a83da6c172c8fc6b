/*
 * Builds a stand-alone copy from a template, gives it the source animator's place, controller and
 * flip, then starts the named animation and the fade on it. PlayNow makes the boss copy first and
 * keeps it in currentCopier; PropPlayNow makes a second copy from the same template for the prop's
 * sprite and hangs the boss copy under it.
 */
#include "game/presentation/effects/BossDeadAnimation.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"

namespace thornveil {

void BossDeadAnimation::PlayNow(const std::string& animationName, bool isSkipFade) {
  engine::GameObject* copy = engine::TemplateLibrary::Instantiate(copierTemplate.get());
  if (!copy) return;
  currentCopier = copy;
  // Without an animator to copy, this component's own transform gives the place.
  const engine::Transform& from = animatorToCopy ? animatorToCopy->transform() : transform();
  copy->transform().SetPosition(from.Position());
  copy->transform().SetRotation(from.Rotation());

  auto* copyAnimator = copy->GetComponentInChildren<engine::Animator>(true);
  auto* copySprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true);
  engine::Animator* source = animatorToCopy.Get();
  // The controller must be in place before Play below, which looks the animation up by name.
  if (source && copyAnimator) copyAnimator->runtimeAnimatorController = source->runtimeAnimatorController;
  if (source && copySprite)
    if (auto* sourceSprite = source->gameObject().GetComponent<engine::SpriteRenderer>())
      copySprite->flipX = sourceSprite->flipX;

  if (isPlayPoofParticle && State_Change_Particle_Pooling::Instance) {
    glm::vec3 at = poofTransform ? poofTransform->transform().Position() : copy->transform().Position();
    State_Change_Particle_Pooling::Instance->Spawn(at, poofParticleScale);
  }

  if (copyAnimator) {
    copyAnimator->SetInteger("key", -1);
    // Starting at the source's normalized time lets the copy carry on from the same point: a
    // source at 0.4 starts the copy at 0.4 rather than at the beginning.
    float startAt = (_isCopyCurrentAnimationTime && source) ? source->NormalizedTime() : 0.0f;
    copyAnimator->Play(animationName, 0, startAt);
    if (_isCopySpeed && source) copyAnimator->speed = source->speed;
  }

  if (!isSkipFade)
    if (auto* fade = copy->GetComponentInChildren<Fade_Animation>(true)) {
      if (_isPlayFadeIn)
        fade->PlayFadeIn(0.0f, _isDestroyWhenDone);
      else
        fade->PlayFadeOut(timeBeforeFadeOut, _isDestroyWhenDone);
    }

  if (propToCopy) PropPlayNow(false);
}

// Can also be called on its own; a boss copy still held from an earlier PlayNow is then moved
// under the new prop.
void BossDeadAnimation::PropPlayNow(bool isSkipFade) {
  if (!propToCopy) return;
  engine::GameObject* prop = engine::TemplateLibrary::Instantiate(copierTemplate.get());
  if (!prop) return;
  currentPropCopier = prop;
  prop->transform().SetPosition(propToCopy->transform().Position());
  // A quarter turn about x lays the sprite flat in the xz plane.
  prop->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  if (auto* sprite = prop->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    sprite->spriteKey = propToCopy->spriteKey;
    sprite->atlas = propToCopy->atlas;
    sprite->sortingOrder = 0;
  }
  // The prop stays where it fell; only the boss copy goes away with its own fade.
  if (!isSkipFade)
    if (auto* fade = prop->GetComponentInChildren<Fade_Animation>(true)) fade->PlayFadeOut(timeBeforeFadeOut, false);
  // Parenting comes last, so the child searches above cannot pick up the boss copy's renderer or
  // fade. The identity rotation then makes the boss copy lie the same way as the prop.
  if (currentCopier) {
    currentCopier->SetParent(prop);
    currentCopier->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

}  // namespace thornveil
