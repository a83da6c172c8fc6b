#pragma once
// Plays the states of a controller and holds its parameters. A disabled animator stands still.
// Time runs at the frame time × speed (unscaled time when updateUnscaled is set); a clip that
// does not loop holds its last frame. A state with frames shows them on the sprite renderer beside
// the animator, spread over its clip; a state without keeps the sprite shown (the controller's
// first frame while the animator has shown none, as before any state plays).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/ComponentCache.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class SpriteRenderer;

class Animator : public Component {
 public:
  // The controller asset; its key names the graph of states it plays.
  AnimatorControllerPtr runtimeAnimatorController;
  float speed = 1.0f;
  bool updateUnscaled = false;

  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const;

  // Starts a state at a normalised time (0 its start). A name the controller does not know
  // is logged and changes nothing. layer is kept for callers that name one; there is one.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

  const std::string& CurrentState() const { return state_; }
  float NormalizedTime() const { return normalizedTime_; }
  bool IsPlaying(std::string_view state) const { return state_ == state; }
  // The states started lately, oldest first (what tests check): at least the last
  // PLAY_HISTORY_KEPT; older ones are let go, or a long session's units would gather millions.
  const std::vector<std::string>& PlayHistory() const { return history_; }
  static constexpr std::size_t PLAY_HISTORY_KEPT = 64;

  // Goes to the state of the first transition whose int parameter holds its value.
  void FollowTransitions();
  // Moves the clip on by seconds of animation time, firing the events passed on the way.
  void Advance(float seconds);
  std::shared_ptr<const AnimatorGraph> Graph() const;
  void Update() override;

 private:
  void FireEvents(const AnimatorState& s, float from, float to, bool includeFrom);
  void ShowFrame(const AnimatorGraph& graph, const AnimatorState& s);
  // The graph, the playing state and each transition's parameter and state, found by name once and
  // kept while the controller, the registered graphs, the graph's lists and the parameter names
  // stay as they were: a frame compares no names. (A controller's key is set before an animator
  // is given it.)
  const AnimatorGraph* CurrentGraph() const;
  const AnimatorState* CurrentStateIn(const AnimatorGraph& graph);
  struct TransitionLink {
    const int* parameter;     // the value in ints_, null while the animator has none by that name
    const AnimatorState* to;  // null when the graph has no such state
  };
  const std::vector<TransitionLink>& TransitionLinks(const AnimatorGraph& graph);

  // What the transitions last found nothing to do with: the parameters written, the links built
  // and the state then.
  std::uint64_t intsWritten_ = 0;
  std::uint64_t linksBuilt_ = 0;
  std::uint64_t settledInts_ = 0;
  std::uint64_t settledLinks_ = 0;
  const AnimatorState* settledState_ = nullptr;
  bool settled_ = false;
  mutable std::shared_ptr<const AnimatorGraph> graph_;
  // Held, so that no other controller comes to live at its address while it is the one compared.
  mutable std::shared_ptr<const AnimatorController> graphController_;
  mutable std::uint64_t graphGeneration_ = 0;
  mutable const AnimatorGraph* stateGraph_ = nullptr;
  const AnimatorState* stateFound_ = nullptr;
  const AnimatorState* statesData_ = nullptr;
  std::size_t statesSize_ = 0;
  std::vector<TransitionLink> links_;
  mutable const AnimatorGraph* linksGraph_ = nullptr;
  const AnimatorTransition* linksData_ = nullptr;
  std::size_t linksSize_ = 0;
  const AnimatorState* linksStatesData_ = nullptr;
  std::size_t linksStatesSize_ = 0;
  std::uint64_t linksIntNames_ = 0;
  std::uint64_t intNames_ = 0;  // moves when ints_ gains a name
  ComponentCache<SpriteRenderer> renderer_;

  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::string state_;
  float normalizedTime_ = 0.0f;
  bool firedStart_ = false;
  // What the sprite was last given, so an unchanged frame costs no look-up.
  const AnimatorState* shownState_ = nullptr;
  int shownFrame_ = -1;
  bool shownAny_ = false;
  const AnimatorGraph* firstFrameAsked_ = nullptr;
  std::vector<std::string> history_;
};

}  // namespace thornveil::engine
