#pragma once
// A curve of keys set at design time (easing of glides and zooms, zoom limits). Between two keys
// it eases in and out, or runs straight when made linear; outside the keys it holds the end value.
#include <vector>

namespace thornveil::engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys, bool linear = false);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  bool Empty() const { return keys_.empty(); }
  const std::vector<CurveKey>& Keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
  bool linear_ = false;
};

}  // namespace thornveil::engine
