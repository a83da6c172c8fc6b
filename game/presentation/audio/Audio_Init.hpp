#pragma once
// Kept across scene loads: applies the saved volumes when the game starts and starts the music.
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Audio_Controller;
class BGM_Controller;
class SFX_Controller;

class Audio_Init : public engine::Component {
 public:
  // Headless runs record what the game asked to play: music and effects, and which effects.
  static void RegisterSummary();
  static constexpr const char* AUDIO_MIXER_VOLUME_PARAMETER = "Volume";
  static engine::InstanceSlot<Audio_Init> Instance;
  // How often the loading controller asked for the music, with or without an instance.
  static inline engine::RunValue<int> playBackgroundMusicCount = 0;

  std::shared_ptr<Audio_Controller> _audioController;
  engine::Handle<BGM_Controller> _bgmController;
  engine::Handle<SFX_Controller> _sfxController;

  void Awake() override;
  void OnDestroy() override;

  // The loading controller's call; the instance, when there is one, does the work.
  static void PlayBackgroundMusic();
  void ApplyVolumesAndPlay();

 private:
  bool _isInit = false;
};

}  // namespace thornveil
