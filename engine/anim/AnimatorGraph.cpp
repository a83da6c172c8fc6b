/*
 * Keeps one map, shared by the whole program, from controller key to a read-only graph, and
 * answers the look-ups of states and frames made on a graph. Register and Reset both raise the
 * generation count, so a caller can keep what Find gave it until that number changes. States are
 * searched in the order they were added, so the first of two equal names wins.
 */
#include "engine/anim/AnimatorGraph.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace thornveil::engine {

namespace {
std::map<std::string, std::shared_ptr<const AnimatorGraph>, std::less<>>& Graphs() {
  static std::map<std::string, std::shared_ptr<const AnimatorGraph>, std::less<>> g;
  return g;
}
std::uint64_t generation = 1;
}  // namespace

int AnimatorState::FrameAt(float normalizedTime) const {
  const int n = static_cast<int>(frames.size());
  if (n == 0) return -1;
  if (!(normalizedTime > 0.0f)) return 0;  // also a NaN
  if (loop)
    normalizedTime -= std::floor(normalizedTime);
  else if (normalizedTime >= 1.0f)
    return n - 1;
  // Frames share the clip equally. With 4 frames, a looping clip at 2.5 keeps the fraction 0.5 and
  // shows frame 2.
  return std::min(n - 1, static_cast<int>(normalizedTime * static_cast<float>(n)));
}

std::string AnimatorGraph::FirstFrame() const {
  for (auto& s : states_)
    if (!s.frames.empty()) return s.frames.front();
  return {};
}

AnimatorState& AnimatorGraph::AddState(std::string name, float clipLength, bool loop) {
  states_.push_back(AnimatorState{std::move(name), clipLength, loop, {}, {}});
  return states_.back();
}

const AnimatorState* AnimatorGraph::FindState(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void AnimatorGraph::Register(const std::string& controllerKey, std::shared_ptr<const AnimatorGraph> graph) {
  Graphs()[controllerKey] = std::move(graph);
  ++generation;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Find(std::string_view controllerKey) {
  auto it = Graphs().find(controllerKey);
  return it == Graphs().end() ? nullptr : it->second;
}

void AnimatorGraph::Reset() {
  Graphs().clear();
  ++generation;
}

std::uint64_t AnimatorGraph::Generation() { return generation; }

}  // namespace thornveil::engine
