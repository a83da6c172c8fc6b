#pragma once
// A pile of several units: its pile sprite by size and, on the first pile of a drop, a bubble
// with the amount.
#include "engine/core/Handle.hpp"
#include "game/world/Resources_Drop.hpp"

namespace thornveil {

class XActionBubble;

class ResourceDropPile : public Resources_Drop {
 public:
  static constexpr int MAX_PILE = 7;
  static constexpr int MEDIUM_PILE_AMOUNT = 5;
  static constexpr int LARGE_PILE_AMOUNT = 20;

  engine::Handle<engine::SpriteRenderer> _pileSpriteRenderer;
  engine::Handle<XActionBubble> _xActionBubble;  // none on piles without bubble

  void RefreshBubble(int quantity) override;
  void SetPileSprite(int quantity) override;
  bool IsUsingPileNoBubble() const override { return !_xActionBubble; }
};

}  // namespace thornveil
