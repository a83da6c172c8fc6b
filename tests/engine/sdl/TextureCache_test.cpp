#include "engine/sdl/TextureCache.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sdl/Window.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class TextureCacheTest : public testing::EngineTest {
 protected:
  std::unique_ptr<Window> Open(bool pictures = true) {
    WindowOptions options;
    options.width = 270;
    options.height = 480;
    options.drawWalkable = false;
    options.drawPictures = pictures;
    std::string error;
    auto window = Window::OpenOffscreen(options, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
  }
  // A small PNG of one colour.
  static void Picture(const std::filesystem::path& file, std::uint32_t rgba) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i)
      for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<std::uint8_t>(rgba >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 8;
    image.height = 8;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_NE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr), 0) << file;
  }
  // A ground picture of one colour but for a dark corner pixel, so it is not drawn as a flat fill.
  static void Ground(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i)
      for (int shift : {24, 16, 8, 0})
        pixels.push_back(static_cast<std::uint8_t>((i == 0 ? 0x201008ffu : 0xf0c080ffu) >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 8;
    image.height = 8;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_NE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr), 0) << file;
  }
  std::filesystem::path Art() const { return data_.Path() / "art"; }
  std::filesystem::path Sprites() const { return data_.Path() / "sprites"; }
};

// However many sprites show a picture and however many frames are painted, its file is read once;
// a key without a picture reads nothing and stays a labelled box.
TEST_F(TextureCacheTest, EachPictureIsLoadedOnceAndKept) {
  Picture(Art() / "fixture_nodes/bush_p0_s0.png", 0x4fae4aff);
  Picture(Sprites() / "fixture_nodes/bush_p0_s0.png", 0x808080ff);
  Picture(Sprites() / "fixture_icons/icon_wood.png", 0xa0683aff);
  auto window = Open();
  ASSERT_TRUE(window && window->Pictures());
  TextureCache& cache = *window->Pictures();
  cache.AddFolder(Art(), true);
  cache.AddFolder(Sprites(), false);

  CreateMainCamera(5.0f);
  Sprite bush{"fixture_nodes", "bush_p0_s0"}, wood{"fixture_icons", "icon_wood"};
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    auto* r = GameObject::Create("Bush")->AddComponent<SpriteRenderer>();
    r->ShowSprite(&bush);
    r->transform().SetPosition({x, 0.0f, 0.0f});
  }
  GameObject::Create("Wood")->AddComponent<SpriteRenderer>()->ShowSprite(&wood);
  GameObject::Create("Worker")->AddComponent<SpriteRenderer>("fixture_unit_worker")->label = "Miner";

  for (int frame = 0; frame < 3; ++frame) window->Present(*engine_);
  EXPECT_EQ(cache.Loads(), 2u);

  TextureCache::Shown first = cache.Find("fixture_nodes", "bush_p0_s0");
  EXPECT_NE(first.texture, nullptr);
  EXPECT_TRUE(first.art);  // the rasterised art, not the grey placeholder
  EXPECT_EQ(first.width, 8);
  EXPECT_TRUE(first.flat && first.opaque);  // one colour: the painter fills its rectangle
  EXPECT_EQ(first.flatColor[1], 0xae);
  EXPECT_EQ(cache.Find("fixture_nodes", "bush_p0_s0").texture, first.texture);
  EXPECT_FALSE(cache.Find("fixture_icons", "icon_wood").art);
  EXPECT_EQ(cache.Find("", "fixture_unit_worker").texture, nullptr);
  EXPECT_EQ(cache.Loads(), 2u);
}

TEST_F(TextureCacheTest, AFileThatDoesNotLoadIsReportedOnceAndNotRetried) {
  std::filesystem::create_directories(Sprites() / "fixture_icons");
  Storage::Write(Sprites() / "fixture_icons" / "icon_gem.png", "not a picture");
  auto window = Open();
  ASSERT_TRUE(window && window->Pictures());
  TextureCache& cache = *window->Pictures();
  cache.AddFolder(Sprites(), false);
  const std::size_t before = cache.Loads();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.Find("fixture_icons", "icon_gem").texture, nullptr);
  EXPECT_EQ(cache.Loads(), before + 1);
  int warnings = 0;
  for (auto& e : log_->Entries())
    if (e.level >= LogLevel::Warning && e.text.find("icon_gem.png") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

// A tinted copy is made once per picture and tint; white is the picture itself; a tint that keeps
// changing replaces old copies while the latest stays at hand.
TEST_F(TextureCacheTest, TintedCopiesAreMadeOncePerTint) {
  Ground(Art() / "fixture_ground/base_map.png");
  auto window = Open();
  ASSERT_TRUE(window && window->Pictures());
  TextureCache& cache = *window->Pictures();
  cache.AddFolder(Art(), true);
  const std::string key = "fixture_ground/base_map";
  EXPECT_EQ(cache.Tinted("", key, 255, 255, 255).texture, cache.Find("", key).texture);
  EXPECT_EQ(cache.Tints(), 0u);
  const TextureCache::Shown green = cache.Tinted("", key, 115, 158, 77);
  ASSERT_NE(green.texture, nullptr);
  EXPECT_NE(green.texture, cache.Find("", key).texture);
  EXPECT_EQ(green.width, 8);
  EXPECT_TRUE(green.art && green.opaque);
  EXPECT_EQ(cache.Tinted("", key, 115, 158, 77).texture, green.texture);
  EXPECT_EQ(cache.Tints(), 1u);
  for (int k = 0; k < 20; ++k) cache.Tinted("", key, 200, static_cast<unsigned char>(k), 0);
  EXPECT_EQ(cache.Tints(), 21u);
  EXPECT_NE(cache.Tinted("", key, 200, 19, 0).texture, nullptr);
  EXPECT_EQ(cache.Tints(), 21u);
  EXPECT_EQ(cache.Tinted("", "fixture_ground/none", 10, 10, 10).texture, nullptr);
  EXPECT_EQ(cache.Loads(), 1u);  // however many tints
}

// The map's ground fills the screen under a tint: it is drawn from one tinted copy for all frames,
// in the tint's colour, and a new tint shows at once.
TEST_F(TextureCacheTest, AScreenFillingTintedGroundShowsItsTint) {
  Ground(Art() / "fixture_ground/base_map.png");
  auto window = Open();
  ASSERT_TRUE(window && window->Pictures());
  TextureCache& cache = *window->Pictures();
  cache.AddFolder(Art(), true);
  CreateMainCamera(5.0f);
  auto* ground =
      GameObject::Create("Ground")->AddComponent<SpriteRenderer>("fixture_ground/base_map", glm::vec2{40, 40});
  const std::filesystem::path shot = data_.Path() / "shot.png";
  struct Case {
    glm::vec4 tint;
    std::uint32_t expected;  // the picture's 0xf0c080 times the tint
  };
  const Case cases[] = {{{0.45f, 0.62f, 0.3f, 1.0f}, 0x6c7626},  // 115, 158, 77
                        {{1.0f, 0.0f, 0.5f, 1.0f}, 0xf00040},    // 255, 0, 128
                        {{1.0f, 1.0f, 1.0f, 1.0f}, 0xf0c080}};
  for (const Case& c : cases) {
    ground->color = c.tint;
    for (int frame = 0; frame < 3; ++frame) window->Present(*engine_);
    std::string error;
    ASSERT_TRUE(window->SaveScreenshot(shot, error)) << error;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, shot.c_str()), 0);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0);
    for (const auto& [x, y] : {std::pair{image.width / 2, image.height / 2}, std::pair{10u, 10u}}) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(p[k], (c.expected >> (16 - 8 * k)) & 0xff, 1)
            << "channel " << k << " at " << x << "," << y << " under tint " << c.expected;
    }
  }
  EXPECT_EQ(cache.Tints(), 2u);  // one per tint that is not white, not one per frame
}

}  // namespace
}  // namespace thornveil::engine
