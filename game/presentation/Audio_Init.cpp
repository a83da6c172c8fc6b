/*
 * Sets both mixer volumes from the stored settings and starts the background music. Awake claims
 * the single Instance and keeps its object across scene loads. PlayBackgroundMusic counts each
 * request and forwards it to Instance, so a request made while there is none is counted but plays
 * nothing.
 */
#include "game/presentation/Audio_Init.hpp"

#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save.hpp"
#include "game/presentation/Audio_Controller.hpp"
#include "game/presentation/BGM_Controller.hpp"
#include "game/presentation/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Audio_Init> Audio_Init::Instance;

void Audio_Init::Awake() {
  // A component that loses the claim stops here and does not make its own object persistent.
  if (!Instance.ClaimFirst(this)) return;
  if (!_isInit) {
    _isInit = true;
    DontDestroyOnLoad(&gameObject());
  }
}

void Audio_Init::OnDestroy() { Instance.Release(this); }

void Audio_Init::PlayBackgroundMusic() {
  ++playBackgroundMusicCount;
  if (Instance) Instance->ApplyVolumesAndPlay();
}

void Audio_Init::ApplyVolumesAndPlay() {
  if (_audioController) {
    // No stored value yet means full volume.
    auto apply = [](AudioMixer* mixer, const char* key, float stored) {
      if (!mixer) return;
      mixer->SetFloat(AUDIO_MIXER_VOLUME_PARAMETER, Prefs::HasKey(key) ? SFX_Controller::VolumeToDb(stored) : 0.0f);
    };
    // The volumes are set before Play so that the music does not start at the mixer's previous
    // level.
    apply(_audioController->BgmMixer(), Save::SAVE_BGM_SETTING, Save::bgmVol());
    apply(_audioController->SfxMixer(), Save::SAVE_SFX_SETTING, Save::sfxVol());
  }
  // An assigned controller takes precedence over the shared instance.
  BGM_Controller* bgm = _bgmController ? _bgmController.Get() : BGM_Controller::Instance.Get();
  if (bgm) bgm->Play(nullptr);
}

}  // namespace thornveil
