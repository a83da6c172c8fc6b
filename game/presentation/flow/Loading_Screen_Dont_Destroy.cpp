/*
 * Keeps one overlay alive across scene switches. The load controller's onLoadScene event raises
 * it, and onDestroyLoadingScreen starts the routine that takes it down. That routine polls the
 * Scene_Modes flags, runs the animator for one second, then hides both the overlay and the load
 * controller's object.
 */
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Loading_Screen_Dont_Destroy> Loading_Screen_Dont_Destroy::Instance;

namespace {
bool OwnSceneFlag() { return Scene_Modes::isWentToMuseumInside || Scene_Modes::isWentToAutoBattler; }
}  // namespace

void Loading_Screen_Dont_Destroy::Awake() {
  isStillOnLoadingScreen = true;
  if (Instance && Instance.Get() != this) {
    _isDuplicate = true;
    Destroy(&gameObject());
    return;
  }
  Instance.Claim(this);
  DontDestroyOnLoad(&gameObject());
  subscriptions_ += Load_Scene_Controller::onLoadScene().Subscribe([this] { OnSceneStartLoading(); });
  subscriptions_ += Load_Scene_Controller::onDestroyLoadingScreen().Subscribe([this] { OnSceneLoaded(); });
}

void Loading_Screen_Dont_Destroy::OnDestroy() {
  subscriptions_.Clear();
  if (!_isDuplicate) Instance.Release(this);
}

void Loading_Screen_Dont_Destroy::OnSceneStartLoading() {
  gameObject().SetActive(true);
  isStillOnLoadingScreen = true;
  if (_animator) _animator->SetEnabled(false);
}

void Loading_Screen_Dont_Destroy::OnSceneLoaded() {
  // Stops an earlier blend first, so two never run at once.
  if (blend_) StopRoutine(blend_);
  gameObject().SetActive(true);
  blend_ = StartRoutine(BlendOut());
}

// In a world scene the reorder flag must rise and fall again before the fade-in flag counts; the
// museum and auto-battler wait for the fade-in alone.
Routine Loading_Screen_Dont_Destroy::BlendOut() {
  while (!(Scene_Modes::isReorderNow || OwnSceneFlag())) co_await WaitFrame{};
  while (!(Scene_Modes::isScreenFadeInNow && (!Scene_Modes::isReorderNow || OwnSceneFlag()))) co_await WaitFrame{};
  if (Scene_Modes::isFocusInvader) {
    // Waits at most 5 unscaled seconds, so an invader that never gets ready cannot hold the
    // overlay up.
    const double until = Game_Clock::UnscaledSinceStart() + INVADER_SPAWN_TIME_OUT;
    while (!Scene_Modes::isInvaderReadyToFocus && Game_Clock::UnscaledSinceStart() < until) co_await WaitFrame{};
  }
  if (_animator) _animator->SetEnabled(true);
  co_await WaitSeconds{1.0};
  isStillOnLoadingScreen = false;
  if (_animator) _animator->SetEnabled(false);
  // Restored so the next load starts opaque.
  if (_canvasGroup) _canvasGroup->alpha = 1.0f;
  if (Load_Scene_Controller::Instance) Load_Scene_Controller::Instance->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace thornveil
