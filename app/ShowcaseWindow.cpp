/*
 * Sets up and takes down the surroundings in which a developer tool draws one scene. Open points
 * storage and preferences at the scratch folder first, then makes the window, then the engine with
 * its input and scene. Step and SaveScreenshot drive that pair afterwards.
 */
#include "app/ShowcaseWindow.hpp"

#include <cstdio>

#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

std::unique_ptr<ShowcaseWindow> ShowcaseWindow::Open(const std::string& tool, const std::string& sceneName) {
  // A folder left by an earlier run is accepted and its contents stay.
  auto data = std::filesystem::temp_directory_path() / ("thornveil_" + tool);
  std::filesystem::create_directories(data);
  Storage::SetDataFolder(data);
  Prefs::Open(data);

  std::unique_ptr<ShowcaseWindow> s(new ShowcaseWindow(tool));
  std::string error;
  s->window_ = engine::Window::DisplayAvailable() ? engine::Window::Open(s->options_, error)
                                                  : engine::Window::OpenOffscreen(s->options_, error);
  if (!s->window_) {
    std::fprintf(stderr, "%s: no window: %s\n", tool.c_str(), error.c_str());
    return nullptr;  // the destructor closes the preferences
  }
  s->engine_ = std::make_unique<engine::Engine>();
  Input::Attach(*s->engine_);
  s->engine_->RegisterScene(0, sceneName, [](engine::Engine&) {});
  s->engine_->OpenFirstScene(0);
  return s;
}

ShowcaseWindow::~ShowcaseWindow() {
  // engine_ is null when Open gave up for want of a window. Input has to let go of the engine
  // before it is destroyed.
  if (engine_) Input::Detach(*engine_);
  engine_.reset();
  window_.reset();
  Prefs::Close();
}

void ShowcaseWindow::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    window_->PumpEvents(*engine_);
    engine_->Step(1.0 / 60.0);
  }
}

bool ShowcaseWindow::SaveScreenshot(const std::filesystem::path& out) {
  std::string error;
  // Presented first, so the file shows the state after the last step.
  window_->Present(*engine_);
  if (window_->SaveScreenshot(out, error)) return true;
  std::fprintf(stderr, "%s: %s\n", tool_.c_str(), error.c_str());
  return false;
}

}  // namespace thornveil::app
