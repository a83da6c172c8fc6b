#pragma once
// Something the camera draws. The visibility pass keeps isVisible up to date every frame (with or
// without a window) and tells the renderer and the components beside it when that changes.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

// Components on a renderer's object that want its visibility changes implement this.
class VisibilityListener {
 public:
  virtual ~VisibilityListener() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

class Renderer : public Component {
 public:
  bool IsVisible() const { return isVisible_; }
  // Ground rectangle the renderer covers: x from min.x to max.x, z from min.y to max.y.
  virtual void GroundBounds(glm::vec2& min, glm::vec2& max) const = 0;

  Event<> onBecameVisible;
  Event<> onBecameInvisible;

 private:
  friend class Visibility;
  bool isVisible_ = false;
};

}  // namespace thornveil::engine
