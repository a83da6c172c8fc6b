#pragma once
// A picture a TextureCamera draws into, one 8-bit alpha channel. Drawing happens when the
// picture is read (Texture2D::ReadPixels), and only while its camera is active in the scene:
// a picture whose camera is off keeps what was drawn last.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/render/Texture2D.hpp"

namespace thornveil::engine {

class TextureCamera;

class RenderTexture {
 public:
  RenderTexture(int width, int height)
      : width_(width), height_(height), alpha_(static_cast<std::size_t>(width * height), 0) {}

  // The read source of Texture2D::ReadPixels.
  static inline RunValue<RenderTexture*> active = nullptr;

  int width() const { return width_; }
  int height() const { return height_; }
  // A writer through this may touch any texel: the drawn rectangle becomes the whole picture.
  std::vector<std::uint8_t>& Pixels() {
    drawn_ = {0, 0, width_, height_};
    return alpha_;
  }
  const std::vector<std::uint8_t>& Pixels() const { return alpha_; }
  // Every texel outside it is 0, so a reader looks inside it only: a fog hole near a tile's edge
  // is a corner of the picture, not all of it.
  const RectInt& DrawnRect() const { return drawn_; }
  // Has the camera draw now if it is active.
  void Refresh();

 private:
  friend class TextureCamera;
  int width_, height_;
  std::vector<std::uint8_t> alpha_;
  RectInt drawn_;
  Handle<TextureCamera> camera_;
};

}  // namespace thornveil::engine
