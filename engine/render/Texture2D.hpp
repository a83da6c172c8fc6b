#pragma once
// A picture of one 8-bit alpha channel: what fog masks are made of. Pixels run row by row from
// the bottom-left corner. PNG files are written gray + alpha; a file is read only when it
// declares exactly this picture's size, so a broken or oversized one is refused before any
// pixel memory is taken for it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace thornveil::engine {

class RenderTexture;
class Texture2D;

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
};

// A sprite made from a picture at run time: a rectangle of it in pixels, the pivot in fractions
// of the rectangle, and how many pixels make one world unit.
struct TextureSprite {
  std::shared_ptr<const Texture2D> texture;
  RectInt rect;
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
};
using TextureSpritePtr = std::shared_ptr<const TextureSprite>;

class Texture2D {
 public:
  enum class WrapMode { Repeat, Clamp };

  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  WrapMode wrapMode = WrapMode::Clamp;

  const std::vector<std::uint8_t>& GetPixels() const { return alpha_; }
  // Sizes other than width × height are refused.
  bool SetPixels(std::span<const std::uint8_t> alpha);
  std::uint8_t GetPixel(int x, int y) const;
  // Copies the alpha of the active render texture's rectangle to (destX, destY); parts outside
  // either picture are skipped. Nothing without an active render texture.
  void ReadPixels(const RectInt& source, int destX, int destY);
  // Sets value wherever the active render texture holds a texel other than 0, at the same place,
  // over the part inside both pictures; it draws first, as for ReadPixels. Reads only its drawn
  // rectangle and writes in place. Nothing without an active render texture.
  void MarkReadPixels(std::uint8_t value);
  // Marks the pixels changed for whoever draws the picture.
  void Apply() { ++revision_; }
  std::uint64_t Revision() const { return revision_; }

  std::vector<std::uint8_t> EncodeToPNG() const;
  // Replaces the pixels with a PNG's: its alpha channel, else its gray level. False (the
  // pixels untouched, the reason in error) for bytes that are not a whole PNG of this size.
  bool LoadImage(std::span<const std::uint8_t> png, std::string* error = nullptr);

 private:
  int width_, height_;
  std::vector<std::uint8_t> alpha_;
  std::uint64_t revision_ = 0;
};

TextureSpritePtr CreateSprite(std::shared_ptr<const Texture2D> texture, const RectInt& rect, glm::vec2 pivot,
                              float pixelsPerUnit);

}  // namespace thornveil::engine
