/*
 * Runs the end card as a chain of timed steps. Announce spawns the panel, whose callback calls
 * KingdomWins or ZombiesWin; both set the text, prepare the screen, move the camera and show one
 * banner. ShowBanner schedules FadeOut, FadeOut schedules DoneFadeOut, and that closes the card
 * and schedules DoneShowWhoWon, which clears the outbreak.
 */
#include "game/godpowers/ZombieEnding.hpp"

#include "engine/loc/Localize.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/godpowers/GodModePowerPanel.hpp"
#include "game/godpowers/Zombie.hpp"
#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<ZombieEnding> ZombieEnding::Instance;

void ZombieEnding::Awake() {
  Instance.Claim(this);
  Base_Panel::Awake();
}

void ZombieEnding::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

std::optional<glm::vec3> ZombieEnding::CameraTarget(std::optional<glm::vec3> overridePosition) {
  // A given point returns before the king is looked up, so no worker is stopped for it.
  if (overridePosition) return overridePosition;
  King* king = King::Instance.Get();
  if (!king) return std::nullopt;
  if (Worker* walking = king->KingWorker()) {
    // The king worker may be fleeing or chasing in the outbreak: it stands still for the card.
    if (Object_Movement* movement = walking->ObjectMovement()) movement->ForceStopSenseMovingCoroutine();
    if (Object_Animation* animation = walking->ObjectAnimation()) animation->PlayIdle(false);
    return walking->transform().Position();
  }
  return king->transform().Position();
}

void ZombieEnding::KingdomWins(std::optional<glm::vec3> overridePosition, std::optional<std::string> overrideText) {
  SetBannerText(_kingdomWinText.Get(), overrideText);
  OnShow();
  // The king worker is stopped for the card only when the camera is to go to him.
  if (Camera_Lerp_To_Target::Instance) MoveCamera(CameraTarget(overridePosition));
  ShowBanner(true);
}

void ZombieEnding::ZombiesWin(glm::vec3 position, std::optional<std::string> overrideText) {
  SetBannerText(_zombieWinText.Get(), overrideText);
  OnShow();
  MoveCamera(position);
  ShowBanner(false);
}

// A given text stays: the label's translation would write over it when its banner shows, so it
// pauses until an announcement comes without one.
void ZombieEnding::SetBannerText(Text* label, const std::optional<std::string>& text) {
  if (!label) return;
  // The translation component sits on the label's own object; a label without one just takes the
  // text.
  Localize* translation = label->gameObject().GetComponent<Localize>();
  if (text) {
    if (translation) translation->SetEnabled(false);
    label->SetText(*text);
  } else if (translation && !translation->Enabled()) {
    // Reached only when an earlier announcement with its own text paused the translation.
    // Switching it on again is not enough: OnLocalize writes the translated words over the text
    // left behind.
    translation->SetEnabled(true);
    translation->OnLocalize(true);
  }
}

void ZombieEnding::OnShow() {
  // The follower lets go first, so that it does not compete with the move MoveCamera starts next.
  if (Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get()) follow->UnfollowTarget();
  if (Hider* hider = Hider::Instance.Get()) hider->HideBubble();
  if (Lower_Panel* bars = Lower_Panel::Instance.Get()) bars->ForceHide();
  ShowPanel(0, false, false);
  // After the panel shows: a panel's showing takes the blocker's screen down, and the card
  // lets no tap through until it has closed.
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(TapBlockTimer());
}

void ZombieEnding::MoveCamera(std::optional<glm::vec3> target) {
  Camera_Lerp_To_Target* mover = Camera_Lerp_To_Target::Instance.Get();
  // Without a target the zoom is skipped too, so the view stays wholly as it was.
  if (!mover || !target) return;
  mover->LerpTo(*target, CAMERA_MOVE_TIMER);
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(CAMERA_ZOOM, CAMERA_ZOOM_TIMER);
}

void ZombieEnding::ShowBanner(bool isKingdom) {
  if (_fadeAnimationObject) _fadeAnimationObject->SetActive(true);
  if (_zombieEndingFadeAnimation) _zombieEndingFadeAnimation->PlayFadeIn(_delayFadeIn, false);
  // A fade-out still pending from an earlier announcement is dropped, so the wait starts again
  // from this one.
  CancelInvoke(FADE_OUT);
  // With the default times, counted from here: FadeOut at 2.0 seconds, DoneFadeOut at 3.0 and
  // DoneShowWhoWon at 5.0. The taps stay blocked for 1.0 + 2.0 + 0.5 = 3.5 seconds, which outlasts
  // DoneFadeOut.
  Invoke(FADE_OUT, _toToFadeOut, [this] { FadeOut(); });
  // Both objects are set each time, so a banner left from the other result goes off.
  if (_kingdomWinsObject) _kingdomWinsObject->SetActive(isKingdom);
  if (_zombiesWinObject) _zombiesWinObject->SetActive(!isKingdom);
}

void ZombieEnding::FadeOut() {
  if (_zombieEndingFadeAnimation) _zombieEndingFadeAnimation->PlayFadeOut(0.0f, false);
  Invoke(DONE_FADE_OUT, _timeToDisableObjectAfterFadeOut, [this] { DoneFadeOut(); });
}

void ZombieEnding::DoneFadeOut() {
  // The outbreak is cleared 2 seconds after this step, not together with the card's closing.
  Invoke(DONE_SHOW_WHO_WON, DONE_SHOW_WHO_WON_TIMER, [this] { DoneShowWhoWon(); });
  // A power trial keeps the village's view as the trial left it.
  if (!GodModePowerPanel::isFreeUsing) {
    if (Hider* hider = Hider::Instance.Get()) hider->ShowBubble();
    // After a move to the auto battler the bubbles come back but the village's main menu does not.
    if (!AutoBattlerController::isWentToAutoBattler)
      if (Lower_Panel* bars = Lower_Panel::Instance.Get())
        bars->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, true);
  }
  if (_fadeAnimationObject) _fadeAnimationObject->SetActive(false);
  if (_kingdomWinsObject) _kingdomWinsObject->SetActive(false);
  if (_zombiesWinObject) _zombiesWinObject->SetActive(false);
  HidePanel(false, false, HIDE_TIMER, false, true);
}

void ZombieEnding::DoneShowWhoWon() {
  // The card also closes battle rounds, where there may be no outbreak to clear.
  if (Zombie* zombie = Zombie::Instance.Get()) zombie->ClearZombie();
}

bool ZombieEnding::Announce(bool isKingdomWin, glm::vec3 position, std::optional<std::string> overrideText) {
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return false;
  // The callback holds its own copies of the arguments, as the card may be there only after
  // Announce has returned. A true result therefore means the card was asked for, not that it has
  // been shown.
  spawner->Spawn(PANEL_TYPE, [isKingdomWin, position, text = std::move(overrideText)] {
    ZombieEnding* card = Instance.Get();
    if (!card) return;
    if (isKingdomWin)
      card->KingdomWins(position, text);
    else
      card->ZombiesWin(position, text);
  });
  return true;
}

}  // namespace thornveil
