#include "engine/sdl/UiPainter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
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

}  // namespace
}  // namespace thornveil::engine
