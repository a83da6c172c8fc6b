/*
 * Moves the listener on three signals: a tap, a zoom change and world start. MoveTo does the
 * placing through the effect player's own height formula; Recompute feeds the current position
 * back through it.
 */
#include "game/presentation/audio/Audio_Follow_Camera.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Touch_Tap.hpp"

namespace thornveil {

using namespace engine;

void Audio_Follow_Camera::Awake() {
  if (!_touchCamera)
    if (Camera* main = Camera::Main()) _touchCamera = main->gameObject().GetComponent<TouchCamera>();
  subs_ += Touch_Tap::onAnyTap.Subscribe([this](glm::vec3 point) { MoveTo(point); });
  if (TouchCamera* touch = _touchCamera.Get()) subs_ += touch->onZoom.Subscribe([this](float) { Recompute(); });
  subs_ += Scene_Events::onWorldInit.Subscribe([this] { Recompute(); });
}

void Audio_Follow_Camera::OnDestroy() { subs_.Clear(); }

void Audio_Follow_Camera::MoveTo(glm::vec3 point) {
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  if (!sfx) return;
  // GetSoundEffectPosition replaces y for a non-zero point, so repeated Recompute calls don't pile
  // up the 15 units of HEIGHT_HELPER.
  transform().SetPosition(sfx->GetSoundEffectPosition(point) + glm::vec3(0.0f, HEIGHT_HELPER, 0.0f));
}

void Audio_Follow_Camera::Recompute() { MoveTo(transform().Position()); }

}  // namespace thornveil
