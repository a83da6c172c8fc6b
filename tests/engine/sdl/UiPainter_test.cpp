#include "engine/sdl/UiPainter.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/sdl/TextureCache.hpp"
#include "engine/sdl/Window.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class UiPainterTest : public testing::EngineTest {
 protected:
  UiPainterTest() { Prefs::Open(data_.Path()); }
  ~UiPainterTest() override {
    Localization::Reset();
    Prefs::Close();
  }
};

std::string Describe(const std::vector<char32_t>& missing) {
  std::string out;
  for (char32_t cp : missing) out += " U+" + std::to_string(static_cast<unsigned>(cp));
  return out;
}

// Every text of every table, in the language of its column, is drawn by the fonts the painter
// picks for it: no Thai mark, Han character or Vietnamese letter falls back to a missing glyph.
TEST_F(UiPainterTest, TheFontsDrawEveryCharacterOfEveryTextInItsLanguage) {
  const auto folder = std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization";
  std::vector<TermTable> tables;
  for (auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().extension() != ".csv") continue;
    ASSERT_TRUE(Localization::LoadTable(e.path())) << e.path();
    std::string error;
    auto text = Storage::Read(e.path());
    ASSERT_TRUE(text);
    auto table = Localization::ParseTable(*text, error);
    ASSERT_TRUE(table) << error;
    tables.push_back(*table);
  }
  UiPainter painter(nullptr);
  ASSERT_TRUE(painter.HasFace(UiPainter::Face::Latin));
  ASSERT_TRUE(painter.HasFace(UiPainter::Face::Thai));
  ASSERT_TRUE(painter.HasFace(UiPainter::Face::Cjk));
  int checked = 0;
  for (auto& table : tables)
    for (std::size_t c = 1; c < table.names.size(); ++c) {
      // The CJK face follows the chosen language, so each column is drawn as its reader sees it.
      ASSERT_TRUE(Localization::SetLanguageAndCode(table.names[c], table.codes[c]));
      for (auto& row : table.rows) {
        if (c >= row.size() || row[c].empty()) continue;
        ++checked;
        auto missing = painter.MissingCharacters(row[c]);
        EXPECT_TRUE(missing.empty()) << row[0] << " in " << table.names[c] << ": \"" << row[c] << "\""
                                     << Describe(missing);
      }
    }
  EXPECT_GT(checked, 0);
}

// The check itself sees a character no font has (a Yi syllable), once however often it occurs.
TEST_F(UiPainterTest, ACharacterNoFontHasIsReported) {
  UiPainter painter(nullptr);
  EXPECT_EQ(painter.MissingCharacters("Hello, ꀀ and ꀀ"), (std::vector<char32_t>{0xA000}));
  for (const char* text : {"สวัสดี ครับ", "日本語", "한국어", "繁體中文", "Tiếng Việt", "Русский", "¡Sí! «Ça» „Ja“"})
    EXPECT_TRUE(painter.MissingCharacters(text).empty()) << text;
}

// A radial fill (a stay timer's ring) shows the share of its turn clockwise from twelve o'clock:
// a quarter is the top-right corner alone, three quarters all but the top-left.
TEST_F(UiPainterTest, ARadialFillShowsItsShareClockwiseFromTheTop) {
  WindowOptions options;
  options.width = 270;
  options.height = 480;
  std::string error;
  auto window = Window::OpenOffscreen(options, error);
  ASSERT_NE(window, nullptr) << error;
  ASSERT_NE(window->Pictures(), nullptr);
  // A red picture with one dark corner pixel, so it is drawn as a picture, not a flat fill.
  const std::filesystem::path art = data_.Path() / "art";
  std::filesystem::create_directories(art / "fixture_ui");
  {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i)
      for (int shift : {24, 16, 8, 0})
        pixels.push_back(static_cast<std::uint8_t>((i == 0 ? 0x201008ffu : 0xff0000ffu) >> shift));
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 8;
    png.height = 8;
    png.format = PNG_FORMAT_RGBA;
    ASSERT_NE(png_image_write_to_file(&png, (art / "fixture_ui/ring.png").c_str(), 0, pixels.data(), 0, nullptr), 0);
  }
  window->Pictures()->AddFolder(art, true);
  CreateMainCamera(5.0f);
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  GameObject* ring = GameObject::Create("Ring", root);
  auto* image = ring->AddComponent<Image>();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial;
  const struct {
    float fill;
    bool topRight, bottomRight, bottomLeft, topLeft;
  } cases[] = {{0.0f, false, false, false, false},
               {0.25f, true, false, false, false},
               {0.5f, true, true, false, false},
               {0.75f, true, true, true, false},
               {1.0f, true, true, true, true}};
  const std::filesystem::path shot = data_.Path() / "ring.png";
  // A plain colour and a picture; the picture also off the pixel grid, where the places in it
  // the corners work out to come a rounding error outside the picture.
  const struct {
    bool picture;
    glm::vec2 at;
    float size;
  } looks[] = {{false, {0, 0}, 100.0f},
               {true, {0, 0}, 100.0f},
               {true, {13.37f, 7.71f}, 100.0f},
               // A square whose top works out a hair above its own edge (414.9 in a 1920 tall
               // canvas, 113.7 across), as a stay ring round a bubble above the throne did.
               {true, {-43.65f, -488.25f}, 113.7f}};
  for (const auto& look : looks) {
    image->sprite = look.picture ? std::make_shared<Sprite>(Sprite{"fixture_ui", "ring"}) : nullptr;
    image->color = look.picture ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    RectTransform::Of(*ring)->Place({0.5f, 0.5f}, look.at, {look.size, look.size});
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(look.picture) + " at " + std::to_string(look.at.x) + " fill " +
                   std::to_string(c.fill));
      image->SetFillAmount(c.fill);
      window->Present(*engine_);
      ASSERT_TRUE(window->SaveScreenshot(shot, error)) << error;
      png_image png{};
      png.version = PNG_IMAGE_VERSION;
      ASSERT_NE(png_image_begin_read_from_file(&png, shot.c_str()), 0);
      png.format = PNG_FORMAT_RGBA;
      std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
      ASSERT_NE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr), 0);
      // Offsets in the canvas's units, at the window's scale.
      const float unit = static_cast<float>(png.width) / Canvas::ScreenSize().x;
      const float cx = png.width / 2.0f + look.at.x * unit, cy = png.height / 2.0f + look.at.y * unit;
      auto red = [&](float dx, float dy) {
        const int x = static_cast<int>(cx + dx * unit), y = static_cast<int>(cy + dy * unit);
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * png.width + x) * 4];
        return p[0] > 200 && p[1] < 60 && p[2] < 60;
      };
      EXPECT_EQ(red(30, -30), c.topRight);
      EXPECT_EQ(red(30, 30), c.bottomRight);
      EXPECT_EQ(red(-30, 30), c.bottomLeft);
      EXPECT_EQ(red(-30, -30), c.topLeft);
      // The corners fill too: the fan reaches the square's border, not a disc inside it.
      EXPECT_EQ(red(44, -44), c.topRight);
      EXPECT_FALSE(red(58, -30)) << "nothing outside the square";
    }
  }
}

}  // namespace
}  // namespace thornveil::engine
