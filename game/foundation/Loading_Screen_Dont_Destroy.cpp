/*
 * Keeps one loading screen alive across scene loads, shows it when a load starts and blends it out
 * afterwards. Awake claims Instance and subscribes to the loading controller's two events. One
 * shows the screen with its animator stopped; the other starts BlendOut, which polls flags of
 * other classes before it plays the animator and hides the screen.
 */
#include "game/foundation/Loading_Screen_Dont_Destroy.hpp"

#include "engine/core/Engine.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/foundation/Load_Scene_Controller.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/Cutscene.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Loading_Screen_Dont_Destroy> Loading_Screen_Dont_Destroy::Instance;

namespace {
bool OwnSceneFlag() { return Museum::isWentToMuseumInside || AutoBattlerController::isWentToAutoBattler; }
}  // namespace

void Loading_Screen_Dont_Destroy::Awake() {
  isStillOnLoadingScreen = true;
  if (Instance && Instance.Get() != this) {
    // Marked so that OnDestroy leaves the first screen's claim on Instance alone.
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
  // A repeated event restarts the blend, so two routines do not run side by side.
  if (blend_) StopRoutine(blend_);
  gameObject().SetActive(true);
  blend_ = StartRoutine(BlendOut());
}

// An ordinary scene must first be seen reordering, then finished with it while the fade-in runs.
// With an own-scene flag set, the fade-in alone is enough.
Routine Loading_Screen_Dont_Destroy::BlendOut() {
  while (!(ReLogin_ReOrder::isReorderNow || OwnSceneFlag())) co_await WaitFrame{};
  while (!(Cutscene::isScreenFadeInNow && (!ReLogin_ReOrder::isReorderNow || OwnSceneFlag()))) co_await WaitFrame{};
  if (AutoBattlerController::isFocusInvader) {
    // After this deadline the blend goes on even if no invader is ready.
    const double until = Time::unscaledTime() + INVADER_SPAWN_TIME_OUT;
    while (!InvaderSpawner::isReadyToFocus && Time::unscaledTime() < until) co_await WaitFrame{};
  }
  if (_animator) _animator->SetEnabled(true);
  co_await WaitSeconds{1.0};
  isStillOnLoadingScreen = false;
  if (_animator) _animator->SetEnabled(false);
  if (_canvasGroup) _canvasGroup->alpha = 1.0f;
  if (Load_Scene_Controller::Instance) Load_Scene_Controller::Instance->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace thornveil
