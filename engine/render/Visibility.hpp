#pragma once
// The visibility pass: once a frame, after late update, every renderer learns whether the main
// camera sees it (active, enabled, on a drawn layer, overlapping the view). A change raises the
// renderer's became-visible or became-invisible event, then tells the VisibilityListener
// components of its object, in the engine's order of renderers. Renderers start invisible. The
// pass reads the engine's RendererGrid, so it costs what the camera sees and what moved.
namespace thornveil::engine {

class Engine;
class Renderer;

class Visibility {
 public:
  static void Attach(Engine& engine);
  static void Detach(Engine& engine);
  static void Pass(Engine& engine);

 private:
  friend class Renderer;
  friend class TextureCamera;
  // A renderer enabled for the first time joins its engine's grid, if the engine has one; a
  // texture camera has the sprites it draws join before, so that they tell of their moves.
  static void Join(Renderer& renderer);
};

}  // namespace thornveil::engine
