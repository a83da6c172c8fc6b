#pragma once
// Touches and keys for the current frame. One injector serves tests, the headless script and
// the window: injected events become visible at the next frame's input phase.
// Positions are logical screen pixels from the top-left corner, y down, as the UI and the
// cameras use them. The window maps its mouse onto this: left button = finger 0, wheel = pinch zoom,
// right drag = pan, Escape (or the back key) = back.
#include <glm/glm.hpp>
#include <mutex>
#include <string>
#include <vector>

namespace thornveil::engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None, Escape, Space, Return, Backspace, F1, F2, F3, F4 };

class Input {
 public:
  // Hooks the input phase of an engine (done by the runner and the test fixture).
  static void Attach(Engine& engine);
  static void Detach(Engine& engine);
  static void Reset();

  // Injection.
  static void InjectTouch(int fingerId, glm::vec2 position, TouchPhase phase);
  static void InjectTap(glm::vec2 position);  // down this frame, up the next
  static void InjectKeyDown(KeyCode key);
  static void InjectScroll(float delta);
  // A pinch of two fingers in one call: factor > 1 spreads them (zooms in), < 1 closes them.
  static void InjectPinch(float factor);
  // A pan by a pointing device that is no finger (right drag), in screen pixels.
  static void InjectPan(glm::vec2 delta);

  // Queries for the current frame.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static bool GetKeyDown(KeyCode key);
  static bool PrimaryReleasedThisFrame(glm::vec2* position = nullptr);
  static bool PrimaryPressedThisFrame(glm::vec2* position = nullptr);
  static float ScrollDelta();
  // Wheel steps turned into a zoom factor, times injected pinches (1 when none).
  static float PinchFactor();
  static glm::vec2 PanDelta();
  // Any finger went down this frame.
  static bool AnyTouchBeganThisFrame();
  static const Touch* FindTouch(int fingerId);
  static const std::vector<KeyCode>& KeysDownThisFrame();
  // Wheel step that doubles or halves the view over about seven steps.
  static constexpr float WHEEL_ZOOM_STEP = 0.1f;

  static KeyCode KeyFromName(const std::string& name);

  // Moves injected events into the current frame (the input phase).
  static void BeginFrame();
};

}  // namespace thornveil::engine
