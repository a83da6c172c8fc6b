/*
 * Opens an SDL window or an off-screen surface, draws each frame on it and turns SDL events into
 * engine input. Both factories start SDL, create a target with a software renderer and hand them
 * to one SdlWindow, which owns them from then on and shuts SDL down when destroyed. PumpEvents
 * feeds Input and the engine's focus and pause state. Present then draws the world, or a title
 * card when the world painter has no camera, with the UI on top. Both painters share one picture
 * cache and work in logical units, which SDL scales to the real output.
 */
#include "engine/sdl/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdl/TextureCache.hpp"
#include "engine/sdl/UiPainter.hpp"
#include "engine/sdl/WorldPainter.hpp"
#include "engine/ui/Canvas.hpp"

namespace thornveil::engine {

namespace {

// Tried in order; the first that opens is used.
const char* const kFontPaths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/dejavu/DejaVuSans.ttf"};

// Exactly one of window_ and surface_ is set: the window from Open, or the surface from
// OpenOffscreen. The renderer draws on whichever it is.
class SdlWindow : public Window {
 public:
  SdlWindow(const WindowOptions& o, SDL_Window* w, SDL_Surface* surface, SDL_Renderer* r)
      : options_(o), window_(w), surface_(surface), renderer_(r) {
    // SDL_ttf may already be running, so it is started only when needed. If no font opens, font_
    // stays null and DrawText draws nothing.
    if (TTF_WasInit() || TTF_Init() == 0) {
      for (auto* p : kFontPaths) {
        font_ = TTF_OpenFont(p, 40);
        if (font_) break;
      }
    }
    // With the default options a 1080x1920 frame is drawn at half scale on 540x960 pixels. SDL
    // scales mouse positions the other way, so a click at window pixel (270, 480) arrives as (540,
    // 960).
    SDL_RenderSetLogicalSize(renderer_, o.logicalWidth, o.logicalHeight);
    if (o.drawPictures) {
      pictures_ = std::make_unique<TextureCache>(renderer_);
      pictures_->AddDefaultFolders();
    }
    ui_ = std::make_unique<UiPainter>(renderer_);
    ui_->SetPictures(pictures_.get());
    world_ = std::make_unique<WorldPainter>(renderer_);
    world_->SetPictures(pictures_.get());
    world_->SetDrawWalkable(o.drawWalkable);
    Canvas::SetScreenSize({static_cast<float>(o.logicalWidth), static_cast<float>(o.logicalHeight)});
  }
  // Order matters: the painters go before the cache they draw from, and all of them before the
  // renderer, because WorldPainter still destroys its mask textures. The renderer goes before the
  // surface or window it draws on, and SDL itself last.
  ~SdlWindow() override {
    ui_.reset();
    world_.reset();
    pictures_.reset();
    if (font_) TTF_CloseFont(font_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool PumpEvents(Engine& engine) override {
    // Off-screen there are no events to poll, and this never asks the caller to stop.
    if (!window_) return true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetApplicationFocus(false);
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetApplicationFocus(true);
          if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetApplicationPause(true);
          if (ev.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetApplicationPause(false);
          if (ev.window.event == SDL_WINDOWEVENT_CLOSE) return false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button == SDL_BUTTON_RIGHT) rightDown_ = true;
          if (ev.button.button == SDL_BUTTON_LEFT) {
            mouseDown_ = true;
            // The left button acts as finger 0: Began here, Moved while it is held, Ended on
            // release.
            Input::InjectTouch(0, {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)}, TouchPhase::Began);
          }
          break;
        case SDL_MOUSEMOTION:
          // A drag with the left button wins over a pan with the right; motion with neither held
          // is dropped.
          if (mouseDown_)
            Input::InjectTouch(0, {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)}, TouchPhase::Moved);
          else if (rightDown_)
            Input::InjectPan({static_cast<float>(ev.motion.xrel), static_cast<float>(ev.motion.yrel)});
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button == SDL_BUTTON_RIGHT) rightDown_ = false;
          // A release whose press was not seen here is ignored, so Ended is sent only after a
          // Began.
          if (ev.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            Input::InjectTouch(0, {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)}, TouchPhase::Ended);
          }
          break;
        case SDL_MOUSEWHEEL: Input::InjectScroll(static_cast<float>(ev.wheel.y)); break;
        case SDL_KEYDOWN:
          // A held key counts as one press; the system's auto-repeat is dropped.
          if (ev.key.repeat) break;
          if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) Input::InjectKeyDown(KeyCode::Escape);
          if (ev.key.keysym.sym == SDLK_SPACE) Input::InjectKeyDown(KeyCode::Space);
          if (ev.key.keysym.sym == SDLK_RETURN) Input::InjectKeyDown(KeyCode::Return);
          break;
        default: break;
      }
    }
    return true;
  }

  void Present(Engine& engine) override {
    SDL_SetRenderDrawColor(renderer_, 0x2E, 0x4A, 0x2F, 0xFF);
    SDL_RenderClear(renderer_);
    // Without a camera there is no world to show: the title card stands in.
    if (!world_->Paint(engine)) {
      // The two lines straddle the middle: at a logical height of 1920 they are centred on y 900
      // and y 980.
      DrawText("Thornveil", options_.logicalWidth / 2, options_.logicalHeight / 2 - 60, {0xF2, 0xE8, 0xC9, 0xFF});
      std::string scene = engine.ActiveSceneName();
      DrawText(scene.empty() ? "-" : scene, options_.logicalWidth / 2, options_.logicalHeight / 2 + 20,
               {0xC8, 0xD8, 0xB0, 0xFF});
    }
    ui_->Paint(engine);
    SDL_RenderPresent(renderer_);
  }

  int WalkableTrianglesDrawn() const override { return world_->WalkableTrianglesPainted(); }
  TextureCache* Pictures() override { return pictures_.get(); }

  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
    int w = 0, h = 0;
    // This is the size in real pixels, so a default window gives a 540x960 picture, not 1080x1920.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
      error = SDL_GetError();
      return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) {
      error = SDL_GetError();
      return false;
    }
    // Read the whole output, not the logical viewport.
    SDL_Rect full{0, 0, w, h};
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, &full, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0;
    // Restored before saving and whether or not the read worked, since later frames depend on the
    // logical size.
    SDL_RenderSetLogicalSize(renderer_, options_.logicalWidth, options_.logicalHeight);
    if (ok) ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
  }

 private:
  // Centres the text on (cx, cy): a 200x46 line at (540, 900) starts at (440, 877). The texture is
  // built and destroyed on each call, so nothing is cached.
  void DrawText(const std::string& text, int cx, int cy, SDL_Color colour) {
    if (!font_ || text.empty()) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), colour);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_Rect dst{cx - s->w / 2, cy - s->h / 2, s->w, s->h};
    if (t) {
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
      SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
  }

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TTF_Font* font_ = nullptr;
  // Before the painters that draw from it, so it outlives them.
  std::unique_ptr<TextureCache> pictures_;
  std::unique_ptr<UiPainter> ui_;
  bool mouseDown_ = false;
  bool rightDown_ = false;
  std::unique_ptr<WorldPainter> world_;
};

}  // namespace

// Only looks for a non-empty variable and does not try to connect, so Open can still fail after
// this returns true.
bool Window::DisplayAvailable() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
  // Only the drivers a desktop has: any other (offscreen, kmsdrm, dummy) would open a window
  // nobody can see and the game would run until killed.
  bool opened = false;
  // Cleared because failures are appended, as in "x11: ...; wayland: ...". If x11 fails and
  // wayland works, the x11 text remains, so judge success by the returned pointer.
  error.clear();
  for (const char* driver : {"x11", "wayland"}) {
    // Override priority makes this choice win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      opened = true;
      break;
    }
    error += (error.empty() ? "" : "; ") + std::string(driver) + ": " + SDL_GetError();
    // Undoes whatever the failed start left behind before the next driver is tried.
    SDL_Quit();
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!opened) return nullptr;
  SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   SDL_WINDOW_RESIZABLE | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
  if (!w) {
    // Read before the cleanup calls, which could replace SDL's message.
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = SDL_GetError();
    SDL_DestroyWindow(w);
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<SdlWindow>(o, w, nullptr, r);
}

std::unique_ptr<Window> Window::OpenOffscreen(const WindowOptions& o, std::string& error) {
  // No video subsystem is started, so this works without a display; the renderer draws straight
  // into the surface's memory.
  if (SDL_Init(0) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    error = SDL_GetError();
    SDL_FreeSurface(s);
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<SdlWindow>(o, nullptr, s, r);
}

}  // namespace thornveil::engine
