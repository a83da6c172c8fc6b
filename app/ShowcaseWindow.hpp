#pragma once
// What the developer showcases share: a scratch data folder with the preferences in it, a window
// (on the display when there is one, else off-screen), and one engine with an empty scene open
// and the input attached. It is taken down in the reverse order when it goes.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/sdl/Window.hpp"

namespace thornveil::app {

class ShowcaseWindow {
 public:
  // tool names the data folder and the messages; none, with the reason on stderr, when no window opens.
  static std::unique_ptr<ShowcaseWindow> Open(const std::string& tool, const std::string& sceneName);
  ~ShowcaseWindow();
  ShowcaseWindow(const ShowcaseWindow&) = delete;
  ShowcaseWindow& operator=(const ShowcaseWindow&) = delete;

  engine::Engine& Engine() { return *engine_; }
  engine::Window& Window() { return *window_; }
  const engine::WindowOptions& Options() const { return options_; }
  // Frames of the fixed 60 Hz step, the window's events pumped before each.
  void Step(int frames);
  // Draws the current frame and saves it as a PNG; false, with the reason on stderr, on a fault.
  bool SaveScreenshot(const std::filesystem::path& out);

 private:
  explicit ShowcaseWindow(std::string tool) : tool_(std::move(tool)) {}
  std::string tool_;
  engine::WindowOptions options_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace thornveil::app
