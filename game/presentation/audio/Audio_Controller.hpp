/*
 * Holds the audio data that the music and effect players share. Fields are public and writable, so
 * whoever builds the catalogue fills them directly, while const accessors give read access. A
 * default-built catalogue has no mixers and only empty clips and lists; CreatePlaceholder fills
 * all of them. The effect player treats an empty clip or list as nothing to play.
 */
#pragma once
// The clip catalogue: every sound effect, the two music tracks and the two mixers.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"

namespace thornveil {

// Has no playing logic of its own. Users hold it by shared_ptr, so it stays alive while any holder
// remains.
class Audio_Controller {
 public:
  using Clip = engine::AudioClipRef;
  using Clips = std::vector<engine::AudioClipRef>;

  // Separate mixers let the music and effect volumes be set independently.
  std::shared_ptr<engine::AudioMixer> _bgmMixer, _sfxMixer;
  // A new clip needs a field here, an accessor, and an entry in FindClip, or a search by name will
  // miss it.
  Clip _bgm, _buttonTap, _notEnough, _bubbleShow, _requestPanelOpen, _requestAccept, _requestDecline,
      _newWorkerAccept, _newWorkerDecline, _itemDrop, _stateChange, _kingTap, _levelStart, _forestAmbience,
      _throwItemToPiles, _buildingDone, _workerResponse, _beanThrow, _beanFill;
  // Lists hold variants of one sound, from which PlayRandom picks at each play.
  Clips _workerUh;
  Clip _museumTapChest, _museumChestOpened, _museumRewardPop;
  Clips _pops;
  Clip _museumMusic;
  Clips _joggings;
  Clip _tikiEnergy5, _tikiEnergy3, _tikiEnergy1, _bossDefeatThud5;
  Clips _blackBoxMumblings, _karenMumblings;
  Clip _wink, _dragStart, _godCast;
  Clips _bossDefeats;

  // Null until a mixer is set, so callers test the pointer. The catalogue keeps ownership.
  engine::AudioMixer* BgmMixer() const { return _bgmMixer.get(); }
  engine::AudioMixer* SfxMixer() const { return _sfxMixer.get(); }
  // Returns a reference into the catalogue, valid only as long as the catalogue lives.
  const Clip& Bgm() const { return _bgm; }
  const Clip& ButtonTap() const { return _buttonTap; }
  const Clip& NotEnough() const { return _notEnough; }
  const Clip& BubbleShow() const { return _bubbleShow; }
  const Clip& RequestPanelOpen() const { return _requestPanelOpen; }
  const Clip& RequestAccept() const { return _requestAccept; }
  const Clip& RequestDecline() const { return _requestDecline; }
  const Clip& NewWorkerAccept() const { return _newWorkerAccept; }
  const Clip& NewWorkerDecline() const { return _newWorkerDecline; }
  const Clip& ItemDrop() const { return _itemDrop; }
  const Clip& StateChange() const { return _stateChange; }
  const Clip& KingTap() const { return _kingTap; }
  const Clip& LevelStart() const { return _levelStart; }
  const Clip& ForestAmbience() const { return _forestAmbience; }
  const Clip& ThrowItemToPiles() const { return _throwItemToPiles; }
  const Clip& BuildingDone() const { return _buildingDone; }
  const Clip& WorkerResponse() const { return _workerResponse; }
  const Clip& BeanThrow() const { return _beanThrow; }
  const Clip& BeanFill() const { return _beanFill; }
  // May be empty; PlayRandom checks before it picks an index.
  const Clips& WorkerUh() const { return _workerUh; }
  const Clip& MuseumTapChest() const { return _museumTapChest; }
  const Clip& MuseumChestOpened() const { return _museumChestOpened; }
  const Clip& MuseumRewardPop() const { return _museumRewardPop; }
  const Clips& Pops() const { return _pops; }
  const Clip& MuseumMusic() const { return _museumMusic; }
  const Clips& Joggings() const { return _joggings; }
  const Clip& TikiEnergy5() const { return _tikiEnergy5; }
  const Clip& TikiEnergy3() const { return _tikiEnergy3; }
  const Clip& TikiEnergy1() const { return _tikiEnergy1; }
  const Clip& BossDefeatThud5() const { return _bossDefeatThud5; }
  const Clips& BlackBoxMumblings() const { return _blackBoxMumblings; }
  const Clips& KarenMumblings() const { return _karenMumblings; }
  const Clip& Wink() const { return _wink; }
  const Clip& DragStart() const { return _dragStart; }
  const Clip& GodCast() const { return _godCast; }
  const Clips& BossDefeats() const { return _bossDefeats; }

  // The catalogue's clip of that name (lists included); empty when it has none.
  Clip FindClip(const std::string& name) const;

  // Placeholder tones named after their role ("sfx_button_tap"…) until real sounds exist.
  static std::shared_ptr<Audio_Controller> CreatePlaceholder();
};

}  // namespace thornveil
