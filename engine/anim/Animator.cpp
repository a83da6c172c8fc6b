#include "engine/anim/Animator.hpp"

#include <cmath>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil::engine {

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

std::shared_ptr<const AnimatorGraph> Animator::Graph() const {
  return runtimeAnimatorController ? AnimatorGraph::Find(runtimeAnimatorController->key) : nullptr;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  auto graph = Graph();
  if (!graph || !graph->FindState(state)) {
    Log::Warning("Animator on " + gameObject().Name() + ": no state '" + std::string(state) + "'");
    return;
  }
  state_ = std::string(state);
  normalizedTime_ = normalizedTime < 0 ? 0 : normalizedTime;
  firedStart_ = false;
  if (history_.size() >= 2 * PLAY_HISTORY_KEPT)
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(PLAY_HISTORY_KEPT));
  history_.push_back(state_);
  ShowFrame(*graph, *graph->FindState(state_));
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
  auto* renderer = gameObject().GetComponent<SpriteRenderer>();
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
  auto graph = Graph();
  if (!graph) return;
  for (const AnimatorTransition& t : graph->Transitions()) {
    if (GetInteger(t.parameter) != t.equals) continue;
    // The first transition that holds wins; being in its state already keeps the clip running.
    if (state_ != t.to && graph->FindState(t.to)) Play(t.to, 0, 0.0f);
    return;
  }
}

void Animator::Advance(float seconds) {
  if (!Enabled()) return;
  if (state_.empty()) {
    // Nothing played yet: the sprite shows the controller's first frame, if it has frames.
    if (shownAny_) return;
    auto graph = Graph();
    if (!graph || firstFrameAsked_ == graph.get() || graph->States().empty()) return;
    ShowFrame(*graph, graph->States().front());
    firstFrameAsked_ = graph.get();
    return;
  }
  auto graph = Graph();
  const AnimatorState* s = graph ? graph->FindState(state_) : nullptr;
  if (!s) return;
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
