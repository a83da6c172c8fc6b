#pragma once
// Touches and keys for the current frame. One injector serves tests, the headless script and
// the window: injected events become visible at the next frame's input phase.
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

  // Queries for the current frame.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static bool GetKeyDown(KeyCode key);
  static bool PrimaryReleasedThisFrame(glm::vec2* position = nullptr);
  static bool PrimaryPressedThisFrame(glm::vec2* position = nullptr);
  static float ScrollDelta();

  static KeyCode KeyFromName(const std::string& name);

  // Moves injected events into the current frame (the input phase).
  static void BeginFrame();
};

}  // namespace thornveil::engine
