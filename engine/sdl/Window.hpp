#pragma once
// The window: draws what the engine's scene and UI model hold, and turns mouse, keys and
// window events into the same input and application notices that tests inject.
// SDL stays behind this header; only app/ links it.
#include <filesystem>
#include <memory>
#include <string>

namespace thornveil::engine {

class Engine;
class TextureCache;

struct WindowOptions {
  int width = 540;
  int height = 960;
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  std::string title = "Thornveil";
  bool hidden = false;       // off-screen drawing only (headless screenshots)
  bool drawPictures = true;  // false: every sprite as its labelled box (the benchmark compares)
#ifdef NDEBUG
  bool drawWalkable = false;
#else
  bool drawWalkable = true;  // a debug build shows the walkable area over the world
#endif
};

class Window {
 public:
  // Null when no display is available; error says why.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  // Off-screen target of the logical size, for screenshots without a display.
  static std::unique_ptr<Window> OpenOffscreen(const WindowOptions& options, std::string& error);
  static bool DisplayAvailable();
  virtual ~Window() = default;

  // Handles pending window events; false once the window was closed.
  virtual bool PumpEvents(Engine& engine) = 0;
  // Draws the current frame and shows it.
  virtual void Present(Engine& engine) = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
  // Triangles of the walkable area drawn in the last frame (0 when it is not drawn).
  virtual int WalkableTrianglesDrawn() const = 0;
  // The pictures both painters draw from (null when pictures are off).
  virtual TextureCache* Pictures() = 0;
};

}  // namespace thornveil::engine
