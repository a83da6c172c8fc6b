/*
 * Shows an object by growing it in a straight line from a start size to its target size, or by
 * hiding it and bouncing it in after a delay. PlaySpawn starts the growth that Update carries out;
 * DelaySpawn stops it and leaves the rest to the bounce component.
 */
#include "game/presentation/effects/Resource_Scale_Animation.hpp"

#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/effects/Effect_Time.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"

namespace thornveil {

void Resource_Scale_Animation::Start() {
  // PlaySpawn may have run before Start, and its growth must not be cut short.
  if (!_isAnimating) ResetVariable();
}

void Resource_Scale_Animation::Setup(bool isResetScaleOnStart, float length, float startScale, float target) {
  _isResetScaleOnStart = isResetScaleOnStart;
  animationLength = length;
  _startScale = startScale;
  targetScale = target;
}

void Resource_Scale_Animation::ResetVariable() {
  _isAnimating = false;
  if (_isResetScaleOnStart) transform().SetLocalScale(glm::vec3(targetScale));
}

void Resource_Scale_Animation::PlaySpawn() {
  if (SettingConst::IsLowSpec()) return;
  SetEnabled(true);
  // Skips the growth; Update then finds nothing to animate and disables the component.
  if (Loading_Screen_Dont_Destroy::isStillOnLoadingScreen || Debugger::isCheatFastKillingResource) {
    ResetVariable();
    return;
  }
  // A second call during the growth lets it run on instead of starting over.
  if (_isAnimating) return;
  if (!gameObject().ActiveInHierarchy()) {
    transform().SetLocalScale(glm::vec3(targetScale));
    return;
  }
  transform().SetLocalScale(glm::vec3(_startScale));
  _currentTiming = 0.0f;
  _isAnimating = true;
}

void Resource_Scale_Animation::DelaySpawn(float delaySpawn) {
  SetEnabled(false);
  _isAnimating = false;
  transform().SetLocalScale(glm::vec3(0.0f));
  _currentTiming = 0.0f;
  // Drops an earlier delayed call, so repeated calls leave one bounce, timed from the last.
  CancelInvoke("PlayBouncyScale");
  Invoke("PlayBouncyScale", delaySpawn, [this] { PlayBouncyScale(); });
}

void Resource_Scale_Animation::PlayBouncyScale() {
  if (_bouncyAnimation) _bouncyAnimation->PlayBouncyNow();
}

void Resource_Scale_Animation::Update() {
  if (!_isAnimating) {
    SetEnabled(false);
    return;
  }
  if (_currentTiming < animationLength) {
    _currentTiming += effect_time::GameDelta();
    // From 0 to 1 over 0.3 seconds, 0.15 gives 0.5. The timer is not clamped, so a last step at
    // 0.32 gives about 1.07, and the next frame sets the exact target.
    transform().SetLocalScale(glm::vec3(_startScale + (targetScale - _startScale) * _currentTiming / animationLength));
    return;
  }
  transform().SetLocalScale(glm::vec3(targetScale));
  _isAnimating = false;
}

}  // namespace thornveil
