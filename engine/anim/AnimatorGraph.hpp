#pragma once
// What an animation controller asset plays: named states, each one clip of a length in seconds,
// with events at normalised times that call a method by name on the animated object. Graphs are
// registered under the controller's asset key, which is how an animator finds its own.
#include <cstdint>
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
  // Sprite keys the state shows in turn over one pass of its clip; empty leaves the sprite alone.
  std::vector<std::string> frames;

  // The frame shown at a normalised time: a looping clip wraps, one that does not holds its last
  // frame from its end on; -1 without frames.
  int FrameAt(float normalizedTime) const;
};

// From any state: while the int parameter equals the value, the animator goes to the state.
struct AnimatorTransition {
  std::string parameter;
  int equals = 0;
  std::string to;
};

class AnimatorGraph {
 public:
  AnimatorState& AddState(std::string name, float clipLength, bool loop = false);
  const AnimatorState* FindState(std::string_view name) const;
  const std::vector<AnimatorState>& States() const { return states_; }
  void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  // The first frame of the first state that has frames; empty when none has.
  std::string FirstFrame() const;

  static void Register(const std::string& controllerKey, std::shared_ptr<const AnimatorGraph> graph);
  static std::shared_ptr<const AnimatorGraph> Find(std::string_view controllerKey);
  static void Reset();
  // Moves with every Register and Reset: what Find answered holds while the number stays.
  static std::uint64_t Generation();

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace thornveil::engine
