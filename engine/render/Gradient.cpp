/*
 * Sorts the colour keys by time once, then blends all four channels, alpha included, between the
 * two keys around the asked time.
 */
#include "engine/render/Gradient.hpp"

#include <algorithm>

namespace thornveil::engine {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
  // Keys with equal times keep their given order, which makes a hard colour change there.
  std::stable_sort(keys_.begin(), keys_.end(), [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float time) const {
  if (keys_.empty()) return glm::vec4(1.0f);
  if (time <= keys_.front().time) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const auto& a = keys_[i - 1];
    const auto& b = keys_[i];
    // The first key at or past the time ends the search. With keys at 0 and 1, time 0.25 gives
    // three quarters of the first colour.
    if (time > b.time) continue;
    float span = b.time - a.time;
    float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.color + (b.color - a.color) * f;
  }
  return keys_.back().color;
}

bool Gradient::operator==(const Gradient& o) const {
  if (keys_.size() != o.keys_.size()) return false;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i].time != o.keys_[i].time || keys_[i].color != o.keys_[i].color) return false;
  return true;
}

}  // namespace thornveil::engine
