/*
 * Cuts a picture into a three by three grid and pairs each cell with its place on the screen; Clip
 * then trims such pairs to a window. Neither function keeps state. Clip divides by each piece's
 * drawn size, so it relies on the positive sizes that Pieces guarantees.
 */
#include "engine/ui/NineSlice.hpp"

#include <algorithm>

namespace thornveil::engine {

std::vector<NineSlice::Piece> NineSlice::Pieces(float pictureWidth, float pictureHeight, const SliceInsets& insets,
                                                const Rect& dst, float borderScale) {
  std::vector<Piece> out;
  if (pictureWidth <= 0.0f || pictureHeight <= 0.0f || dst.width <= 0.0f || dst.height <= 0.0f) return out;
  // Insets that overrun the picture itself are cut to it; what is left of the middle may be nothing.
  float l = std::clamp(insets.left, 0.0f, pictureWidth), r = std::clamp(insets.right, 0.0f, pictureWidth - l);
  // The near side is served first: a picture 10 wide with insets 8 and 6 keeps 8 and 2.
  float t = std::clamp(insets.top, 0.0f, pictureHeight), b = std::clamp(insets.bottom, 0.0f, pictureHeight - t);
  if (l + r + t + b <= 0.0f || borderScale <= 0.0f) {
    out.push_back({{0.0f, 0.0f, pictureWidth, pictureHeight}, dst});
    return out;
  }
  float scale = borderScale;
  // Borders of 20 and 20 at scale 2 need 80 pixels; a target 60 wide lowers the scale to 1.5,
  // leaving 30 each and a middle of no width, which is dropped below.
  if (l + r > 0.0f) scale = std::min(scale, dst.width / (l + r));
  if (t + b > 0.0f) scale = std::min(scale, dst.height / (t + b));
  const float srcX[4] = {0.0f, l, pictureWidth - r, pictureWidth};
  const float srcY[4] = {0.0f, t, pictureHeight - b, pictureHeight};
  // The far borders are measured back from the far edge, so the middle takes up whatever is left.
  const float dstX[4] = {dst.x, dst.x + l * scale, dst.x + dst.width - r * scale, dst.x + dst.width};
  const float dstY[4] = {dst.y, dst.y + t * scale, dst.y + dst.height - b * scale, dst.y + dst.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Piece p{{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
              {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}};
      if (p.src.width <= 0.0f || p.src.height <= 0.0f || p.dst.width <= 0.0f || p.dst.height <= 0.0f) continue;
      out.push_back(p);
    }
  return out;
}

std::vector<NineSlice::Piece> NineSlice::Clip(const std::vector<Piece>& pieces, const Rect& window) {
  std::vector<Piece> out;
  for (const Piece& p : pieces) {
    float x0 = std::max(p.dst.x, window.x), y0 = std::max(p.dst.y, window.y);
    float x1 = std::min(p.dst.x + p.dst.width, window.x + window.width);
    float y1 = std::min(p.dst.y + p.dst.height, window.y + window.height);
    if (x1 <= x0 || y1 <= y0) continue;
    // Picture pixels per screen pixel: a part 10 wide drawn 40 wide gives 0.25, so cutting 8
    // screen pixels off its left skips 2 picture pixels.
    float sx = p.src.width / p.dst.width, sy = p.src.height / p.dst.height;
    out.push_back({{p.src.x + (x0 - p.dst.x) * sx, p.src.y + (y0 - p.dst.y) * sy, (x1 - x0) * sx, (y1 - y0) * sy},
                   {x0, y0, x1 - x0, y1 - y0}});
  }
  return out;
}

}  // namespace thornveil::engine
