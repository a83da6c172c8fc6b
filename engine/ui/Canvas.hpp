#pragma once
// A root of UI drawing. World canvases draw first, then screen canvases; within each kind in
// ascending sort order (ties by creation), each over the world and over the canvases before it.
// A screen canvas covers the whole screen; a world canvas (speech bubbles over units) is its own
// rectangle, centred where the main camera sees its object, sized in world units.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Rect.hpp"

namespace thornveil::engine {

class Engine;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpace, WorldSpace };

  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpace;
  // World canvases: how many world units one canvas unit spans.
  float worldUnitsPerCanvasUnit = 0.01f;
  // World canvases: drawn this far from their object on the ground (world x, z), a nudge of the
  // drawing alone that moves no object.
  glm::vec2 groundOffset{0.0f};

  Rect ScreenRect() const;
  // Canvas units to screen pixels: from the canvas scaler on the same object (1 without one),
  // or for a world canvas from the main camera's view.
  float ScaleFactor() const;
  // Both at once, with one look at the camera (what laying out a child needs).
  void Frame(Rect& rect, float& scale) const;

  // The UI screen in pixels; the window sets it to its drawing size.
  static glm::vec2 ScreenSize();
  static void SetScreenSize(glm::vec2 size);

  // Active canvases of an engine in drawing order (bottom first); nested canvases included.
  static std::vector<Canvas*> InDrawOrder(const Engine& engine);
  // Every enabled graphic of the active canvases, bottom first: canvases in drawing order, and
  // within a canvas parents before children and earlier siblings before later ones.
  static std::vector<class Graphic*> GraphicsInDrawOrder(const Engine& engine);
  // Lays out every dirty layout group now (the engine does this before drawing).
  static void ForceUpdateCanvases();
};

}  // namespace thornveil::engine
