#include "engine/input/Input.hpp"

#include <algorithm>
#include <map>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

namespace {
struct Injected {
  enum Kind { TouchEvent, Key, Scroll } kind;
  Touch touch;
  KeyCode key = KeyCode::None;
  float scroll = 0;
  bool tapRelease = false;
};
struct InputState {
  std::mutex mutex;
  std::vector<Injected> queue;
  std::vector<Injected> nextFrame;
  std::vector<Touch> touches;
  std::vector<KeyCode> keysDown;
  float scroll = 0;
  std::map<Engine*, std::size_t> hooks;
};
InputState& S() {
  static InputState s;
  return s;
}
}  // namespace

void Input::Attach(Engine& engine) {
  auto& s = S();
  if (s.hooks.count(&engine)) return;
  s.hooks[&engine] = engine.AddPhaseHook(FramePhase::Input, [] { BeginFrame(); });
}
void Input::Detach(Engine& engine) {
  auto& s = S();
  auto it = s.hooks.find(&engine);
  if (it == s.hooks.end()) return;
  engine.RemovePhaseHook(it->second);
  s.hooks.erase(it);
}
void Input::Reset() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.queue.clear();
  s.nextFrame.clear();
  s.touches.clear();
  s.keysDown.clear();
  s.scroll = 0;
}

void Input::InjectTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
  std::lock_guard lock(S().mutex);
  Injected i{Injected::TouchEvent, Touch{fingerId, position, {0, 0}, phase}};
  S().queue.push_back(i);
}
void Input::InjectTap(glm::vec2 position) {
  std::lock_guard lock(S().mutex);
  S().queue.push_back(Injected{Injected::TouchEvent, Touch{0, position, {0, 0}, TouchPhase::Began}});
  Injected up{Injected::TouchEvent, Touch{0, position, {0, 0}, TouchPhase::Ended}};
  up.tapRelease = true;
  S().queue.push_back(up);
}
void Input::InjectKeyDown(KeyCode key) {
  std::lock_guard lock(S().mutex);
  Injected i{Injected::Key, {}, key};
  S().queue.push_back(i);
}
void Input::InjectScroll(float delta) {
  std::lock_guard lock(S().mutex);
  Injected i{Injected::Scroll, {}, KeyCode::None, delta};
  S().queue.push_back(i);
}

void Input::BeginFrame() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // Ended touches leave; the rest become stationary until moved again.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                  s.touches.end());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  s.keysDown.clear();
  s.scroll = 0;
  std::vector<Injected> work;
  work.swap(s.nextFrame);
  for (auto& q : s.queue) work.push_back(q);
  s.queue.clear();
  std::vector<int> seenThisFrame;
  for (auto& ev : work) {
    if (ev.kind == Injected::Key) {
      s.keysDown.push_back(ev.key);
      continue;
    }
    if (ev.kind == Injected::Scroll) {
      s.scroll += ev.scroll;
      continue;
    }
    // A tap's release waits for the frame after its press.
    if (ev.tapRelease && std::find(seenThisFrame.begin(), seenThisFrame.end(), ev.touch.fingerId) != seenThisFrame.end()) {
      s.nextFrame.push_back(ev);
      continue;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == ev.touch.fingerId; });
    if (it == s.touches.end()) {
      if (ev.touch.phase != TouchPhase::Began) continue;
      s.touches.push_back(ev.touch);
    } else {
      it->deltaPosition = ev.touch.position - it->position;
      it->position = ev.touch.position;
      it->phase = ev.touch.phase;
    }
    seenThisFrame.push_back(ev.touch.fingerId);
  }
}

const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetKeyDown(KeyCode key) {
  auto& k = S().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}
bool Input::PrimaryReleasedThisFrame(glm::vec2* position) {
  for (auto& t : S().touches)
    if (t.fingerId == 0 && t.phase == TouchPhase::Ended) {
      if (position) *position = t.position;
      return true;
    }
  return false;
}
bool Input::PrimaryPressedThisFrame(glm::vec2* position) {
  for (auto& t : S().touches)
    if (t.fingerId == 0 && t.phase == TouchPhase::Began) {
      if (position) *position = t.position;
      return true;
    }
  return false;
}
float Input::ScrollDelta() { return S().scroll; }

KeyCode Input::KeyFromName(const std::string& name) {
  static const std::map<std::string, KeyCode> names = {{"Escape", KeyCode::Escape}, {"Space", KeyCode::Space},
                                                       {"Return", KeyCode::Return}, {"Backspace", KeyCode::Backspace},
                                                       {"F1", KeyCode::F1}, {"F2", KeyCode::F2},
                                                       {"F3", KeyCode::F3}, {"F4", KeyCode::F4}};
  auto it = names.find(name);
  return it == names.end() ? KeyCode::None : it->second;
}

}  // namespace thornveil::engine
