#pragma once
// Something the camera draws. The visibility pass keeps isVisible up to date every frame (with or
// without a window) and tells the renderer and the components beside it when that changes.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/ListenerList.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/TransformWatcher.hpp"

namespace thornveil::engine {

class RendererGrid;

// Components on a renderer's object that want its visibility changes implement this.
class VisibilityListener {
 public:
  virtual ~VisibilityListener() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

class Renderer : public Component, public TransformWatcher {
 public:
  Renderer();
  ~Renderer() override;

  bool IsVisible() const { return isVisible_; }
  // Ground rectangle the renderer covers: x from min.x to max.x, z from min.y to max.y. It may
  // change only with the transform (here or above) or through BoundsChanged.
  virtual void GroundBounds(glm::vec2& min, glm::vec2& max) const = 0;

  Event<> onBecameVisible;
  Event<> onBecameInvisible;

  // A renderer joins the visibility pass's ground grid when first enabled: it cannot be seen
  // before.
  void OnEnable() final;
  // What the pass reads of the renderer and its object changed: it decides the renderer again.
  void OnDisable() final;
  void OnObjectChanged() final;

 protected:
  // Tells the ground grid that GroundBounds answers differently (a new size or offset).
  void BoundsChanged();

 private:
  friend class Visibility;
  friend class RendererGrid;
  void OnWorldStale(Transform& transform) override;

  bool isVisible_ = false;
  // The grid that places this renderer (null: none yet) and its row there.
  RendererGrid* grid_ = nullptr;
  std::uint32_t gridRow_ = 0;
  // Creation order: with the object's id it is the order the engine lists renderers in.
  std::uint64_t order_;
  // The visibility listeners beside it.
  ListenerList<VisibilityListener> listeners_;
};

}  // namespace thornveil::engine
