/*
 * Plays a pop through one integer animator parameter and settles the object once the clip's time
 * is up. Awake and OnEnable lead to Setup, which goes idle, runs the pop at once or schedules it;
 * Run starts the pop and Update counts it down. _isSetup links them: Setup does nothing while it
 * is set unless forced, and Update counts only while it is set.
 */
#include "game/presentation/effects/Animator_Controller.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void Animator_Controller::SetKey(int key) {
  if (animator) animator->SetInteger(ANIMATOR_PARAMETER, key);
}

int Animator_Controller::Key() const { return animator ? animator->GetInteger(ANIMATOR_PARAMETER) : 0; }

void Animator_Controller::SetAnimatorOn(bool on) {
  if (animator) animator->SetEnabled(on);
}

void Animator_Controller::Awake() {
  _isSetup = false;
  Setup(false);
}

void Animator_Controller::OnEnable() {
  // Run switches the component on itself; set-up on that enable would undo the pop it starts.
  if (isRunning_) return;
  Setup(false);
}

void Animator_Controller::OnDisable() {
  _isSetup = false;
  if (isTurnAnimatorOffWhenDeactive) SetAnimatorOn(false);
}

void Animator_Controller::Setup(bool isForce) {
  if (_isSetup && !isForce) return;
  // OnDisable clears _isSetup, so the flag is set after this call, not before it.
  SetEnabled(false);
  _clipLength = 0.0f;
  _isSetup = true;
  if (isScaleToZeroWhenEnabled) transform().SetLocalScale(glm::vec3(0.0f));
  if (_isIdleOnEnable) {
    SetKey(isUseIdlePanelAnimation ? 3 : 2);
    return;
  }
  if (!isTriggerOnEnable) return;
  if (!isRandomizeDelayOnEnable) {
    Run();
    return;
  }
  SetAnimatorOn(false);
  if (objToTurnOffWhenPlayed) objToTurnOffWhenPlayed->SetActive(false);
  // Drops a pop still waiting from an earlier set-up, so only the newest delay counts.
  CancelInvoke("Run");
  Invoke("Run", engine::Random::Range(minRandomizeDelay, maxRandomizeDelay), [this] { Run(); });
}

void Animator_Controller::Run() {
  SetEnabled(false);
  if (objToTurnOffWhenPlayed) objToTurnOffWhenPlayed->SetActive(true);
  // The delayed set-up or the end of an earlier pop may have left the animator off.
  SetAnimatorOn(true);
  int key = Key();
  // Two pop values alternate, so a repeated Run still changes the key: 0 gives 1, while 1 or idle
  // 2 gives 0.
  if (isUseIdlePanelAnimation)
    SetKey(key == 4 ? 5 : 4);
  else
    SetKey(key == 0 ? 1 : 0);
  // Without a clip the length is 0 and the next Update ends the pop.
  _clipLength = popUpAnimationClip ? popUpAnimationClip->length : 0.0f;
  _isSetup = true;
  isRunning_ = true;
  SetEnabled(true);
  isRunning_ = false;
}

void Animator_Controller::Update() {
  if (!_isSetup) return;
  _clipLength = std::max(0.0f, _clipLength - effect_time::FrameDelta());
  if (_clipLength > 0.0f) return;
  _isSetup = false;
  if (isTurnAnimatorOffWhenPlayed)
    SetAnimatorOn(false);
  else
    SetKey(isUseIdlePanelAnimation ? 3 : 2);
  if (objToTurnOffWhenPlayed) objToTurnOffWhenPlayed->SetActive(!isTurnObjOffWhenPlayed);
}

void Animator_Controller::ForceDisableAnim() { SetAnimatorOn(false); }

void Animator_Controller::PlayScaleDownCloseAnimation() {
  SetKey(isUseIdlePanelAnimation ? PANEL_POP_DOWN : WORLD_POP_DOWN);
}

}  // namespace thornveil
