#include "engine/sdl/TextureCache.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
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

}  // namespace
}  // namespace thornveil::engine
