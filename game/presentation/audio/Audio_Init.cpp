/*
 * Applies the saved volumes to both mixers, then starts the music, and reports what was played in
 * recorded runs. PlayBackgroundMusic is the static entry; it counts the request and passes it to
 * the instance. Volumes go first so the music doesn't start at the wrong level.
 */
#include "game/presentation/audio/Audio_Init.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/audio/BGM_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Audio_Init> Audio_Init::Instance;

void Audio_Init::Awake() {
  // A component that fails to claim the slot stops here and doesn't mark its object to be kept.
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
      // A stored 0.5 becomes -40 dB through VolumeToDb.
      mixer->SetFloat(AUDIO_MIXER_VOLUME_PARAMETER, Prefs::HasKey(key) ? SFX_Controller::VolumeToDb(stored) : 0.0f);
    };
    apply(_audioController->BgmMixer(), Save::SAVE_BGM_SETTING, Save::bgmVol());
    apply(_audioController->SfxMixer(), Save::SAVE_SFX_SETTING, Save::sfxVol());
  }
  BGM_Controller* bgm = _bgmController ? _bgmController.Get() : BGM_Controller::Instance.Get();
  // A null clip makes Play start the source's current clip without a fade.
  if (bgm) bgm->Play(nullptr);
}

void Audio_Init::RegisterSummary() {
  RunSummary::Contribute("audio", [] {
    // Only a recording backend has plays to report; any other gives the JSON value null.
    auto* recorder = dynamic_cast<RecordingAudioBackend*>(&Audio::Backend());
    if (!recorder) return std::string("null");
    int music = 0, effects = 0;
    std::vector<std::string> names;
    // The plays the recorder let go came first, so their clips are listed first.
    auto count = [&](const std::string& clip, std::size_t times) {
      if (clip.rfind("bgm_", 0) == 0) {
        music += static_cast<int>(times);
        return;
      }
      effects += static_cast<int>(times);
      if (std::find(names.begin(), names.end(), clip) == names.end()) names.push_back(clip);
    };
    for (auto& [clip, times] : recorder->LetGo()) count(clip, times);
    for (auto& r : recorder->played) count(r.clip, 1);
    std::string list = "[";
    // The list begins as "[", so a length above 1 means a name is already in and a comma is due.
    for (auto& n : names) list += (list.size() > 1 ? ",\"" : "\"") + n + "\"";
    list += "]";
    // One bgm_village and two sfx_button_tap plays give
    // {"music":1,"effects":2,"effectClips":["sfx_button_tap"]}.
    return std::string("{\"music\":") + std::to_string(music) + ",\"effects\":" + std::to_string(effects) +
           ",\"effectClips\":" + list + "}";
  });
}

}  // namespace thornveil
