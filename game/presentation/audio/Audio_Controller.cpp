/*
 * Builds a catalogue of placeholder clips and looks clips up by name. The names and the mixer
 * setup are contracts with the rest of the audio code: the controllers write the "Volume"
 * parameter, PlaySoundEffect looks for a "Master" group, and the run summary tells music from
 * effects by the "bgm_" prefix. FindClip walks the fields by hand, so a clip added to the class
 * has to be added there too.
 */
#include "game/presentation/audio/Audio_Controller.hpp"

namespace thornveil {

using engine::AudioClip;
using engine::AudioMixer;

std::shared_ptr<Audio_Controller> Audio_Controller::CreatePlaceholder() {
  auto c = std::make_shared<Audio_Controller>();
  auto clip = [](const char* name, float length) { return std::make_shared<const AudioClip>(name, length); };
  // Numbers the clips from 1, so list("sfx_pop", 3, 0.2f) gives sfx_pop_1, sfx_pop_2 and
  // sfx_pop_3, each of length 0.2. A count of 0 gives an empty list, which PlayRandom skips.
  auto list = [&](const char* name, int n, float length) {
    Clips out;
    for (int i = 1; i <= n; ++i) out.push_back(clip((std::string(name) + "_" + std::to_string(i)).c_str(), length));
    return out;
  };
  c->_bgmMixer = std::make_shared<AudioMixer>("BGM");
  c->_bgmMixer->AddGroup("Master");
  // 0 dB is full volume on the VolumeToDb scale, so a new catalogue starts at full volume until a
  // setting is applied.
  c->_bgmMixer->ExposeParameter("Volume", 0.0f);
  c->_sfxMixer = std::make_shared<AudioMixer>("SFX");
  c->_sfxMixer->AddGroup("Master");
  c->_sfxMixer->ExposeParameter("Volume", 0.0f);
  c->_bgm = clip("bgm_village", 96.0f);
  c->_buttonTap = clip("sfx_button_tap", 0.15f);
  c->_notEnough = clip("sfx_not_enough", 0.4f);
  c->_bubbleShow = clip("sfx_bubble_show", 0.3f);
  c->_requestPanelOpen = clip("sfx_request_panel_open", 0.35f);
  c->_requestAccept = clip("sfx_request_accept", 0.4f);
  c->_requestDecline = clip("sfx_request_decline", 0.4f);
  c->_newWorkerAccept = clip("sfx_new_worker_accept", 0.6f);
  c->_newWorkerDecline = clip("sfx_new_worker_decline", 0.5f);
  c->_itemDrop = clip("sfx_item_drop", 0.25f);
  c->_stateChange = clip("sfx_state_change", 0.5f);
  c->_kingTap = clip("sfx_king_tap", 0.3f);
  c->_levelStart = clip("sfx_level_start", 1.2f);
  c->_forestAmbience = clip("sfx_forest_ambience", 30.0f);
  c->_throwItemToPiles = clip("sfx_throw_item_to_piles", 0.3f);
  c->_buildingDone = clip("sfx_building_done", 1.0f);
  c->_workerResponse = clip("sfx_worker_response", 0.4f);
  c->_beanThrow = clip("sfx_bean_throw", 0.4f);
  c->_beanFill = clip("sfx_bean_fill", 0.6f);
  c->_workerUh = list("sfx_worker_uh", 3, 0.3f);
  c->_museumTapChest = clip("sfx_museum_tap_chest", 0.3f);
  c->_museumChestOpened = clip("sfx_museum_chest_opened", 0.8f);
  c->_museumRewardPop = clip("sfx_museum_reward_pop", 0.4f);
  c->_pops = list("sfx_pop", 3, 0.2f);
  c->_museumMusic = clip("bgm_museum", 80.0f);
  c->_joggings = list("sfx_jogging", 3, 0.2f);
  c->_tikiEnergy5 = clip("sfx_tiki_energy_5", 0.5f);
  c->_tikiEnergy3 = clip("sfx_tiki_energy_3", 0.5f);
  c->_tikiEnergy1 = clip("sfx_tiki_energy_1", 0.5f);
  c->_bossDefeatThud5 = clip("sfx_boss_defeat_thud_5", 0.7f);
  c->_blackBoxMumblings = list("sfx_black_box_mumbling", 3, 0.8f);
  c->_karenMumblings = list("sfx_karen_mumbling", 3, 0.8f);
  c->_wink = clip("sfx_wink", 0.3f);
  c->_dragStart = clip("sfx_drag_start", 0.2f);
  c->_godCast = clip("sfx_god_cast", 1.0f);
  c->_bossDefeats = list("sfx_boss_defeat", 2, 1.0f);
  return c;
}

// Checks the single clips first, then the lists, and returns the first match. List clips are found
// by their numbered name only: in the placeholder catalogue "sfx_worker_uh_2" matches, while
// "sfx_worker_uh" gives an empty result.
Audio_Controller::Clip Audio_Controller::FindClip(const std::string& name) const {
  // Pointers to the fields avoid copying a clip reference for each candidate. Empty fields are
  // skipped, so a part-filled catalogue can be searched.
  for (const Clip* c : {&_bgm, &_buttonTap, &_notEnough, &_bubbleShow, &_requestPanelOpen, &_requestAccept,
                        &_requestDecline, &_newWorkerAccept, &_newWorkerDecline, &_itemDrop, &_stateChange, &_kingTap,
                        &_levelStart, &_forestAmbience, &_throwItemToPiles, &_buildingDone, &_workerResponse,
                        &_beanThrow, &_beanFill, &_museumTapChest, &_museumChestOpened, &_museumRewardPop,
                        &_museumMusic, &_tikiEnergy5, &_tikiEnergy3, &_tikiEnergy1, &_bossDefeatThud5, &_wink,
                        &_dragStart, &_godCast})
    if (*c && (*c)->Name() == name) return *c;
  for (const Clips* list : {&_workerUh, &_pops, &_joggings, &_blackBoxMumblings, &_karenMumblings, &_bossDefeats})
    for (const Clip& c : *list)
      if (c && c->Name() == name) return c;
  return nullptr;
}

}  // namespace thornveil
