#pragma once
// Plays the game's sound effects: decides whether one is heard at all, takes a pooled source,
// places it and lets the pool take it back once the clip has ended.
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/audio/Audio.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"

namespace thornveil {

class SFX_Controller : public engine::Component {
 public:
  static constexpr float MINIMUM_SFX_HEIGHT = 60.0f;
  static constexpr float MAXIMUM_SFX_DISTANCE = 20.0f;
  // Important sounds may pass the ordinary cap but never this one, so nothing floods the mixer.
  static constexpr int HARD_MAXIMUM_SFX_AMOUNT = 64;
  static engine::InstanceSlot<SFX_Controller> Instance;
  // How often a panel-open or state-change sound was asked for, played or not.
  static inline engine::RunValue<int> requestPanelOpenCount = 0;
  static inline engine::RunValue<int> stateChangeCount = 0;

  std::shared_ptr<Audio_Controller> _audioController;
  float _baseHeight = 100.0f;
  float _zoomOutSoundEffectMinus = 0.0f;
  engine::Handle<engine::Camera> _camera;

  Audio_Controller* AudioController() const { return _audioController.get(); }
  engine::Camera* Camera();

  void Awake() override;
  void OnDestroy() override;

  // clipMaximum -1 means no limit. Returns the source that plays, or null when skipped.
  engine::AudioSource* PlaySoundEffect(const engine::AudioClipRef& clip, glm::vec3 position, bool isFollowCamera,
                                       bool isImportant, int clipMaximum);
  glm::vec3 GetSoundEffectPosition(glm::vec3 position);
  void OnSoundEffectSettingChanged(float value);
  // Setting value 0..1 to the mixers' decibels.
  static float VolumeToDb(float value);

  void PlayStateChange(glm::vec3 position);
  void PlayJogging();
  void PlayLevelStart();
  void PlayBubbleShow(glm::vec3 position);
  void PlayMuseumTapWorkerWithChest();
  void PlayRequestPanelOpen();
  void PlayTikiEnergy5();
  void PlayTikiEnergy3();
  void PlayTikiEnergy1();
  void PlayBossDefeatThud5();
  void PlayBlackBoxMumblings();
  void PlayWorkerResponse(glm::vec3 position);
  void PlayPops(std::optional<glm::vec3> position = std::nullopt);
  void PlayWink(glm::vec3 position);
  void PlayRequestAccept();
  void PlayRequestDecline();
  void PlayNewWorkerAccept();
  void PlayNewWorkerDecline();
  void PlayNotEnough();
  void PlayButtonTap();
  void PlayItemDrop(glm::vec3 position);
  void PlayKingTap();
  void PlayForestAmbience();
  void PlayThrowItemToPiles(glm::vec3 position);
  void PlayBuildingDone(glm::vec3 position);
  void PlayBeanThrow(glm::vec3 position);
  void PlayBeanFill(glm::vec3 position);
  void PlayMuseumTapChest();
  void PlayMuseumChestOpened();
  void PlayMuseumRewardPop();
  void PlayKarenMumblings(glm::vec3 position);
  void PlayDragStart(glm::vec3 position);
  void PlayGodCast(std::optional<glm::vec3> position = std::nullopt);
  void PlayBossDefeat(std::optional<glm::vec3> position = std::nullopt);

 private:
  void Play(const engine::AudioClipRef& clip, glm::vec3 position, bool isImportant);
  void PlayRandom(const Audio_Controller::Clips& clips, glm::vec3 position, bool isImportant);
  engine::Subscriptions subs_;
};

}  // namespace thornveil
