#pragma once
// A control the pointer can press. It answers a click only while it is active, enabled,
// interactable and not inside a canvas group that switches interaction off.
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class Graphic;

class Selectable : public Component {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;

  bool IsInteractable() const;
};

}  // namespace thornveil::engine
