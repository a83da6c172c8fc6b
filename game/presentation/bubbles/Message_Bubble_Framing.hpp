#pragma once
// Keeps a speaker's bubble readable: the bubble sits inside the visible screen, above its
// speaker (below when there is no room above) and never over it, on the side that covers the
// fewest other actors; while the line shows, the camera moves as little as needed to keep the
// speaker and its bubble in view.
#include <vector>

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
  // Actors the bubble should rather not cover (with their name tags).
  std::vector<engine::Handle<engine::SpriteRenderer>> others;
  bool isKeepingSpeakerInView = true;

  void OnEnable() override { spot_ = -1; }
  void LateUpdate() override;

 private:
  // The place chosen when the line appeared (above or below; centred, or reaching left or
  // right), kept while it still fits so the bubble does not hop as actors move.
  int spot_ = -1;
};

}  // namespace thornveil
