/*
 * Fades the music out, swaps the clip at silence and fades the new one in, each half over
 * LERP_TIMER. Play stores the target and enables the component; Update then drives both halves and
 * disables it at the end. The fade works on the source's volume while the setting works on the
 * mixer, so neither overwrites the other.
 */
#include "game/presentation/audio/BGM_Controller.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/Setting_Events.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<BGM_Controller> BGM_Controller::Instance;

void BGM_Controller::Awake() {
  if (!Instance.ClaimFirst(this)) return;
  subs_ += Setting_Events::onBgmChanged().Subscribe([this](float v) { OnBackgroundMusicSettingChanged(v); });
  SetEnabled(false);
}

void BGM_Controller::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
}

void BGM_Controller::OnBackgroundMusicSettingChanged(float value) {
  if (_audioController && _audioController->BgmMixer())
    _audioController->BgmMixer()->SetFloat("Volume", SFX_Controller::VolumeToDb(value));
}

void BGM_Controller::Play(const AudioClipRef& clip) {
  AudioSource* source = _audioSource.Get();
  if (!source) return;
  if (!clip) {
    source->Play();
    return;
  }
  _newAudioClip = clip;
  // The level to fade down from and back up to.
  _lerpVolume = source->volume;
  _lerpTimer = 0.0f;
  _isFading = true;
  _isFadeOut = true;
  SetEnabled(true);
}

void BGM_Controller::Update() {
  AudioSource* source = _audioSource.Get();
  if (!_isFading || !source) {
    _isFading = false;
    SetEnabled(false);
    return;
  }
  const float dt = Game_Clock::FrameDelta();
  if (_isFadeOut) {
    if (_lerpTimer < LERP_TIMER) {
      _lerpTimer += dt;
      // From 0.8, one second into the 2 s fade gives 0.8 * (1 - 0.5) = 0.4. The clamp stops a long
      // frame from taking the volume below zero.
      source->SetVolume(_lerpVolume * (1.0f - std::clamp(_lerpTimer / LERP_TIMER, 0.0f, 1.0f)));
    }
    if (_lerpTimer >= LERP_TIMER) {
      // The timer restarts because the fade-in reuses it.
      _lerpTimer = 0.0f;
      _isFadeOut = false;
      source->clip = _newAudioClip;
      source->Play();
    }
    return;
  }
  if (_lerpTimer < LERP_TIMER) {
    _lerpTimer += dt;
    source->SetVolume(std::clamp(_lerpTimer / LERP_TIMER, 0.0f, 1.0f) * _lerpVolume);
  }
  if (_lerpTimer >= LERP_TIMER) {
    _isFading = false;
    SetEnabled(false);
  }
}

}  // namespace thornveil
