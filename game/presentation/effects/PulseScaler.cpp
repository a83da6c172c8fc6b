/*
 * Grows a ring until it passes its end scale, then hides it. Fire resets and activates it, Update
 * grows it, and while it is out OnTriggerEnter raises one event shared by all rings.
 */
#include "game/presentation/effects/PulseScaler.hpp"

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

engine::Event<engine::Collider*, worker_group::Classes>& PulseScaler::onPulseHit() {
  // Made on the first call, so subscribers may come before any ring exists.
  static engine::Event<engine::Collider*, worker_group::Classes> event;
  return event;
}

void PulseScaler::Fire(bool isNoticeReceiver, worker_group::Classes classes) {
  _isNoticeReceiver = isNoticeReceiver;
  _classes = classes;
  _animatedScale = startScale;
  transform().SetLocalScale(_animatedScale);
  _isAnimate = true;
  gameObject().SetActive(true);
}

void PulseScaler::Update() {
  if (!_isAnimate) return;
  // Each axis gains the same amount, so the start's differences stay. Only x is tested: from 0.09
  // at speed 1 to an endScale of 1 takes about 0.91 seconds.
  _animatedScale += glm::vec3(speed * effect_time::GameDelta());
  transform().SetLocalScale(_animatedScale);
  if (_animatedScale.x <= endScale) return;
  _isAnimate = false;
  transform().SetLocalScale(glm::vec3(0.0f));
  gameObject().SetActive(false);
}

void PulseScaler::OnTriggerEnter(engine::Collider& other) {
  if (_isNoticeReceiver && other.gameObject().CompareTag("Worker")) onPulseHit().Raise(&other, _classes);
}

}  // namespace thornveil
