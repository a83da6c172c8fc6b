/*
 * Checks a texture of one byte per pixel: its PNG encoding and decoding, its reads beyond the
 * edge, and the two ways of taking pixels from a render texture. Helpers build the PNG input, both
 * well-formed files and a bare header. The render texture tests work out the expected picture with
 * a plain loop and compare whole pixel arrays, so a stray write anywhere shows. They pass the
 * source through a static pointer, which is set just before the read and cleared straight after,
 * since the render texture is local to the test.
 */
#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <cstring>
#include <random>

#include <gtest/gtest.h>
#include <png.h>

#include "engine/render/RenderTexture.hpp"

namespace thornveil::engine {
namespace {

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The mask 0 - (c & 1) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// PNG stores its numbers with the highest byte first: 13 becomes 0, 0, 0, 13.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// A signature and a well-formed header chunk declaring the given size, and no image data.
std::vector<std::uint8_t> HeaderOnly(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length counts the data alone: 4 bytes of width, 4 of height and 5 of format fields.
  Put32(out, 13);
  // The checksum covers the chunk's type and data but not its length, so the start is taken after
  // the length is written. A matching checksum keeps the header from being refused as damaged.
  std::size_t start = out.size();
  for (char c : std::string("IHDR")) out.push_back(static_cast<std::uint8_t>(c));
  Put32(out, w);
  Put32(out, h);
  for (std::uint8_t b : {8, 4, 0, 0, 0}) out.push_back(b);  // 8-bit gray + alpha
  Put32(out, Crc32(out.data() + start, out.size() - start));
  return out;
}

std::vector<std::uint8_t> Pattern(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h));
  // The i / 64 term stops the bytes from repeating after 256 pixels: pixel 256 gets 4, where i *
  // 37 alone would give 0 again. In a picture 64 wide, swapped or shifted rows then show up.
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 37 + i / 64) % 256);
  return px;
}

std::vector<std::uint8_t> EncodeGray(int w, int h, std::uint8_t gray) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h), gray);
  png_image image;
  // libpng's simplified API needs the structure zeroed, with the version set, before it is used.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_GRAY;
  png_alloc_size_t size = 0;
  // With no buffer this call only reports the size needed; the second call writes the file and
  // sets the size to the bytes really used. A row stride of 0 means tightly packed rows.
  png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr);
  std::vector<std::uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr);
  out.resize(size);
  return out;
}

TEST(Texture2DTest, PngRoundTripKeepsEveryAlphaByteAndOrientation) {
  Texture2D a(64, 64);
  ASSERT_TRUE(a.SetPixels(Pattern(64, 64)));
  std::vector<std::uint8_t> png = a.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  Texture2D b(64, 64);
  std::string error;
  // The target already has the picture's size, which loading requires: a 32 x 32 file is refused
  // by a 64 x 64 texture in the refusal test below.
  ASSERT_TRUE(b.LoadImage(png, &error)) << error;
  EXPECT_EQ(b.GetPixels(), a.GetPixels());
  EXPECT_EQ(b.EncodeToPNG(), png);
}

TEST(Texture2DTest, AFileWithoutAlphaIsReadByItsGray) {
  Texture2D t(64, 64);
  ASSERT_TRUE(t.LoadImage(EncodeGray(64, 64, 200)));
  EXPECT_EQ(t.GetPixel(10, 10), 200);
}

TEST(Texture2DTest, RefusedFilesLeaveThePixelsAndSayWhy) {
  Texture2D small(32, 32);
  small.SetPixels(Pattern(32, 32));
  std::vector<std::uint8_t> good = [] {
    Texture2D t(64, 64);
    t.SetPixels(Pattern(64, 64));
    return t.EncodeToPNG();
  }();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"smaller picture", small.EncodeToPNG()},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"huge declared size", HeaderOnly(100000, 100000)},
      {"not a PNG", {'{', '"', 'a', '"', ':', '1', '}', 0, 0, 0, 0}},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    Texture2D t(64, 64);
    // A uniform 7 makes a partly decoded picture visible, as the good file's pattern would
    // overwrite it.
    std::vector<std::uint8_t> before(64 * 64, 7);
    t.SetPixels(before);
    std::string error;
    EXPECT_FALSE(t.LoadImage(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(t.GetPixels(), before) << c.name;
  }
}

TEST(Texture2DTest, ClampedReadsStopAtTheEdge) {
  Texture2D t(4, 4);
  std::vector<std::uint8_t> px(16, 0);
  px[3] = 9;  // (3, 0)
  t.SetPixels(px);
  // Clamping takes (10, -5) to (3, 0), the one pixel that is set. Repeating takes (-1, 4) to the
  // same pixel, as -1 wraps to 3 and 4 wraps to 0.
  EXPECT_EQ(t.GetPixel(10, -5), 9);
  t.wrapMode = Texture2D::WrapMode::Repeat;
  EXPECT_EQ(t.GetPixel(-1, 4), 9);
}

TEST(Texture2DTest, ReadPixelsCopiesTheActiveRenderTexture) {
  RenderTexture rt(64, 64);
  // Pixels are stored row by row, so this index is x 6, y 5.
  rt.Pixels()[5 * 64 + 6] = 255;
  Texture2D t(64, 64);
  t.ReadPixels({0, 0, 64, 64}, 0, 0);  // nothing active: nothing read
  EXPECT_EQ(t.GetPixel(6, 5), 0);
  RenderTexture::active = &rt;
  t.ReadPixels({0, 0, 64, 64}, 0, 0);
  RenderTexture::active = nullptr;
  EXPECT_EQ(t.GetPixel(6, 5), 255);
}

// A rectangle reaching past either picture copies only the pixels inside both, each to its place,
// and leaves the rest of the destination as it was.
TEST(Texture2DTest, ReadPixelsCopiesOnlyWhatLiesInsideBothPictures) {
  struct Case {
    RectInt source;
    int destX, destY;
  };
  const Case cases[] = {
      {{0, 0, 8, 6}, 0, 0},  {{2, 1, 3, 3}, 4, 2},   {{-3, -2, 6, 5}, 0, 0},  {{5, 3, 9, 9}, 1, 1},
      {{0, 0, 8, 6}, -4, 3}, {{1, 0, 4, 6}, 6, -2},  {{9, 0, 4, 4}, 0, 0},    {{0, 0, 4, 4}, 10, 0},
      {{0, 0, 0, 6}, 0, 0},  {{-20, 0, 4, 4}, 0, 0}, {{0, -9, 8, 20}, 2, -4},
  };
  RenderTexture rt(8, 6);
  // The 48 source pixels get the values 1 to 48, all different and none equal to the 200 that
  // fills the destination, so a misplaced or missing copy cannot pass unnoticed.
  for (std::size_t i = 0; i < rt.Pixels().size(); ++i) rt.Pixels()[i] = static_cast<std::uint8_t>(i + 1);
  for (const Case& c : cases) {
    Texture2D t(7, 5);
    std::vector<std::uint8_t> expected(35, 200);
    t.SetPixels(expected);
    for (int row = 0; row < c.source.height; ++row)
      for (int col = 0; col < c.source.width; ++col) {
        // Source and destination advance together, so a pixel cut off on one side is skipped on
        // the other without shifting the rest. In the last case source row 0 is reached at row 9,
        // which is destination y 5 and already outside, so nothing is copied although the
        // rectangle crosses both pictures.
        const int sx = c.source.x + col, sy = c.source.y + row, dx = c.destX + col, dy = c.destY + row;
        if (sx >= 0 && sx < 8 && sy >= 0 && sy < 6 && dx >= 0 && dx < 7 && dy >= 0 && dy < 5)
          expected[static_cast<std::size_t>(dy * 7 + dx)] = rt.Pixels()[static_cast<std::size_t>(sy * 8 + sx)];
      }
    RenderTexture::active = &rt;
    t.ReadPixels(c.source, c.destX, c.destY);
    RenderTexture::active = nullptr;
    EXPECT_EQ(t.GetPixels(), expected) << "source " << c.source.x << "," << c.source.y << " " << c.source.width << "x"
                                       << c.source.height << " to " << c.destX << "," << c.destY;
  }
}

// The in-place merge against the plain one: every texel of the destination inside both pictures
// where the render texture holds other than 0 takes the value, every other keeps its own, for
// render textures larger, smaller and as large as the picture.
TEST(Texture2DTest, MarkReadPixelsSetsTheValueWhereverTheRenderTextureIsDrawn) {
  struct Case {
    int rtW, rtH, w, h;
  };
  const Case cases[] = {{8, 6, 8, 6}, {8, 6, 7, 5}, {5, 4, 7, 5}, {64, 64, 64, 64}};
  // The fixed seed gives the same pictures on each run, so a failure can be repeated.
  std::mt19937 random(31u);
  for (const Case& c : cases) {
    RenderTexture rt(c.rtW, c.rtH);
    Texture2D t(c.w, c.h);
    std::vector<std::uint8_t> before(static_cast<std::size_t>(c.w * c.h));
    for (auto& v : before) v = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random() % 256);
    t.SetPixels(before);
    std::vector<std::uint8_t>& src = rt.Pixels();
    // About half of the source is 0, and the rest goes down to 1, so a threshold above 1 would
    // fail.
    for (auto& v : src) v = static_cast<std::uint8_t>(random() % 2 == 0 ? 0 : random() % 256);
    std::vector<std::uint8_t> expected = before;
    // Both pictures start at (0, 0) but have their own row widths: with 8 x 6 into 7 x 5, pixel
    // (2, 1) is read at 10 and written at 9.
    for (int y = 0; y < std::min(c.h, c.rtH); ++y)
      for (int x = 0; x < std::min(c.w, c.rtW); ++x)
        if (src[static_cast<std::size_t>(y * c.rtW + x)] > 0) expected[static_cast<std::size_t>(y * c.w + x)] = 200;
    t.MarkReadPixels(200);  // nothing active: nothing read
    EXPECT_EQ(t.GetPixels(), before);
    RenderTexture::active = &rt;
    t.MarkReadPixels(200);
    RenderTexture::active = nullptr;
    EXPECT_EQ(t.GetPixels(), expected) << c.rtW << "x" << c.rtH << " into " << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace thornveil::engine
