/*
 * Runs the end-of-round scene as a single coroutine that works in turn on the engine's time scale,
 * the shared camera movers, a fade sprite and a copied unit sprite. Starting it again stops the
 * running one, so a scene cut short does not reach its callback. The slowed flag is shared with
 * the disable hook, which uses it to bring the time scale back. Scene objects and singletons are
 * looked up again after waits, since they can vanish while the coroutine is suspended.
 */
#include "game/autobattler/AutoBattlerEnding.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void AutoBattlerEnding::ShowCinematic(WorkerSense* lastDeadUnit, Callback callback, bool isPlayerLose,
                                      bool isForceClear, bool isStopBattle, bool isAlwayBlack) {
  StopRoutine(_cinematicCoroutine);
  // The unit travels as a handle because it may be destroyed during the opening delay.
  _cinematicCoroutine = StartRoutine(CinematicCoroutine(engine::Handle<WorkerSense>(lastDeadUnit), std::move(callback),
                                                        isPlayerLose, isForceClear, isStopBattle, isAlwayBlack));
}

void AutoBattlerEnding::LerpAndZoom(float zoomHeight, float zoomLerpTimer, glm::vec3 lerpPosition,
                                    float positionLerpTimer) {
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(zoomHeight, zoomLerpTimer, 0.0f, true);
  if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Instance.Get())
    lerp->LerpTo(lerpPosition, positionLerpTimer, {}, true);
}

void AutoBattlerEnding::SetTimeScale(float scale) {
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->SetTimeScale(scale);
}

void AutoBattlerEnding::RestoreTimeScale() {
  // Without a slowdown of its own this does nothing, so a disable at another time leaves a time
  // scale set elsewhere alone.
  if (!_isSlowed) return;
  _isSlowed = false;
  SetTimeScale(1.0f);
}

void AutoBattlerEnding::SetFadeColor(const glm::vec4& from, const glm::vec4& to, float t) {
  if (engine::SpriteRenderer* fade = _screenFadeRenderer.Get())
    fade->color = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

engine::Routine AutoBattlerEnding::CinematicCoroutine(engine::Handle<WorkerSense> lastDeadUnit, Callback callback,
                                                      bool isPlayerLose, bool isForceClear, bool isStopBattle,
                                                      bool isAlwayBlack) {
  co_await engine::WaitSeconds{_delayToShow};
  SetTimeScale(_timeScaleZoomInPhase);
  _isSlowed = true;
  // Resolved only after the delay: a fighter gone by then sends the camera to the origin and
  // leaves no picture to copy.
  const WorkerSense* dead = lastDeadUnit.Get();
  const glm::vec3 deadPosition = dead ? dead->transform().Position() : glm::vec3(0.0f);
  LerpAndZoom(_cameraHeight, _cameraLerpTimer, deadPosition, _cameraLerpTimer);
  const Worker* worker = dead ? dead->TheWorker() : nullptr;
  const engine::SpriteRenderer* source = worker ? worker->spriteRenderer.Get() : nullptr;
  if (engine::SpriteRenderer* copy = _unitRenderer.Get(); copy && source) {
    // A picture-made sprite has no key; showing one clears the key, so the key goes on after.
    copy->ShowTextureSprite(source->ShownTextureSprite());
    copy->spriteKey = source->spriteKey;
    copy->atlas = source->atlas;
    copy->frame = source->frame;
    copy->SetSize(source->Size());
    copy->flipX = source->flipX;
    copy->color = source->color;
    if (engine::GameObject* holder = _unitObject.Get()) {
      // Only the depth differs from the place of the fall: a fighter at z 0 gets its copy at 1.5.
      holder->transform().SetPosition(deadPosition + glm::vec3(0.0f, 0.0f, Z_OFFSET));
      holder->SetActive(true);
    }
  }
  // Half the configured camera time, 0.5 with the default 1, so the fade does not wait for the
  // full dive.
  co_await engine::WaitSeconds{_cameraLerpTimer / DIVIDER};

  if (engine::SpriteRenderer* fade = _screenFadeRenderer.Get()) fade->gameObject().SetActive(true);
  // Time steps before the colour is set, so of a 2 s fade 0.5 s left draws t = 0.75, and the last
  // pass draws t = 1. A fade time of 0 skips the loop.
  for (float left = _screenFadeTimer; left > 0.0f;) {
    left = TimerUpdate::UpdateWithoutSpeedMultiplier(left);
    SetFadeColor(_startFadeColor, _endFadeColor,
                 _screenFadeTimer > 0.0f ? (_screenFadeTimer - left) / _screenFadeTimer : 1.0f);
    co_await engine::WaitFrame{};
  }

  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  LerpAndZoom(battle ? battle->GetCameraHigh() : AutoBattlerController::CAMERA_HIGH_LOCK, _screenFadeTimer,
              battle ? battle->CenterPosition() : glm::vec3(0.0f), _screenFadeTimer);
  SetTimeScale(_timeScaleZoomOutPhase);
  // From here a disable no longer touches the time scale.
  _isSlowed = false;

  const float clearTimer = _screenFadeTimer / DIVIDER;
  // The loop runs even for a screen that stays dark, so both cases take equally long before the
  // banner and the callback.
  for (float left = clearTimer; left > 0.0f;) {
    left = TimerUpdate::UpdateWithoutSpeedMultiplier(left);
    if (!isAlwayBlack)
      SetFadeColor(_endFadeColor, _startFadeColor, clearTimer > 0.0f ? (clearTimer - left) / clearTimer : 1.0f);
    co_await engine::WaitFrame{};
  }
  if (!isAlwayBlack)
    if (engine::SpriteRenderer* fade = _screenFadeRenderer.Get()) fade->gameObject().SetActive(false);

  Scriptable_Object_Holder* holder = DataHolder::Data();
  const int maximumStage = holder ? holder->GetCurrentAutoBattlerSetupData().maximumStage : 0;
  battle = AutoBattlerController::Instance.Get();
  const int stage = battle ? battle->CurrentStage() : 0;
  AutoBattlerInformationsPanel* banner = AutoBattlerInformationsPanel::Instance.Get();
  // Stages count from 0 and maximumStage from 1: of 3 stages, winning stage 2 still passes (3 >=
  // 3), while a match of one stage gets no banner.
  if (!isPlayerLose && maximumStage >= 2 && maximumStage >= stage + 1 && banner && !AutoBattlerController::IsBossMode())
    co_await engine::WaitSeconds{banner->StageClear()};

  // The copy stays up through the banner's wait and goes just before the round is counted.
  if (engine::GameObject* holderObject = _unitObject.Get()) holderObject->SetActive(false);
  if (callback) callback(isPlayerLose, isForceClear, isStopBattle);
}

}  // namespace thornveil
