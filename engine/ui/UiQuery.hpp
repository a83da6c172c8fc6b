#pragma once
// What tests (and the runner's script) ask of the UI: find an element by its scene path, is
// it shown, what does its text read, press it.
#include <optional>
#include <string>
#include <string_view>

namespace thornveil::engine {

class Engine;
class GameObject;

class UiQuery {
 public:
  static GameObject* Find(const Engine& engine, std::string_view path);
  // Active in the hierarchy; false for a path that names nothing.
  static bool IsShown(const Engine& engine, std::string_view path);
  // The shown text of the first text element at or under the path, tags removed.
  static std::optional<std::string> TextOf(const Engine& engine, std::string_view path);
  // Presses the control at the path as a tap would; false when there is none or it is
  // hidden or not interactable.
  static bool Click(const Engine& engine, std::string_view path);
};

}  // namespace thornveil::engine
