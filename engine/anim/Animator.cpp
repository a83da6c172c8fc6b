#include "engine/anim/Animator.hpp"

#include <cmath>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil::engine {

void Animator::SetInteger(std::string_view name, int v) {
  ++intsWritten_;
  if (auto it = ints_.find(name); it != ints_.end()) {
    it->second = v;
    return;
  }
  ints_.emplace(std::string(name), v);
  ++intNames_;
}

int Animator::GetInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}
bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

const AnimatorGraph* Animator::CurrentGraph() const {
  const AnimatorController* controller = runtimeAnimatorController.get();
  if (!controller) return nullptr;
  const std::uint64_t generation = AnimatorGraph::Generation();
  if (controller != graphController_.get() || generation != graphGeneration_) {
    std::shared_ptr<const AnimatorGraph> found = AnimatorGraph::Find(controller->key);
    if (found != graph_) {
      // What was found in the old graph says nothing of the new one.
      stateGraph_ = nullptr;
      linksGraph_ = nullptr;
    }
    graph_ = std::move(found);
    graphController_ = runtimeAnimatorController;
    graphGeneration_ = generation;
  }
  return graph_.get();
}

std::shared_ptr<const AnimatorGraph> Animator::Graph() const { return CurrentGraph() ? graph_ : nullptr; }

const AnimatorState* Animator::CurrentStateIn(const AnimatorGraph& graph) {
  const auto& states = graph.States();
  if (stateGraph_ != &graph || statesData_ != states.data() || statesSize_ != states.size()) {
    stateGraph_ = &graph;
    statesData_ = states.data();
    statesSize_ = states.size();
    stateFound_ = graph.FindState(state_);
  }
  return stateFound_;
}

const std::vector<Animator::TransitionLink>& Animator::TransitionLinks(const AnimatorGraph& graph) {
  const auto& transitions = graph.Transitions();
  const auto& states = graph.States();
  if (linksGraph_ != &graph || linksData_ != transitions.data() || linksSize_ != transitions.size() ||
      linksStatesData_ != states.data() || linksStatesSize_ != states.size() || linksIntNames_ != intNames_) {
    links_.clear();
    ++linksBuilt_;
    for (const AnimatorTransition& t : transitions) {
      auto it = ints_.find(t.parameter);
      links_.push_back({it == ints_.end() ? nullptr : &it->second, graph.FindState(t.to)});
    }
    linksGraph_ = &graph;
    linksData_ = transitions.data();
    linksSize_ = transitions.size();
    linksStatesData_ = states.data();
    linksStatesSize_ = states.size();
    linksIntNames_ = intNames_;
  }
  return links_;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const AnimatorGraph* graph = CurrentGraph();
  const AnimatorState* found = graph ? graph->FindState(state) : nullptr;
  if (!found) {
    Log::Warning("Animator on " + gameObject().Name() + ": no state '" + std::string(state) + "'");
    return;
  }
  state_ = std::string(state);
  stateGraph_ = graph;
  statesData_ = graph->States().data();
  statesSize_ = graph->States().size();
  stateFound_ = found;
  normalizedTime_ = normalizedTime < 0 ? 0 : normalizedTime;
  firedStart_ = false;
  if (history_.size() >= 2 * PLAY_HISTORY_KEPT)
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(PLAY_HISTORY_KEPT));
  history_.push_back(state_);
  ShowFrame(*graph, *found);
}

void Animator::ShowFrame(const AnimatorGraph& graph, const AnimatorState& s) {
  std::string key;
  int index = s.FrameAt(normalizedTime_);
  if (index < 0) {
    // Asked once per controller: most controllers without frames have none in any state.
    if (shownAny_ || firstFrameAsked_ == &graph) return;
    firstFrameAsked_ = &graph;
    key = graph.FirstFrame();
    if (key.empty()) return;
    index = 0;
  } else {
    if (&s == shownState_ && index == shownFrame_) return;
    key = s.frames[static_cast<std::size_t>(index)];
  }
  auto* renderer = renderer_.Get(gameObject());
  if (!renderer) return;
  renderer->spriteKey = std::move(key);
  renderer->atlas.clear();
  renderer->frame = index;
  shownState_ = &s;
  shownFrame_ = index;
  shownAny_ = true;
}

void Animator::Update() {
  FollowTransitions();
  double dt = updateUnscaled ? Owner().UnscaledDeltaTime() : Owner().DeltaTime();
  Advance(static_cast<float>(dt) * speed);
}

void Animator::FollowTransitions() {
  if (!Enabled()) return;
  const AnimatorGraph* graph = CurrentGraph();
  if (!graph) return;
  const std::vector<TransitionLink>& links = TransitionLinks(*graph);
  const AnimatorState* current = CurrentStateIn(*graph);
  // The answer depends on the parameters, the links and the state alone: while none of them
  // changed since it last came out as staying put, it still does (and the values stay unread).
  if (settled_ && settledLinks_ == linksBuilt_ && settledInts_ == intsWritten_ && settledState_ == current) return;
  const std::vector<AnimatorTransition>& transitions = graph->Transitions();
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    if ((links[i].parameter ? *links[i].parameter : 0) != t.equals) continue;
    // The first transition that holds wins; being in its state already keeps the clip running.
    // (A state's name finds that state, so the same state means the same name.)
    if (links[i].to && links[i].to != current) {
      settled_ = false;
      Play(t.to, 0, 0.0f);
      return;
    }
    break;
  }
  settled_ = true;
  settledLinks_ = linksBuilt_;
  settledInts_ = intsWritten_;
  settledState_ = current;
}

void Animator::Advance(float seconds) {
  if (!Enabled()) return;
  if (state_.empty()) {
    // Nothing played yet: the sprite shows the controller's first frame, if it has frames.
    if (shownAny_) return;
    const AnimatorGraph* graph = CurrentGraph();
    if (!graph || firstFrameAsked_ == graph || graph->States().empty()) return;
    ShowFrame(*graph, graph->States().front());
    firstFrameAsked_ = graph;
    return;
  }
  const AnimatorGraph* graph = CurrentGraph();
  const AnimatorState* s = graph ? CurrentStateIn(*graph) : nullptr;
  if (!s) return;
  // An event's receiver may register graphs: the one played stays alive until the frame is shown.
  std::shared_ptr<const AnimatorGraph> keep;
  if (!s->events.empty()) keep = graph_;
  float length = s->clipLength > 0 ? s->clipLength : 0.0001f;
  float from = normalizedTime_;
  float to = from + seconds / length;
  bool includeFrom = !firedStart_;
  firedStart_ = true;
  if (!s->loop) {
    if (to > 1.0f) to = 1.0f;
    if (to > from || includeFrom) FireEvents(*s, from, to, includeFrom);
    normalizedTime_ = to;
    ShowFrame(*graph, *s);
    return;
  }
  // A looping clip fires each event once per pass. Without events only where the clip ends up
  // matters: a snap to a place at a huge speed covers hundreds of thousands of passes in a frame.
  if (s->events.empty()) {
    normalizedTime_ = to - std::floor(to);
    ShowFrame(*graph, *s);
    return;
  }
  while (to - std::floor(from) >= 1.0f) {
    float passEnd = std::floor(from) + 1.0f;
    FireEvents(*s, from - std::floor(from), 1.0f, includeFrom);
    includeFrom = true;
    from = passEnd;
  }
  FireEvents(*s, from - std::floor(from), to - std::floor(from), includeFrom);
  normalizedTime_ = to - std::floor(to);
  ShowFrame(*graph, *s);
}

void Animator::FireEvents(const AnimatorState& s, float from, float to, bool includeFrom) {
  for (auto& e : s.events) {
    bool due = includeFrom ? (e.normalizedTime >= from && e.normalizedTime <= to)
                           : (e.normalizedTime > from && e.normalizedTime <= to);
    if (!due) continue;
    bool handled = false;
    for (auto& c : gameObject().Components()) {
      if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->Enabled())
        handled = r->OnAnimationEvent(e.functionName) || handled;
    }
    if (!handled)
      Log::Warning("Animator on " + gameObject().Name() + ": nothing answers event '" + e.functionName + "'");
  }
}

}  // namespace thornveil::engine
