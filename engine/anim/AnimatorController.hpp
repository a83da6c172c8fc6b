#pragma once
// An animation controller asset: named states, each playing one clip of a length in seconds,
// with events at normalised times that call a method by name on the animated object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

struct AnimationEvent {
  float normalizedTime = 0.0f;  // 0 start of the clip, 1 its end
  std::string functionName;
};

struct AnimatorState {
  std::string name;
  float clipLength = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<AnimationEvent> events;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  AnimatorState& AddState(std::string name, float clipLength, bool loop = false);
  const AnimatorState* FindState(std::string_view name) const;
  const std::vector<AnimatorState>& States() const { return states_; }

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
};

using AnimatorControllerRef = std::shared_ptr<AnimatorController>;

}  // namespace thornveil::engine
