#pragma once
// Plays the music and cross-fades between tracks; runs per frame only while fading.
#include <memory>

#include "engine/audio/Audio.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"

namespace thornveil {

class BGM_Controller : public engine::Component {
 public:
  static constexpr float LERP_TIMER = 2.0f;
  static engine::InstanceSlot<BGM_Controller> Instance;

  std::shared_ptr<Audio_Controller> _audioController;
  engine::Handle<engine::AudioSource> _audioSource;

  Audio_Controller* AudioController() const { return _audioController.get(); }
  bool IsFading() const { return _isFading; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // An empty clip restarts the current one; any other starts a cross-fade to it.
  void Play(const engine::AudioClipRef& clip);
  void OnBackgroundMusicSettingChanged(float value);

 private:
  engine::AudioClipRef _newAudioClip;
  bool _isFading = false;
  bool _isFadeOut = false;
  float _lerpTimer = 0.0f;
  float _lerpVolume = 1.0f;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
