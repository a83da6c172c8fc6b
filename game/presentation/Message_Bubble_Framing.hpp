#pragma once
// Keeps a speaker's bubble readable: the bubble sits inside the visible screen, above its
// speaker (below when there is no room above) and never over it; while the line shows, the
// camera moves as little as needed to keep the speaker and its bubble in view.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Message_Bubble_Framing : public engine::Component {
 public:
  // Room kept clear at the screen's edges, and between the speaker and its bubble, in screen
  // pixels of the UI; the gap below also clears the speaker's name tag.
  static constexpr float MARGIN_PIXELS = 24.0f;
  static constexpr float GAP_PIXELS = 10.0f;
  static constexpr float GAP_BELOW_PIXELS = 40.0f;

  engine::Handle<engine::SpriteRenderer> speaker;
  bool isKeepingSpeakerInView = true;

  void LateUpdate() override;
};

}  // namespace thornveil
