/*
 * Fills a ring image by elapsed time over cast time and gives the object back once it is full.
 * Initialize resets the ring for reuse, Update advances and draws it, and Finish tries the ways
 * back in order: the object's own returner, the pool that lists it as in use, then plain
 * deactivation.
 */
#include "game/godpowers/GodCastTime.hpp"

#include <algorithm>

#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/godpowers/GodCastTimePooling.hpp"

namespace thornveil {

void GodCastTime::Initialize(float castTime, bool isSpeedMultipler) {
  _currentCastTime = 0.0f;
  _castTime = castTime;
  _isSpeedMultipler = isSpeedMultipler;
  gameObject().SetActive(true);
  // A cast with no time left would divide 0 by 0 and never fill.
  if (!(_castTime > 0.0f)) {
    Finish();
    return;
  }
  Show();
}

float GodCastTime::Progress() const {
  // The negated test also catches NaN. Counting such a cast as complete lets Finish draw a full
  // ring without dividing.
  if (!(_castTime > 0.0f)) return 1.0f;
  return std::clamp(_currentCastTime / _castTime, 0.0f, 1.0f);
}

void GodCastTime::Update() {
  // Both branches add unscaled time, since the multiplier is 1; the flag only chooses between game
  // time and frame time.
  _currentCastTime = _isSpeedMultipler ? TimerUpdate::UpdateIncrease(_currentCastTime, 1.0f)
                                       : TimerUpdate::UpdateIncreaseWithoutSpeedMultiplier(_currentCastTime);
  Show();
  if (Progress() >= 1.0f) Finish();
}

void GodCastTime::Show() {
  if (engine::Image* ring = _castTimeFillAmount.Get()) ring->SetFillAmount(Progress());
}

void GodCastTime::Finish() {
  Show();
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>(); returner && returner->Pool()) {
    returner->ForceReturn();
    return;
  }
  if (GodCastTimePooling* pool = GodCastTimePooling::Instance.Get()) {
    const auto& using_ = pool->UsingObjects();
    // Return is called only for an object this pool has lent out; any other ring falls through to
    // being switched off.
    if (std::any_of(using_.begin(), using_.end(), [this](const auto& o) { return o.Get() == &gameObject(); })) {
      pool->Return(&gameObject());
      return;
    }
  }
  gameObject().SetActive(false);
}

}  // namespace thornveil
