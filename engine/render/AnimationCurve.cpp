/*
 * Sorts the keys once by time, then finds the pair around the asked time and blends their values.
 */
#include "engine/render/AnimationCurve.hpp"

#include <algorithm>

namespace thornveil::engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, bool linear) : keys_(std::move(keys)), linear_(linear) {
  // Stable, so keys sharing a time keep their given order and make a step: at that time the
  // earlier one's value holds, just after it the blend starts from the last one.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}});
}
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}}, true);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written negated so that a NaN time also gets the first value.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const CurveKey& a = keys_[i - 1];
    const CurveKey& b = keys_[i];
    if (time > b.time) continue;
    float span = b.time - a.time;
    float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    // Smoothstep, flat at both keys: a quarter of the way gives 0.15625, halfway stays 0.5.
    if (!linear_) f = f * f * (3.0f - 2.0f * f);
    return a.value + (b.value - a.value) * f;
  }
  return keys_.back().value;
}

}  // namespace thornveil::engine
