/*
 * Keeps a one-channel alpha picture, row 0 at the bottom, and moves it in and out: copied or
 * stamped from the active RenderTexture, or written to and read from PNG. Both reads from a
 * RenderTexture refresh it first, so its camera can draw before the bytes are taken. Arrays and
 * PNG files must match the picture's size exactly.
 */
#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include <png.h>

#include "engine/render/RenderTexture.hpp"

namespace thornveil::engine {

// alpha_ is sized from the clamped members, so they must be declared before it; a negative size
// gives an empty picture.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      alpha_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

bool Texture2D::SetPixels(std::span<const std::uint8_t> alpha) {
  if (alpha.size() != alpha_.size()) return false;
  std::copy(alpha.begin(), alpha.end(), alpha_.begin());
  return true;
}

std::uint8_t Texture2D::GetPixel(int x, int y) const {
  // An empty picture has no texel to clamp to, and a remainder by 0 is undefined.
  if (width_ == 0 || height_ == 0) return 0;
  if (wrapMode == WrapMode::Clamp) {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
  } else {
    // The remainder of a negative x is negative, so the width is added back: at width 8, x = -3
    // gives -3, then 5.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
  }
  return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
  RenderTexture* rt = RenderTexture::active;
  if (!rt) return;
  rt->Refresh();
  // The const overload matters: the other one would widen the drawn rectangle to the whole
  // picture.
  const std::vector<std::uint8_t>& src = std::as_const(*rt).Pixels();
  // The columns inside both pictures are one run per row.
  const int first = std::max({0, -source.x, -destX});
  // With source.x = -2, source.width 10, destX 1, a source picture 6 wide and this one 5 wide,
  // first is 2 and end is 4: source columns 0 and 1 land in columns 3 and 4.
  const int end = std::min({source.width, rt->width() - source.x, width_ - destX});
  if (end <= first) return;
  for (int row = 0; row < source.height; ++row) {
    const int sy = source.y + row, dy = destY + row;
    if (sy < 0 || sy >= rt->height() || dy < 0 || dy >= height_) continue;
    std::memcpy(alpha_.data() + static_cast<std::size_t>(dy * width_ + destX + first),
                src.data() + static_cast<std::size_t>(sy * rt->width() + source.x + first),
                static_cast<std::size_t>(end - first));
  }
}

// Texels where the source is 0 keep their value, so marks from several calls add up. Both pictures
// are lined up at texel (0, 0).
void Texture2D::MarkReadPixels(std::uint8_t value) {
  RenderTexture* rt = RenderTexture::active;
  if (!rt) return;
  rt->Refresh();
  const RectInt& drawn = rt->DrawnRect();
  const int x0 = std::max(drawn.x, 0), x1 = std::min({drawn.x + drawn.width, rt->width(), width_});
  const int y0 = std::max(drawn.y, 0), y1 = std::min({drawn.y + drawn.height, rt->height(), height_});
  // Needed before run is computed, as a negative width would wrap to a huge size_t; an empty
  // height just skips the loop.
  if (x1 <= x0) return;
  const std::uint8_t* src = std::as_const(*rt).Pixels().data();
  const auto run = static_cast<std::size_t>(x1 - x0);
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* s = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rt->width()) + x0;
    std::uint8_t* d = alpha_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x0;
    // A store on every texel, so the loop runs a vector at a time.
    for (std::size_t i = 0; i < run; ++i) d[i] = s[i] != 0 ? value : d[i];
  }
}

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Passed because libpng would replace a null flush callback with its own, which expects a FILE
// rather than our vector.
void FlushNothing(png_structp) {}

}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<std::uint8_t> out;
  if (width_ == 0 || height_ == 0) return out;
  // Gray + alpha: the mask is in the alpha, the gray is white so the file reads as it shows.
  // PNG rows run top to bottom, ours bottom to top.
  std::vector<std::uint8_t> ga(alpha_.size() * 2);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // At height 4, our row 0 goes to PNG row 3; the factor 2 is the gray and alpha bytes of each
      // texel.
      const std::size_t d = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 2;
      ga[d] = 255;
      ga[d + 1] = alpha_[static_cast<std::size_t>(y) * width_ + x];
    }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  // A libpng error in a later write call jumps back here, so a half-written file is dropped and
  // the caller gets an empty vector.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
               PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A mask is long runs of 0 and 255: the fastest deflate over unfiltered rows packs it as well
  // as the slow settings, and every save encodes every changed tile.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y) png_write_row(png, ga.data() + static_cast<std::size_t>(y) * width_ * 2);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < sizeof SIGNATURE || std::memcmp(png.data(), SIGNATURE, sizeof SIGNATURE) != 0)
    return fail("not a PNG file");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Reads the header only: the declared size is checked before anything is allocated for it.
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
    return fail(std::string("broken PNG header: ") + image.message);
  if (image.width != static_cast<png_uint_32>(width_) || image.height != static_cast<png_uint_32>(height_)) {
    std::string why = "PNG is " + std::to_string(image.width) + " x " + std::to_string(image.height) + ", expected " +
                      std::to_string(width_) + " x " + std::to_string(height_);
    // The image holds decoder state once its header is read, so leaving early has to release it.
    png_image_free(&image);
    return fail(std::move(why));
  }
  // Read before the format is overwritten with the one we ask for. A file without alpha carries
  // its mask in the gray instead.
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_GA;
  std::vector<std::uint8_t> ga(PNG_IMAGE_SIZE(image));
  // Decoding goes to a buffer of its own, so a broken file leaves alpha_ as it was.
  if (!png_image_finish_read(&image, nullptr, ga.data(), 0, nullptr)) {
    std::string why = std::string("broken PNG data: ") + image.message;
    png_image_free(&image);
    return fail(std::move(why));
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::size_t s = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 2;
      alpha_[static_cast<std::size_t>(y) * width_ + x] = hasAlpha ? ga[s + 1] : ga[s];
    }
  return true;
}

TextureSpritePtr CreateSprite(std::shared_ptr<const Texture2D> texture, const RectInt& rect, glm::vec2 pivot,
                              float pixelsPerUnit) {
  auto sprite = std::make_shared<TextureSprite>();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  // Zero, negative and NaN all fall back to 100, since SpriteRenderer divides by this to get a
  // world size.
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  return sprite;
}

}  // namespace thornveil::engine
