#pragma once
// The end card of a zombie outbreak and of a battle round: it blocks taps, takes the camera to
// the winner, fades in one of its two banners, fades out again and closes. The zombie power and
// the battle open it through the panel spawner before they announce the winner.
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"

namespace thornveil {

class ZombieEnding : public Base_Panel {
 public:
  static engine::InstanceSlot<ZombieEnding> Instance;
  static constexpr PanelSpawner::PanelType PANEL_TYPE = PanelSpawner::PanelType::ZombieEndCard;
  static constexpr float CAMERA_MOVE_TIMER = 1.0f;
  static constexpr float CAMERA_ZOOM = 15.0f;
  static constexpr float CAMERA_ZOOM_TIMER = 1.0f;
  // From the fade-out's end to clearing the outbreak's actors.
  static constexpr float DONE_SHOW_WHO_WON_TIMER = 2.0f;
  static constexpr float HIDE_TIMER = 0.5f;
  static constexpr const char* FADE_OUT = "FadeOut";
  static constexpr const char* DONE_FADE_OUT = "DoneFadeOut";
  static constexpr const char* DONE_SHOW_WHO_WON = "DoneShowWhoWon";

  engine::Handle<Fade_Animation> _zombieEndingFadeAnimation;
  engine::Handle<engine::GameObject> _fadeAnimationObject;
  engine::Handle<engine::GameObject> _kingdomWinsObject;
  engine::Handle<engine::GameObject> _zombiesWinObject;
  engine::Handle<engine::Text> _kingdomWinText;
  engine::Handle<engine::Text> _zombieWinText;
  float _delayFadeIn = 0.5f;
  float _toToFadeOut = 2.0f;
  float _timeToDisableObjectAfterFadeOut = 1.0f;

  // The kingdom (or the player's side) won; without a position the camera goes to the king.
  void KingdomWins(std::optional<glm::vec3> overridePosition, std::optional<std::string> overrideText);
  void ZombiesWin(glm::vec3 position, std::optional<std::string> overrideText);
  void FadeOut();
  void DoneFadeOut();
  void DoneShowWhoWon();

  // Where an announcement takes the camera: the given point, else the king worker (stopped and
  // idle), else the king; none leaves the camera where it is.
  static std::optional<glm::vec3> CameraTarget(std::optional<glm::vec3> overridePosition);
  // Seconds the taps stay blocked after an announcement.
  float TapBlockTimer() const { return _timeToDisableObjectAfterFadeOut + _toToFadeOut + _delayFadeIn; }

  // Opens the card through the scene's panel spawner and, once it is there, names the winner:
  // the player's side (the kingdom) or the other. What the battle calls to close a round or a
  // match; false without a panel spawner.
  static bool Announce(bool isKingdomWin, glm::vec3 position, std::optional<std::string> overrideText);
  // The same as a callable, for the hook the battle declares; the scene assembly hands it over.
  using BattleAnnouncer = std::function<bool(bool isKingdomWin, glm::vec3 position, std::optional<std::string>)>;
  static BattleAnnouncer Announcer() { return &ZombieEnding::Announce; }

  void Awake() override;
  void OnDestroy() override;
  ~ZombieEnding() override { Instance.Release(this); }

 private:
  void OnShow();
  void MoveCamera(std::optional<glm::vec3> target);
  void ShowBanner(bool isKingdom);
  static void SetBannerText(engine::Text* label, const std::optional<std::string>& text);
};

}  // namespace thornveil
