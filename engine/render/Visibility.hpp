#pragma once
// The visibility pass: once a frame, after late update, every renderer learns whether the main
// camera sees it (active, enabled, on a drawn layer, overlapping the view). A change raises the
// renderer's became-visible or became-invisible event, then tells the VisibilityListener
// components of its object. Renderers start invisible.
namespace thornveil::engine {

class Engine;

class Visibility {
 public:
  static void Attach(Engine& engine);
  static void Detach(Engine& engine);
  static void Pass(Engine& engine);
};

}  // namespace thornveil::engine
