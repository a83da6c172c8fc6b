#pragma once
// How a picture with border insets is cut into up to nine pieces so that it stretches to any
// rectangle with its corners unstretched: corners keep their shape, edges stretch along their
// length, the middle stretches both ways. Pure arithmetic, shared by the UI and world painters.
#include <vector>

#include "engine/ui/Rect.hpp"

namespace thornveil::engine {

// Border widths of a picture, in its own pixels.
struct SliceInsets {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  bool Empty() const { return left <= 0.0f && top <= 0.0f && right <= 0.0f && bottom <= 0.0f; }
  bool operator==(const SliceInsets&) const = default;
};

class NineSlice {
 public:
  // One piece: the part of the picture (in its pixels) and where it lands (in screen pixels).
  struct Piece {
    Rect src, dst;
    bool operator==(const Piece&) const = default;
  };

  // The pieces that draw a picture of the given pixel size into dst, its borders drawn at
  // borderScale screen pixels per picture pixel. Where the borders would not fit the rectangle
  // they all shrink by one factor, so corners stay round rather than turning oval and the two
  // sides never overlap. Empty insets give the whole picture in one piece. Pieces of no area are
  // left out.
  static std::vector<Piece> Pieces(float pictureWidth, float pictureHeight, const SliceInsets& insets, const Rect& dst,
                                   float borderScale);
  // The pieces cut to a window of the screen (a gauge's filled part, the visible screen): each
  // piece's picture part shrinks in proportion, and pieces outside the window go.
  static std::vector<Piece> Clip(const std::vector<Piece>& pieces, const Rect& window);
};

}  // namespace thornveil::engine
