/*
 * Collects injected events in a queue and turns them into the input state of one frame. The Inject
 * methods add events under a mutex; BeginFrame, hooked to the engine's Input phase, drains them
 * and rebuilds the touches, keys, scroll, pinch and pan, which the getters report until it runs
 * again. The getters take no lock, so they belong on the thread that runs BeginFrame.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <map>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

namespace {
// One queued event, where kind tells which of the other fields count. A pinch has no field of its
// own and carries its factor in scroll.
struct Injected {
  enum Kind { TouchEvent, Key, Scroll, Pinch, Pan } kind;
  Touch touch;
  KeyCode key = KeyCode::None;
  float scroll = 0;
  glm::vec2 pan{0.0f};
  bool tapRelease = false;
};
struct InputState {
  std::mutex mutex;
  std::vector<Injected> queue;
  // Touch events held over by BeginFrame. They are handled before the queue in the next frame,
  // which keeps each finger's events in order.
  std::vector<Injected> nextFrame;
  std::vector<Touch> touches;
  std::vector<KeyCode> keysDown;
  float scroll = 0;
  float pinch = 1;
  glm::vec2 pan{0.0f};
  // Hook ids by engine address. Detach an engine before it is destroyed, or a later one at the
  // same address would look attached already and get no hook.
  std::map<Engine*, std::size_t> hooks;
};
InputState& S() {
  static InputState s;
  return s;
}
}  // namespace

void Input::Attach(Engine& engine) {
  auto& s = S();
  // A second hook would run BeginFrame twice in a frame, and the second run would turn fresh
  // presses stationary before anyone read them.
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
// Drops pending events and the current frame's state but leaves the hooks, so attached engines
// keep feeding input.
void Input::Reset() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.queue.clear();
  s.nextFrame.clear();
  s.touches.clear();
  s.keysDown.clear();
  s.scroll = 0;
  s.pinch = 1;
  s.pan = {0, 0};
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

void Input::InjectPinch(float factor) {
  // Written as a negation so that NaN is refused along with zero and negative factors; the frame's
  // pinches are multiplied together, and one bad factor would spoil the product.
  if (!(factor > 0.0f)) return;
  std::lock_guard lock(S().mutex);
  Injected i{Injected::Pinch, {}, KeyCode::None, factor};
  S().queue.push_back(i);
}
void Input::InjectPan(glm::vec2 delta) {
  std::lock_guard lock(S().mutex);
  Injected i{Injected::Pan, {}, KeyCode::None, 0, delta};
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
  s.pinch = 1;
  s.pan = {0, 0};
  std::vector<Injected> work;
  // The swap leaves nextFrame empty, so events held over in the loop below wait for the next frame
  // and are not mixed with those being handled now.
  work.swap(s.nextFrame);
  for (auto& q : s.queue) work.push_back(q);
  s.queue.clear();
  std::vector<int> seenThisFrame;
  // Fingers that went down this frame: whatever else they did since waits for the next frame, so
  // a press is seen even when the window's mouse moved or lifted within the same frame.
  std::vector<int> pressedThisFrame;
  auto has = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  for (auto& ev : work) {
    if (ev.kind == Injected::Key) {
      s.keysDown.push_back(ev.key);
      continue;
    }
    if (ev.kind == Injected::Scroll) {
      s.scroll += ev.scroll;
      continue;
    }
    if (ev.kind == Injected::Pinch) {
      // Factors multiply where scroll and pan add up: two pinches of 1.5 in one frame give 2.25.
      s.pinch *= ev.scroll;
      continue;
    }
    if (ev.kind == Injected::Pan) {
      s.pan += ev.pan;
      continue;
    }
    // A tap's release waits for the frame after its press.
    if ((ev.tapRelease && has(seenThisFrame, ev.touch.fingerId)) || has(pressedThisFrame, ev.touch.fingerId)) {
      // For an injected tap on an idle finger, frame 1 shows Began and holds the release here.
      // Frame 2 first makes the touch stationary, then applies the release and shows Ended. Frame
      // 3 removes the touch.
      s.nextFrame.push_back(ev);
      continue;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == ev.touch.fingerId; });
    if (it == s.touches.end()) {
      // Only a press can start a touch; a move or release for a finger that is not down is
      // dropped.
      if (ev.touch.phase != TouchPhase::Began) continue;
      s.touches.push_back(ev.touch);
    } else {
      // Taken before the position is overwritten, or it would come out as zero.
      it->deltaPosition = ev.touch.position - it->position;
      it->position = ev.touch.position;
      it->phase = ev.touch.phase;
    }
    seenThisFrame.push_back(ev.touch.fingerId);
    if (ev.touch.phase == TouchPhase::Began) pressedThisFrame.push_back(ev.touch.fingerId);
  }
}

const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetKeyDown(KeyCode key) {
  auto& k = S().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}
// The primary finger is id 0, the one InjectTap uses. The position is written only when the answer
// is true, and may be null.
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
float Input::PinchFactor() {
  float wheel = 1.0f + WHEEL_ZOOM_STEP * S().scroll;
  // The floor keeps a strong scroll from taking the zoom factor to zero or below.
  if (wheel < 0.1f) wheel = 0.1f;
  return S().pinch * wheel;
}
glm::vec2 Input::PanDelta() { return S().pan; }
bool Input::AnyTouchBeganThisFrame() {
  for (auto& t : S().touches)
    if (t.phase == TouchPhase::Began) return true;
  return false;
}
// The pointer leads into the touch list, so use it within the frame: BeginFrame and Reset change
// that list.
const Touch* Input::FindTouch(int fingerId) {
  for (auto& t : S().touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}
const std::vector<KeyCode>& Input::KeysDownThisFrame() { return S().keysDown; }

// Names must match exactly, case included; any other name gives KeyCode::None.
KeyCode Input::KeyFromName(const std::string& name) {
  static const std::map<std::string, KeyCode> names = {{"Escape", KeyCode::Escape}, {"Space", KeyCode::Space},
                                                       {"Return", KeyCode::Return}, {"Backspace", KeyCode::Backspace},
                                                       {"F1", KeyCode::F1}, {"F2", KeyCode::F2},
                                                       {"F3", KeyCode::F3}, {"F4", KeyCode::F4}};
  auto it = names.find(name);
  return it == names.end() ? KeyCode::None : it->second;
}

}  // namespace thornveil::engine
