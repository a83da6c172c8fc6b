/*
 * Animates an object's scale for hits, deaths, hiding and showing. PlayTakeDamage picks the kind
 * and restarts the timer, and Update turns elapsed time into a fraction f and applies it. Normal
 * runs two phases, out and back, while the others run one. ForceStop blocks further plays until
 * one is told to skip that block.
 */
#include "game/presentation/effects/Take_Damage_Animation.hpp"

#include <algorithm>

#include "game/data/SettingConst.hpp"
#include "game/presentation/effects/DeadParticlePooling.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void Take_Damage_Animation::Start() {
  if (!_isSkipSetEnableOnStart) SetEnabled(false);
  // Half the full length, since Normal spends one half going out and one coming back.
  _animationLength = animationLength * 0.5f;
}

void Take_Damage_Animation::Setup(Direction direction, float length, float scale) {
  _direction = direction;
  animationLength = length;
  _scale = scale;
  _animationLength = animationLength * 0.5f;
}

void Take_Damage_Animation::PlayTakeDamage(bool isSkipFoceStopCondition, AnimationType animationType, float length,
                                           float scale) {
  if (SettingConst::IsLowSpec() || IsDestroyPending()) return;
  if (_isForceStop && !isSkipFoceStopCondition) return;
  _animationType = animationType;
  // This length is for one phase and is not halved: 0.2 makes a Normal hit last 0.4 seconds, while
  // 0.2 through Setup makes it 0.2. Zero or less keeps the current value, and a given one stays
  // for later hits.
  if (length > 0.0f) _animationLength = length;
  if (scale > 0.0f) _scale = scale;
  _isForceStop = false;
  // Clears what an interrupted animation left behind. Show sets its own scale from the first
  // Update.
  if (animationType != AnimationType::Show) transform().SetLocalScale(_normalScale);
  if (!gameObject().ActiveInHierarchy()) return;
  _animateTimer = 0.0f;
  _isReverseToNormal = false;
  _isAnimate = true;
  // Update drops out of the frame calls when idle, so a new hit must ask for them again.
  SetWantsUpdate(true);
  SetEnabled(true);
  // If Start runs after this call, it must not disable the animation just begun.
  _isSkipSetEnableOnStart = true;
}

void Take_Damage_Animation::ForceStop() {
  _isAnimate = false;
  transform().SetLocalScale(_normalScale);
  SetEnabled(false);
  _isForceStop = true;
}

void Take_Damage_Animation::AutoBattlerRevive() {
  transform().SetLocalScale(_normalScale);
  gameObject().SetActive(true);
}

// Puts the scale on one axis and leaves the others at 1; All applies it to each axis.
glm::vec3 Take_Damage_Animation::Along(float s) const {
  switch (_direction) {
    case Direction::X: return {s, 1.0f, 1.0f};
    case Direction::Y: return {1.0f, s, 1.0f};
    case Direction::Z: return {1.0f, 1.0f, s};
    case Direction::All: break;
  }
  return glm::vec3(s);
}

void Take_Damage_Animation::Update() {
  // Resting between hits: off the frame calls until the next one.
  if (!_isAnimate) {
    SetWantsUpdate(false);
    return;
  }
  _animateTimer += effect_time::GameDelta();
  // A phase of no length is over at once instead of dividing by zero.
  float f = _animationLength > 0.0f ? std::clamp(_animateTimer / _animationLength, 0.0f, 1.0f) : 1.0f;
  bool phaseOver = f >= 1.0f;
  switch (_animationType) {
    case AnimationType::Normal:
      if (!_isReverseToNormal) {
        // With NORMAL_SCALE at 1 and _scale at 1.2, f = 0.5 gives 1.1.
        transform().SetLocalScale(Along(NORMAL_SCALE + (_scale - NORMAL_SCALE) * f));
        if (phaseOver) {
          // The way back needs a timer of its own, starting at zero.
          _animateTimer = 0.0f;
          _isReverseToNormal = true;
        }
      } else {
        transform().SetLocalScale(Along(_scale + (NORMAL_SCALE - _scale) * f));
        if (phaseOver) {
          // Ends on the exact resting scale, on all axes.
          transform().SetLocalScale(_normalScale);
          _isAnimate = false;
          SetEnabled(false);
        }
      }
      break;
    case AnimationType::Pixel:
      transform().SetLocalScale({1.0f, 1.0f, 1.0f + (_scale - 1.0f) * f});
      if (phaseOver) {
        _isAnimate = false;
        SetEnabled(false);
        // The place is read before the object is hidden, and the puff appears one unit further
        // along z.
        glm::vec3 at = transform().Position() + glm::vec3(0.0f, 0.0f, 1.0f);
        gameObject().SetActive(false);
        if (DeadParticlePooling::Instance) DeadParticlePooling::Instance->Spawn(at, 1.0f);
      }
      break;
    // Hide and Show leave _isAnimate set, so the end scale is written again each frame until
    // ForceStop or another play.
    case AnimationType::Hide: transform().SetLocalScale(glm::vec3(1.0f + (_scale - 1.0f) * f)); break;
    case AnimationType::Show: transform().SetLocalScale(glm::vec3(_scale + (1.0f - _scale) * f)); break;
    case AnimationType::Bounce: break;
  }
}

}  // namespace thornveil
