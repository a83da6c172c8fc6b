#pragma once
// Shows or hides an object's pictures as the fog of war uncovers it; a one-time reveal keeps
// them shown for good.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Fog_Of_War_Object_SetActive : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
  // Kept hidden whatever the fog does.
  bool isForceHidden = false;
  bool isRevealed = false;
  bool isTurnOnOneTimeReveal = false;

  // Raised when a one-time reveal shows the object for good.
  engine::Event<> onShow;

  // Nothing for a forced-hidden or already revealed object.
  void SetRendererActive(bool isActive, bool isTurnOnOneTimeReveal);
};

}  // namespace thornveil
